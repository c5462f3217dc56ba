/*
 * Paints two pictures for the warm-up screen with QPainter: a black chalk board in a graded wooden
 * frame, and a light-to-grey status bar with a darker line along its top edge.
 */
#include "warmup/warmup_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace quorvel {

chalk_board_picture::chalk_board_picture(QWidget* parent) : QWidget(parent) {}

void chalk_board_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing half a pixel inside the widget puts the 1-pixel antialiased outline on pixel
    // centres, so the frame's edge is not cut off by the widget bounds.
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient wood(outer.topLeft(), outer.bottomLeft());
    wood.setColorAt(0, QColor(170, 110, 50));
    wood.setColorAt(1, QColor(110, 65, 25));
    p.setPen(QPen(QColor(70, 40, 10), 1));
    p.setBrush(wood);
    p.drawRoundedRect(outer, 6, 6);
    // The board leaves 7 pixels of wood showing on each side of the frame.
    const QRectF board = outer.adjusted(7, 7, -7, -7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(12, 12, 12));
    p.drawRect(board);
    // Chalk dust on the ledge.
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(QRectF(board.left() + 20, board.bottom() - 5, board.width() * 0.3, 3), 1.5, 1.5);
    p.drawRoundedRect(QRectF(board.right() - 90, board.bottom() - 4, 50, 2), 1, 1);
}

status_bar_picture::status_bar_picture(QWidget* parent) : QWidget(parent) {
    // Mouse clicks pass through the bar to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void status_bar_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient bar(0, 0, 0, height());
    bar.setColorAt(0, QColor(230, 230, 230));
    bar.setColorAt(1, QColor(180, 180, 180));
    p.fillRect(rect(), bar);
    p.setPen(QColor(120, 120, 120));
    p.drawLine(0, 0, width(), 0);
}

} // namespace quorvel
