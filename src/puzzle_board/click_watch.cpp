/*
 * Turns the mouse and keys on one control into a single call of on_click, with pressed_mark
 * holding the press state. A press records whether the mark may show, a move whether the pointer
 * is still inside, and a release whether it was a click; the mark widget's visibility follows that
 * state after each. Every path reaches on_click through click(), which acts only while the control
 * is visible within its window.
 */
#include "puzzle_board/click_watch.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/accessible_controls.h"

namespace quorvel {

namespace {

bool clicks(const QKeyEvent& key) {
    // The keypad modifier is ignored so the keypad's Enter counts; Shift, Control or any other
    // modifier makes the key no click.
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

} // namespace

click_watch::click_watch(QWidget* control, std::function<void()> on_click, mark_rules rules, reach reached_by)
    : QObject(control), control_(control), on_click_(std::move(on_click)), rules_(std::move(rules)),
      reach_(reached_by) {
    // The watcher is a child of the control, so it is deleted with it.
    control_->installEventFilter(this);
    if (reach_ == reach::mouse_only) return;
    // The focus comes by the keyboard only, so a mouse click shows no focus frame.
    control_->setFocusPolicy(Qt::TabFocus);
    make_pressable(*control_, [this] { click(); });
}

void click_watch::click() {
    if (control_->isVisibleTo(control_->window())) on_click_();
}

void click_watch::show_mark() {
    if (rules_.mark) rules_.mark->setVisible(state_.shown());
}

bool click_watch::eventFilter(QObject*, QEvent* event) {
    const auto inside = [this](QEvent* e) {
        return control_->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint());
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        // A press on a hidden control is swallowed without a mark, so it reaches nothing.
        if (!control_->isVisibleTo(control_->window())) return true;
        if (rules_.place) rules_.place();
        // Without may_click the press always counts as clickable.
        state_.press(!rules_.may_click || rules_.may_click());
        // Raised so a mark shared by several controls shows above them.
        if (rules_.mark) rules_.mark->raise();
        show_mark();
        return true;
    case QEvent::MouseMove:
        state_.move(inside(event));
        show_mark();
        return true;
    case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        // The click handler's first act is to hide its own mark.
        const bool clicked = state_.release(inside(event));
        show_mark();
        if (clicked) click();
        return true;
    }
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (reach_ == reach::mouse_only || !clicks(key)) return false;
        // Repeats of a held key are swallowed without a click, so holding Space clicks once.
        if (!key.isAutoRepeat()) click();
        return true;
    }
    default:
        return false;
    }
}

} // namespace quorvel
