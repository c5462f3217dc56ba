#include "ui/controls.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/look.h"
#include "ui/pictures.h"

namespace quorvel {

QLabel* make_label(QWidget* parent, const std::string& name, QRect where, Qt::Alignment alignment) {
    auto* label = named(new QLabel(parent), name);
    label->setGeometry(where);
    label->setAlignment(alignment);
    return label;
}

QFont bold_font(int pixels, bool italic) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(pixels, 6));
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

void set_font(QLabel& label, const QFont& font) {
    if (label.font() != font) label.setFont(font);
}

void set_text(QLabel& label, const std::string& text) {
    const QString t = look::text(text);
    if (label.text() != t) label.setText(t);
}

void set_colours(QLabel& label, std::optional<QColor> background, QColor text) {
    QPalette palette = label.palette();
    bool changed = false;
    if (background && palette.color(QPalette::Window) != *background) {
        palette.setColor(QPalette::Window, *background);
        changed = true;
    }
    if (palette.color(QPalette::WindowText) != text) {
        palette.setColor(QPalette::WindowText, text);
        changed = true;
    }
    if (changed) label.setPalette(palette);
    if (label.autoFillBackground() != background.has_value())
        label.setAutoFillBackground(background.has_value());
}

void point_with(QWidget& w, cursor_kind kind) {
    const int k = static_cast<int>(kind);
    if (w.testAttribute(Qt::WA_SetCursor) && w.property("pointer").toInt() == k) return;
    w.setProperty("pointer", k);
    switch (kind) {
    case cursor_kind::normal:
        w.setCursor(Qt::ArrowCursor);
        return;
    case cursor_kind::hand: {
        static const QCursor hand = hand_cursor();
        w.setCursor(hand);
        return;
    }
    case cursor_kind::no_drop:
        w.setCursor(Qt::ForbiddenCursor);
        return;
    case cursor_kind::wait:
        w.setCursor(Qt::WaitCursor);
        return;
    }
}

} // namespace quorvel
