// Every screen the catalogue opens, read through the accessibility tree as a screen reader reads it: each
// control a player can reach or click has a name, no two visible controls on a screen read alike, and the
// window is a frame named by its title.
#include <QApplication>
#include <QTimer>
#include <QTimerEvent>
#include <iostream>
#include <set>

#include "support/accessibility_reading.h"
#include "support/real_screens.h"

namespace quorvel {
namespace {

using namespace testing;

// Screens whose keyboard and screen-reader work is still to come. The walk reads them and prints what it
// finds, but lets them fail; a screen leaves this list when its work is done. Every screen is done now.
const std::set<screen_id> awaiting_access_work{};

// The state a screen needs to open as a player meets it.
void set_up_for(screen_id id, shared_state& state) {
    switch (id) {
    case screen_id::threeDM:
    case screen_id::instructions_form:
        state.game_level = 1;
        break;
    case screen_id::threeD4:
        state.game_level = 5;
        break;
    case screen_id::threeDS:
        state.game_level = 9;
        break;
    case screen_id::show_scores_form:
        state.game_level = 2;
        break;
    default:
        state.game_level = -1;
        break;
    }
}

class every_screen : public real_screens {
protected:
    void SetUp() override {
        f.state.player_name = "Ann Lee";
        f.state.player_first_name = "Ann";
        f.state.player_names = {"Ann Lee", "Bob"};
        // Two games at the report's level, so it shows the average and both ladders.
        for (int score : {900, 1100})
            EXPECT_TRUE(f.log.append({"Ann Lee", "01-01-2026", 2, false, score, 15}).ok);
        f.state.last_game_score = 1100;
        real_screens::SetUp();
    }
};

TEST_F(every_screen, names_every_control_once_and_frames_the_window_by_its_title) {
    int read = 0;
    for (int code = 0; code <= static_cast<int>(screen_id::Good_bye_form); ++code) {
        const auto id = static_cast<screen_id>(code);
        if (!screens.has_screen(id)) continue;
        close_every_window();
        set_up_for(id, f.state);
        screens.open(id);
        QWidget* window = screens.front();
        ASSERT_NE(window, nullptr) << name_of(id);
        ASSERT_EQ(window->objectName().toStdString(), name_of(id)) << "the catalogue opened another screen";
        reading r;
        read_window(*window, r);
        // And again once its timers have run a while: what shows later (a ladder, a tutorial's text) too.
        tick_timers(*window, 150);
        if (window->isVisible()) read_window(*window, r);
        ++read;

        const std::string all = faults_of(r);
        if (awaiting_access_work.contains(id)) {
            if (!r.faults.empty()) std::cout << name_of(id) << " (awaiting its access work):" << all << "\n";
            continue;
        }
        EXPECT_TRUE(r.faults.empty()) << name_of(id) << ":" << all;
    }
    EXPECT_GT(read, 15) << "the catalogue opened fewer screens than the game has";
}

} // namespace
} // namespace quorvel
