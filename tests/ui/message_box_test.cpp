/*
 * Tests the program's message boxes. One test checks that a box is widened enough for its bold
 * title. The other checks that message_box_dialogs reports asking() exactly while its yes/no box
 * is open.
 */
#include "ui/real_services.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTimer>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

QMessageBox* open_box() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

TEST(message_boxes, leave_room_for_their_whole_title) {
    const auto box = make_message_box(QMessageBox::Information, "About Quorvel",
                                      "Quorvel\n\nVersion 2.8 64 bit\n\nVandrel Software", QMessageBox::Ok,
                                      QMessageBox::Ok);
    box->show();
    QFont title_font = box->font();
    title_font.setBold(true);
    // The title is measured in the box's own font made bold, plus title_bar_room for the title
    // bar's other contents.
    EXPECT_GE(box->width(), QFontMetrics(title_font).horizontalAdvance("About Quorvel") + title_bar_room);
    box->hide();
}

// The game's timers hold still while the dialogs say a box is open.
TEST(message_boxes, are_known_to_be_open_while_they_are) {
    message_box_dialogs ask;
    bool asking_while_open = false;
    // The zero-delay timer fires inside the modal loop that yes_no runs, so it sees the box open,
    // records asking(), and answers Yes to end that loop.
    QTimer::singleShot(0, [&] {
        asking_while_open = ask.asking();
        if (QMessageBox* box = open_box()) box->done(QMessageBox::Yes);
    });
    EXPECT_TRUE(ask.yes_no("Quit?", "Are You Sure You Want To Quit?", true));
    EXPECT_TRUE(asking_while_open);
    EXPECT_FALSE(ask.asking());
}

} // namespace
} // namespace quorvel
