// The game paints its own backgrounds, so a desktop's theme must not reach what it draws on them: every
// screen of the catalogue is drawn under a light desktop and under a dark or high-contrast one, and must come
// out the same, texts, buttons and menu bar included.
#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QTimerEvent>
#include <memory>
#include <set>

#include "support/real_screens.h"

namespace quorvel {
namespace {

using namespace testing;

// A dark desktop as Qt 6 gives it under a dark GTK theme.
QPalette dark_desktop() {
    const QColor window(50, 50, 50), text(240, 240, 240);
    QPalette p(text, window, window.lighter(150), window.darker(150), window.darker(130), text,
               window.darker(140));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 130, 130));
    return p;
}

// A high-contrast desktop: yellow on black.
QPalette high_contrast_desktop() {
    QPalette p(Qt::yellow, Qt::black, Qt::white, Qt::darkGray, Qt::gray, Qt::yellow, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::yellow);
    return p;
}

// What the player sees of a screen: opened through the real navigator on fresh services (so each opening
// draws the same numbers), after its timers have run a while, as the title's animation and the report's
// ladders need.
struct drawn_screen {
    QImage image;
    // The visible controls, where they are drawn in the window, by name.
    std::vector<std::pair<std::string, QRect>> controls;
};

void set_up_for(screen_id id, fake_services& f) {
    f.state.player_name = "Ann Lee";
    f.state.player_first_name = "Ann";
    f.state.player_names = {"Ann Lee", "Bob"};
    f.state.game_level = id == screen_id::threeD4 ? 5 : id == screen_id::threeDS ? 9 : 2;
    // Two games at the report's level, so it shows both ladders.
    for (int score : {900, 1100})
        EXPECT_TRUE(f.log.append({"Ann Lee", "01-01-2026", 2, false, score, 15}).ok);
    f.state.last_game_score = 1100;
}

drawn_screen draw(screen_id id) {
    fake_services f;
    set_up_for(id, f);
    window_navigator screens;
    services bundle{f.state, f.time, f.random, f.sound, f.ask, screens, f.log};
    screens.attach(bundle);
    add_built_screens(screens);
    screens.open(id);
    QWidget* window = screens.front();
    drawn_screen drawn;
    if (!window) return drawn;
    for (int i = 0; i < 40 && window->isVisible(); ++i) {
        f.time.advance(0.1);
        for (QTimer* timer : window->findChildren<QTimer*>()) {
            if (!timer->isActive()) continue;
            QTimerEvent tick(timer->timerId());
            QCoreApplication::sendEvent(timer, &tick);
        }
    }
    drawn.image = window->grab().toImage();
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->isVisible() && !control->isWindow())
            drawn.controls.emplace_back(control->objectName().toStdString(),
                                        QRect(control->mapTo(window, QPoint(0, 0)), control->size()));
    close_every_window();
    return drawn;
}

// The controls drawn differently, smallest first: the one to blame comes before the panels that hold it.
std::string differing_controls(const drawn_screen& a, const drawn_screen& b) {
    if (a.image.size() != b.image.size()) return " the window's size";
    std::vector<std::pair<int, std::string>> found;
    for (const auto& [name, where] : a.controls)
        if (a.image.copy(where) != b.image.copy(where))
            found.emplace_back(where.width() * where.height(), name.empty() ? "(unnamed)" : name);
    std::sort(found.begin(), found.end());
    std::string names;
    for (std::size_t i = 0; i < std::min<std::size_t>(found.size(), 6); ++i)
        names += " " + found[i].second;
    return names.empty() ? " the window's own background" : names;
}

class desktop_theme : public ::testing::Test {
protected:
    void TearDown() override { QApplication::setPalette(light_); }
    const QPalette light_ = QApplication::palette();
};

TEST_F(desktop_theme, leaves_every_screen_drawn_as_on_a_light_desktop) {
    const std::pair<const char*, QPalette> themes[] = {{"dark", dark_desktop()},
                                                       {"high contrast", high_contrast_desktop()}};
    int drawn = 0;
    for (int code = 0; code <= static_cast<int>(screen_id::Good_bye_form); ++code) {
        const auto id = static_cast<screen_id>(code);
        QApplication::setPalette(light_);
        const drawn_screen light = draw(id);
        if (light.image.isNull()) continue;
        ++drawn;
        for (const auto& [theme, palette] : themes) {
            QApplication::setPalette(palette);
            const drawn_screen themed = draw(id);
            EXPECT_TRUE(themed.image == light.image)
                << name_of(id) << " under a " << theme
                << " desktop differs in:" << differing_controls(light, themed);
        }
    }
    EXPECT_GT(drawn, 15) << "the catalogue opened fewer screens than the game has";
}

} // namespace
} // namespace quorvel
