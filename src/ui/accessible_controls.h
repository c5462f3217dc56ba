#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace quorvel {

// What assistive tools (screen readers through AT-SPI) learn of the game's own controls, most of which are
// pictures and labels that take clicks. Qt asks our interface factory for them.

// Installs the factory, once. The window base calls it before it makes anything, so that no interface Qt
// made without it is kept; every function here calls it too.
void answer_assistive_tools();

// Gives a picture or label that takes clicks the role of a button, which assistive tools press as the mouse
// would click it.
void make_pressable(QWidget& control, std::function<void()> press);
// Presses a control made pressable as an assistive tool does, which is the mouse's own click; nothing for
// any other control.
void press(QWidget& control);

// A picture with a meaning of its own (a sign, a badge): a graphic named `name`.
void describe_picture(QWidget& picture, const QString& name);

// A notification: screen readers speak its name each time it shows, whichever control has the focus.
void make_notice(QWidget& notice);

// Hides a picture that only decorates (a shadow of a caption, a background, a pressed mark) from assistive
// tools: its container does not report it.
void mark_decorative(QWidget& picture);
bool is_decorative(const QWidget& w);

// The children of a container that assistive tools are told of (no decoration, menu or window), in the order
// a reader meets them on the screen rather than the order they were made or raised in: a chalk board made
// before the prompt above it is still read after the prompt.
QList<QWidget*> children_for_readers(const QWidget& container);

// Sets the name assistive tools read for a control, only when it changes: Qt tells them of every setting.
// (A label without a name of its own tells them of each new text itself, so prompts and status captions are
// read out as they change.)
void set_accessible_name(QWidget& control, const QString& name);

} // namespace quorvel
