#pragma once

#include <QApplication>
#include <QTimer>
#include <QTimerEvent>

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

    // Runs each of the window's running timers `ticks` times, the clock moving with them, as long as the
    // window stays open.
    void tick_timers(QWidget& window, int ticks) {
        for (int i = 0; i < ticks && window.isVisible(); ++i) {
            f.time.advance(0.1);
            for (QTimer* timer : window.findChildren<QTimer*>()) {
                if (!timer->isActive()) continue;
                QTimerEvent tick(timer->timerId());
                QCoreApplication::sendEvent(timer, &tick);
            }
        }
    }

    fake_services f;
    window_navigator screens;
    services bundle{f.state, f.time, f.random, f.sound, f.ask, screens, f.log};
};

} // namespace quorvel::testing
