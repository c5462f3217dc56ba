#include "ui/focus_frame.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "ui/accessible_controls.h"
#include "ui/kept_beside.h"
#include "ui/reading_order.h"

namespace quorvel {

namespace {

kept_beside<focus_shape>& shapes() {
    static kept_beside<focus_shape> given;
    return given;
}

constexpr qreal black_band = 2, white_band = 4;

// A window that opens takes it over, so a child who signed in by keyboard sees at once where the next
// window's focus is.
bool keyboard_last_used = false;

// The keys that move the focus or press the focused control. Other keys (a combat buzz, a letter typed in a
// name box) say nothing of where the player looks.
bool moves_or_presses(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

void set_focus_shape(QWidget& control, focus_shape shape) {
    shapes().set(control, shape);
}

focus_shape focus_shape_of(const QWidget& control) {
    return shapes().of(control, focus_shape::box);
}

void paint_focus_ring(QPainter& p, const QRectF& outer, focus_shape shape) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const auto band = [&](const QColor& colour, qreal inset, qreal width) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const QRectF r =
            outer.adjusted(inset + width / 2, inset + width / 2, -inset - width / 2, -inset - width / 2);
        if (shape == focus_shape::round)
            p.drawEllipse(r);
        else
            p.drawRoundedRect(r, 3, 3);
    };
    band(Qt::black, 0, black_band);
    band(Qt::white, black_band, white_band);
    p.restore();
}

void order_for_reading(QWidget& window) {
    std::vector<QWidget*> controls;
    std::vector<QRect> places;
    for (QWidget* w : window.findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->isWindow()) {
            controls.push_back(w);
            places.emplace_back(w->mapTo(&window, QPoint(0, 0)), w->size());
        }
    const std::vector<std::size_t> order = reading_order(places);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(controls[order[i - 1]], controls[order[i]]);
}

void keep_focus_in(QWidget& window, QWidget& fallback) {
    QWidget* focused = window.focusWidget();
    const bool lost = !focused || focused == &window || !focused->isVisibleTo(&window);
    if (lost && fallback.isVisibleTo(&window)) fallback.setFocus(Qt::OtherFocusReason);
}

focus_frame::focus_frame(QWidget& window) : QWidget(&window), window_(window), keyboard_(keyboard_last_used) {
    setObjectName(QStringLiteral("focus_frame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    mark_decorative(*this);
    hide();
    qApp->installEventFilter(this);
    follow(window.focusWidget());
}

focus_frame::~focus_frame() {
    qApp->removeEventFilter(this);
}

QWidget* focus_frame::framed() const {
    return isVisibleTo(&window_) ? target_.data() : nullptr;
}

bool keyboard_in_use() {
    return keyboard_last_used;
}

void set_keyboard_in_use(bool in_use) {
    keyboard_last_used = in_use;
}

void focus_frame::keyboard_used() {
    keyboard_last_used = true;
    if (keyboard_) return;
    keyboard_ = true;
    place();
}

void show_keyboard_use(QWidget& window) {
    if (auto* frame = window.findChild<QWidget*>(QStringLiteral("focus_frame"), Qt::FindDirectChildrenOnly))
        static_cast<focus_frame*>(frame)->keyboard_used();
}

bool focus_frame::in_window(QObject* o) const {
    return o->isWidgetType() && static_cast<QWidget*>(o)->window() == &window_;
}

bool focus_frame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        if (!in_window(watched)) break;
        // Qt hands the focus on "by Tab" when the focused control hides (the start button as a problem
        // begins), with no key pressed, so only a shortcut's focus tells of the keyboard here; Tab itself is
        // seen as a key press.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ShortcutFocusReason) keyboard_ = true;
        follow(static_cast<QWidget*>(watched));
        break;
    case QEvent::FocusOut:
        if (watched == target_) place();
        break;
    case QEvent::KeyPress:
        if (in_window(watched) && moves_or_presses(*static_cast<QKeyEvent*>(event))) keyboard_used();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!in_window(watched)) break;
        keyboard_last_used = false;
        if (keyboard_) {
            keyboard_ = false;
            place();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched == target_) place();
        break;
    default:
        break;
    }
    return false;
}

void focus_frame::follow(QWidget* control) {
    target_ = control;
    place();
}

void focus_frame::place() {
    QWidget* t = target_.data();
    // The window's own focus, not the application's: a window that has just opened paints before the desktop
    // makes it the active one.
    const bool shown =
        keyboard_ && t && t != &window_ && t == window_.focusWidget() && t->isVisibleTo(&window_);
    if (!shown) {
        hide();
        return;
    }
    const QRect around(t->mapTo(&window_, QPoint(0, 0)), t->size());
    setGeometry(around.adjusted(-focus_ring_width, -focus_ring_width, focus_ring_width, focus_ring_width));
    raise();
    show();
    update();
}

void focus_frame::paintEvent(QPaintEvent*) {
    if (!target_) return;
    QPainter p(this);
    paint_focus_ring(p, QRectF(rect()), focus_shape_of(*target_));
}

} // namespace quorvel
