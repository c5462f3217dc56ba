#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "ui/announcer.h"

namespace quorvel {
namespace {

// Orca drops what a window says before the window's activation reaches it, so the notice the bus sees waits
// for the activation; whoever listens inside the program hears it at once.
TEST(announcer, a_new_window_shows_its_notice_only_once_it_is_active_then_at_once) {
    QWidget window;
    auto* notice = new announcer(&window);
    QStringList heard;
    QObject::connect(notice, &announcer::spoken, [&](const QString& text) { heard << text; });
    window.show();
    ASSERT_FALSE(window.isActiveWindow()) << "the activation comes later, through the event loop";

    notice->say(QStringLiteral("Make 4."));
    notice->say(QStringLiteral("Your numbers are 2, 5 and 1."));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(heard, QStringList{QStringLiteral("Make 4. Your numbers are 2, 5 and 1.")});
    EXPECT_EQ(notice->shown_text(), QString());

    QApplication::setActiveWindow(&window);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(notice->shown_text(), QStringLiteral("Make 4. Your numbers are 2, 5 and 1."));
    EXPECT_TRUE(notice->isVisible());

    notice->say(QStringLiteral("Step 1: 5 minus 2 equals 3."));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(notice->shown_text(), QStringLiteral("Step 1: 5 minus 2 equals 3."));
}

} // namespace
} // namespace quorvel
