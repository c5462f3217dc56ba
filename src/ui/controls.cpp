/*
 * Builds labels and sets fonts, texts, palettes, auto-fill and pointers, each only when the new
 * value differs from the widget's current one, so a render that changes nothing sets nothing.
 * Palettes come from a small ring of recently made palettes, matched on the source palette and the
 * colours asked for. Pointers are compared by shape, and the hand pointer is also compared by its
 * pixmap.
 */
#include "ui/controls.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>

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
    // Sizes below 6 pixels are raised to 6.
    font.setPixelSize(std::max(pixels, 6));
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

void set_font(QLabel& label, const QFont& font) {
    if (label.font() != font) label.setFont(font);
}

void set_text(QLabel& label, const std::string& text) {
    // The comparison is made after look::text has converted the text, so text that converts to the
    // same result is not set again.
    const QString t = look::text(text);
    if (label.text() != t) label.setText(t);
}

namespace {

// A screen's labels start from their parent's palette and many take the same colours, so a palette made for
// one label serves the next ones: its colour groups are copied once per screen rather than once per label.
QPalette coloured(const QPalette& from, std::optional<QColor> background, std::optional<QColor> text) {
    struct made {
        QPalette from;
        std::optional<QColor> background;
        std::optional<QColor> text;
        QPalette result;
    };
    // Eight entries are overwritten in turn, so the ninth distinct request replaces the oldest
    // one.
    static std::array<std::optional<made>, 8> recent;
    static std::size_t next = 0;
    for (const auto& m : recent)
        if (m && m->background == background && m->text == text && m->from.resolveMask() == from.resolveMask() &&
            m->from == from)
            return m->result;
    QPalette result = from;
    if (background) result.setColor(QPalette::Window, *background);
    if (text) result.setColor(QPalette::WindowText, *text);
    recent[next] = made{from, background, text, result};
    next = (next + 1) % recent.size();
    return result;
}

} // namespace

void set_colours(QLabel& label, std::optional<QColor> background, QColor text) {
    const QPalette& palette = label.palette();
    // Only roles whose colour differs are passed on, so coloured changes nothing else. A missing
    // background never changes the Window colour; it only turns auto-fill off.
    const bool background_differs = background && palette.color(QPalette::Window) != *background;
    const bool text_differs = palette.color(QPalette::WindowText) != text;
    if (background_differs || text_differs)
        label.setPalette(coloured(palette, background_differs ? background : std::nullopt,
                                  text_differs ? std::optional<QColor>(text) : std::nullopt));
    // Auto-fill follows whether a background was given, so the label is opaque only then.
    if (label.autoFillBackground() != background.has_value())
        label.setAutoFillBackground(background.has_value());
}

namespace {

Qt::CursorShape shape_of(cursor_kind kind) {
    switch (kind) {
    case cursor_kind::hand:
        // The hand pointer is a custom pixmap cursor, so its shape reads as BitmapCursor;
        // point_with sets hand_cursor() for it.
        return Qt::BitmapCursor;
    case cursor_kind::no_drop:
        return Qt::ForbiddenCursor;
    case cursor_kind::wait:
        return Qt::WaitCursor;
    case cursor_kind::normal:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

void point_with(QWidget& w, cursor_kind kind) {
    // Screens point again at every turn of a game; a pointer already shown is left alone.
    const Qt::CursorShape shape = shape_of(kind);
    // Without WA_SetCursor the widget has no cursor of its own, so its current cursor is not
    // compared and the new one is always set.
    if (w.testAttribute(Qt::WA_SetCursor)) {
        const QCursor now = w.cursor();
        // Bitmap cursors all share one shape, so the pixmap's cacheKey tells whether the current
        // one is already the hand.
        if (now.shape() == shape &&
            (shape != Qt::BitmapCursor || now.pixmap().cacheKey() == hand_cursor().pixmap().cacheKey()))
            return;
    }
    if (kind == cursor_kind::hand)
        w.setCursor(hand_cursor());
    else
        w.setCursor(shape);
}

} // namespace quorvel
