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

// Whether the keyboard reaches a control as well as the mouse. Most controls take the focus with Tab, and
// Space or Return clicks them; a few answer the mouse only: covers that only refuse a click, labels that
// beep.
enum class reach { mouse_and_keys, mouse_only };

// Turns the mouse on one control into the game's click: the pressed mark shows on mouse-down when the control
// may be clicked now, goes when the pointer leaves the control while the button is held, and a release off
// the control is no click. A hidden control takes no clicks. Space and Return on the focused control, and a
// press by an assistive tool, make the same click (a held key clicks once).
class click_watch : public QObject {
public:
    click_watch(QWidget* control, std::function<void()> on_click, mark_rules rules = {},
                reach reached_by = reach::mouse_and_keys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_mark();
    void click();

    QWidget* control_;
    std::function<void()> on_click_;
    mark_rules rules_;
    reach reach_;
    pressed_mark state_;
};

} // namespace quorvel
