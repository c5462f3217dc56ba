/*
 * Gives the program's shared fonts, each built fresh per call, and two palette helpers that
 * recolour one widget's background or text without touching its other palette roles.
 */
#include "navigation/look.h"

#include <QPalette>

namespace quorvel::look {

QFont heading_font() {
    QFont font(QStringLiteral("DejaVu Sans"), 20);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

QFont text_font(int point_size) { return QFont(QStringLiteral("DejaVu Sans"), point_size); }

QFont button_font() {
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    font.setBold(true);
    return font;
}

void fill_background(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    // Without auto-fill the Window colour set above is not painted behind the widget, so the new
    // background would not show.
    widget.setAutoFillBackground(true);
}

void set_text_colour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    // Both roles are set so that labels, which draw with WindowText, and entry widgets, which draw
    // with Text, take the same colour.
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

} // namespace quorvel::look
