/*
 * Filters every key press in the application. Plain presses aimed at one window go to that
 * window's `typed` callback, and the presses it claims are eaten. press_by_key clicks a control as
 * the keyboard would.
 */
#include "ui/quick_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include "ui/accessible_controls.h"
#include "ui/focus_frame.h"

namespace quorvel {

quick_keys::quick_keys(QWidget& window, std::function<bool(int)> typed)
    : QObject(&window), window_(window), typed_(std::move(typed)) {
    // The filter sits on the application rather than the window, so it sees a key before whichever
    // child has focus.
    qApp->installEventFilter(this);
}

quick_keys::~quick_keys() {
    qApp->removeEventFilter(this);
}

bool quick_keys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() != &window_ || qobject_cast<QMenuBar*>(receiver)) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // Shift makes "+" and "*" on most keyboards, and the keypad's keys carry their own flag.
    const bool plain = (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    if (!plain || key.isAutoRepeat()) return false;
    // True consumes the event, so the focused control never sees a key the window claimed.
    return typed_(key.key());
}

void press_by_key(QWidget& window, QWidget& control) {
    show_keyboard_use(window);
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        if (button->isVisibleTo(&window) && button->isEnabled()) button->click();
    } else {
        press(control);
    }
}

} // namespace quorvel
