#include "ui/look.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QStyleOption>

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

QPalette game_palette() {
    // A light desktop's colours, which the game was drawn with (the ones Qt gives on a desktop with no
    // theme).
    const QColor window_text = Qt::black, window(239, 239, 239), base = Qt::white, text = Qt::black;
    const QColor light = window.lighter(150), mid = window.darker(130), dark = window.darker(150);
    QPalette palette(window_text, window, light, dark, mid, text, base);
    palette.setColor(QPalette::Midlight, mid.lighter(110));
    palette.setColor(QPalette::Shadow, dark.darker(135));
    palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::LinkVisited, Qt::magenta);
    QColor placeholder = text;
    placeholder.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    const QColor disabled_text(190, 190, 190);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled_text);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
    palette.setColor(QPalette::Disabled, QPalette::Shadow, dark.darker(135).lighter(150));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return palette;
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

namespace {

// The platform's style with two changes for the keyboard: a focus frame of our own (focus_frame) replaces the
// faint line round a focused button, and a name in a list that the keyboard has reached is boxed clearly.
class keyboard_style : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, p, widget);
            return;
        }
        if (qobject_cast<const QAbstractButton*>(widget)) return;
        if (qobject_cast<const QAbstractItemView*>(widget) && option &&
            (option->state & State_KeyboardFocusChange)) {
            p->save();
            p->setPen(QPen(Qt::black, 2));
            p->setBrush(Qt::NoBrush);
            p->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
            p->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, p, widget);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Every menu bar asks for its overflow arrow as it is made, and the platform style reads it from its
        // files each time; every game screen has a menu bar. Asked without a style option, the arrow depends
        // on nothing but the direction of writing.
        const bool extension_arrow =
            which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton;
        if (!extension_arrow || option) return QProxyStyle::standardIcon(which, option, widget);
        QIcon& kept =
            extension_arrows_[which == SP_ToolBarVerticalExtensionButton][QGuiApplication::isRightToLeft()];
        if (kept.isNull()) kept = QProxyStyle::standardIcon(which, option, widget);
        return kept;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override {
        // Alt alone reaches the menu bar, whose captions carry no underlined letters.
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }

private:
    mutable QIcon extension_arrows_[2][2]; // [vertical][right to left]
};

} // namespace

void use_keyboard_style() {
    QApplication::setStyle(new keyboard_style);
}

QPushButton* push_button(QWidget* parent, const char* name, const QString& caption, QRect where) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(button_font());
    button->setGeometry(where);
    button->setCursor(hand_cursor());
    // Return clicks a button that has the focus, as Space does (a button outside a dialog takes only Space).
    button->setAutoDefault(true);
    return button;
}

QString keep_equations_whole(const QString& text) {
    // An operand is a number or a bracket, a sign one of the four, "?" (a sign still to find) or "=".
    static const QRegularExpression equation(
        QStringLiteral(R"((?:\d+|\([^()]*\))(?: [-+x/?=] (?:\d+|\([^()]*\)))+)"));
    // A line may still break after a minus before a non-breaking blank, as after a hyphen: a word joiner
    // (no width, no glyph) holds the two together.
    constexpr char16_t word_joiner = u'\u2060';
    QString kept;
    kept.reserve(text.size() + 8);
    qsizetype copied = 0;
    for (auto it = equation.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch found = it.next();
        kept += QStringView(text).sliced(copied, found.capturedStart() - copied);
        for (const QChar c : found.capturedView()) {
            kept += c == u' ' ? QChar::Nbsp : c;
            if (c == u'-') kept += word_joiner;
        }
        copied = found.capturedEnd();
    }
    kept += QStringView(text).sliced(copied);
    return kept;
}

QLabel* wrapped_label(QWidget* parent, const char* name, const QString& text, QRect where, int point_size,
                      Qt::Alignment alignment) {
    auto* label = new QLabel(keep_equations_whole(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(text_font(point_size));
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setGeometry(where);
    return label;
}

} // namespace quorvel::look
