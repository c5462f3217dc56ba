/*
 * Checks how window_navigator opens screens from the factories added to it. It falls back to the
 * welcome screen for an id with no factory, and it raises a screen that is already open instead of
 * building another. It lets a screen hand over without the quit question, and it replaces a scores
 * report when asked to open it afresh. The fixture puts the navigator itself into the services
 * bundle, so screens it builds open others through the same navigator.
 */
#include "app/window_navigator.h"

#include <QApplication>
#include <QPointer>

#include "app/screen_catalogue.h"
#include "navigation/welcome_form.h"
#include "support/screen_test.h"
#include "ui/game_window.h"

namespace quorvel {
namespace {

using namespace testing;

class navigator_with_screens : public ::testing::Test {
protected:
    void SetUp() override { screens.attach(bundle); }
    // Closing every window keeps a screen from one test from still showing in the next.
    void TearDown() override { close_every_window(); }

    fake_services f;
    window_navigator screens;
    // Declared after screens because it holds a reference to it. SetUp attaches this bundle to the
    // navigator before any screen is added or opened.
    services bundle{f.state, f.time, f.random, f.sound, f.ask, screens, f.log};
};

TEST_F(navigator_with_screens, opens_built_screens_and_stands_in_for_missing_ones) {
    add_built_screens(screens);
    screens.open(screen_id::welcome_form);
    ASSERT_NE(screens.front(), nullptr);
    EXPECT_EQ(screens.front()->objectName(), "welcome_form");
    EXPECT_TRUE(screens.front()->isVisible());

    screens.open(screen_id::instructions_form);
    EXPECT_EQ(screens.front()->objectName(), "instructions_form");
    EXPECT_TRUE(screens.front()->isVisible());
    screens.open(screen_id::multple_choice_instructions_form);
    EXPECT_EQ(screens.front()->objectName(), "multple_choice_instructions_form");

    EXPECT_TRUE(screens.can_open(screen_id::Good_bye_form));
    EXPECT_TRUE(screens.can_open(screen_id::welcome_form));

    // A navigator with only the welcome factory shows the fallback. Asking it for the scores
    // screen opens the welcome screen, and can_open reports false for that id.
    window_navigator only_welcome;
    only_welcome.attach(bundle);
    only_welcome.add(screen_id::welcome_form, [](services& s) -> QWidget* { return new welcome_form(s); });
    only_welcome.open(screen_id::show_scores_form);
    EXPECT_EQ(only_welcome.front()->objectName(), "welcome_form") << "a screen not built: the welcome screen";
    EXPECT_FALSE(only_welcome.can_open(screen_id::show_scores_form))
        << "a way that ends at the welcome screen";
    EXPECT_TRUE(only_welcome.can_open(screen_id::welcome_form));
}

TEST_F(navigator_with_screens, an_open_screen_is_brought_to_the_front_not_opened_twice) {
    add_built_screens(screens);
    screens.open(screen_id::threeDM);
    QWidget* game = screens.front();
    screens.open(screen_id::instructions_form);
    EXPECT_NE(screens.front(), game);
    // Getting the same pointer back means the open game window was raised, not rebuilt.
    screens.open(screen_id::threeDM);
    EXPECT_EQ(screens.front(), game);
}

TEST_F(navigator_with_screens, a_screen_handing_over_closes_itself_quietly) {
    add_built_screens(screens);
    screens.open(screen_id::welcome_form);
    auto* welcome = qobject_cast<game_window*>(screens.front());
    ASSERT_NE(welcome, nullptr);
    // leave_for hides the welcome window with no question shown, and the goodbye screen takes the
    // front.
    welcome->leave_for(screen_id::Good_bye_form);
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_TRUE(f.ask.shown.empty());
    EXPECT_EQ(screens.front()->objectName(), "Good_bye_form");
}

TEST_F(navigator_with_screens, a_new_games_report_replaces_the_open_one) {
    add_built_screens(screens);
    f.state.player_name = f.state.player_first_name = "Ann";
    screens.open(screen_id::show_scores_form);
    QPointer<QWidget> last_games = screens.front();
    screens.open(screen_id::show_scores_form);
    EXPECT_EQ(screens.front(), last_games) << "opening an open screen brings it to the front";

    screens.open_afresh(screen_id::show_scores_form);
    // The replaced report goes by deferred deletion. Its posted delete events are flushed first,
    // because the QPointer only clears once the widget is actually destroyed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(last_games.isNull()) << "the last game's report is closed";
    ASSERT_NE(screens.front(), nullptr);
    EXPECT_EQ(screens.front()->objectName(), "show_scores_form");
    EXPECT_TRUE(screens.front()->isVisible());
    EXPECT_TRUE(f.ask.shown.empty()) << "closed quietly";
}

} // namespace
} // namespace quorvel
