#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

namespace quorvel {

// Keys that press a window's controls wherever the focus is, so a keyboard player need not walk there with
// Tab: a square by its letter, an operation by its sign. The window says what a key does (`typed`, given the
// Qt key code, true when the key is one of its own); a key it takes goes no further. Keys held down, keys
// with Ctrl, Alt or Meta, and keys typed into the menu bar are never quick keys.
class quick_keys : public QObject {
public:
    quick_keys(QWidget& window, std::function<bool(int key)> typed);
    ~quick_keys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<bool(int)> typed_;
};

// Presses `control` as Space on it would: the same click, which a hidden control or a disabled button does
// not take. Shows the window's focus frame, since the player is using the keyboard.
void press_by_key(QWidget& window, QWidget& control);

} // namespace quorvel
