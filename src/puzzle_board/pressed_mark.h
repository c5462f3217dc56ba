#pragma once

namespace quorvel {

// The pressed mark of one control (the yellow outline of a square, the dark disc of a round button) while the
// mouse button is held on it. The mark shows only when the control may be clicked now; dragging off the
// control hides it for the rest of the press, and releasing off the control is no click.
class pressed_mark {
public:
    void press(bool may_be_clicked) {
        held_ = true;
        shown_ = may_be_clicked;
    }
    void move(bool inside) {
        if (held_ && !inside) shown_ = false;
    }
    // Whether the release makes a click. A control that may not be clicked still gets its click, which is
    // refused with a prompt.
    bool release(bool inside) {
        const bool click = held_ && inside;
        held_ = shown_ = false;
        return click;
    }
    bool shown() const { return shown_; }

private:
    bool held_ = false;
    bool shown_ = false;
};

} // namespace quorvel
