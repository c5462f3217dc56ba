#include "ui/look.h"

#include <QPalette>

#include "ui/pictures.h"

namespace quorvel::look {

QFont heading_font() {
    QFont font(QStringLiteral("DejaVu Sans"), 20);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

QFont text_font(int point_size) {
    return QFont(QStringLiteral("DejaVu Sans"), point_size);
}

QFont button_font() {
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    font.setBold(true);
    return font;
}

void fill_background(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void set_text_colour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

QPushButton* push_button(QWidget* parent, const char* name, const QString& caption, QRect where) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(button_font());
    button->setGeometry(where);
    button->setCursor(hand_cursor());
    return button;
}

QLabel* wrapped_label(QWidget* parent, const char* name, const QString& text, QRect where, int point_size,
                      Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(text_font(point_size));
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setGeometry(where);
    return label;
}

} // namespace quorvel::look
