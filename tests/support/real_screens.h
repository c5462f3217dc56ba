#pragma once

#include <QApplication>

#include "app/screen_catalogue.h"
#include "support/screen_test.h"
#include "ui/game_window.h"

namespace quorvel::testing {

// Closes every window the test left open, quietly, as the program closes its own screens.
inline void close_every_window() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<game_window*>(w)) screen->quiet_unload = true;
        w->close();
    }
}

// Every built screen behind the real navigator, on fake services.
class real_screens : public ::testing::Test {
protected:
    void SetUp() override {
        screens.attach(bundle);
        add_built_screens(screens);
    }
    void TearDown() override { close_every_window(); }

    std::string front() const { return screens.front() ? screens.front()->objectName().toStdString() : ""; }

    fake_services f;
    window_navigator screens;
    services bundle{f.state, f.time, f.random, f.sound, f.ask, screens, f.log};
};

} // namespace quorvel::testing
