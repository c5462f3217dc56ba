#pragma once

#include <QApplication>

#include "app/screen_catalogue.h"
#include "support/screen_test.h"
#include "ui/game_window.h"

namespace quorvel::testing {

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
