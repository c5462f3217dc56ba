#pragma once

// What the screen reader is told by a screen: every notification its announcer shows, in order.
#include <QCoreApplication>
#include <QObject>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ui/announcer.h"

namespace quorvel::testing {

class spoken_log {
public:
    explicit spoken_log(QWidget& screen) {
        auto* notice = screen.findChild<announcer*>(QStringLiteral("spoken_notice"));
        EXPECT_NE(notice, nullptr) << "the screen has no announcer";
        if (notice)
            QObject::connect(notice, &announcer::spoken, notice,
                             [this](const QString& text) { heard_.push_back(text.toStdString()); });
    }
    // The announcements since the last call; the announcer speaks once the event loop turns.
    std::vector<std::string> take() {
        QCoreApplication::sendPostedEvents();
        return std::exchange(heard_, {});
    }

private:
    std::vector<std::string> heard_;
};

} // namespace quorvel::testing
