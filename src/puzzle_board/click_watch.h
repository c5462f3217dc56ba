#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

#include "puzzle_board/pressed_mark.h"

namespace quorvel {

// The pressed mark of a control.
struct mark_rules {
    QWidget* mark = nullptr;         // the outline or disc; none for controls without one
    std::function<bool()> may_click; // whether the mark shows; always when not given
    std::function<void()> place;     // moves a mark shared by several controls onto this one
};

// Turns the mouse on one control into the game's click: the pressed mark shows on mouse-down when the control
// may be clicked now, goes when the pointer leaves the control while the button is held, and a release off
// the control is no click. A hidden control takes no clicks.
class click_watch : public QObject {
public:
    click_watch(QWidget* control, std::function<void()> on_click, mark_rules rules = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_mark();

    QWidget* control_;
    std::function<void()> on_click_;
    mark_rules rules_;
    pressed_mark state_;
};

} // namespace quorvel
