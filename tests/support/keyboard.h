#pragma once

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel::testing {

// Shows the screen as the active window, as the player has it, so that the keyboard reaches its controls.
inline void bring_to_front(QWidget& screen) {
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_EQ(QApplication::activeWindow(), &screen);
}

// The name of the control that has the keyboard focus.
inline std::string focused() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : std::string{};
}

// A key as the player types it: it goes to the control that has the focus.
inline void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

// Presses Tab until the control named `name` has the focus; fails after a whole round without it.
inline void tab_to(const std::string& name) {
    for (int i = 0; i < 60 && focused() != name; ++i)
        type(Qt::Key_Tab);
    ASSERT_EQ(focused(), name) << "Tab never reaches it";
}

// The names of the controls Tab visits from the one with the focus, once round.
inline std::vector<std::string> tab_round() {
    std::vector<std::string> visited{focused()};
    for (int i = 0; i < 60; ++i) {
        type(Qt::Key_Tab);
        if (focused() == visited.front()) break;
        visited.push_back(focused());
    }
    return visited;
}

// One object of the accessibility tree as an assistive tool reads it.
struct heard {
    QObject* object;
    QAccessible::Role role;
    std::string name;
};

inline void listen(QAccessibleInterface* node, std::vector<heard>& out) {
    if (!node) return;
    out.push_back({node->object(), node->role(), node->text(QAccessible::Name).toStdString()});
    for (int i = 0; i < node->childCount(); ++i)
        listen(node->child(i), out);
}

// Everything a screen reader finds under the screen, depth first.
inline std::vector<heard> accessibility_tree(QWidget& screen) {
    std::vector<heard> out;
    listen(QAccessible::queryAccessibleInterface(&screen), out);
    return out;
}

inline const heard* find_heard(const std::vector<heard>& tree, const std::string& object_name) {
    for (const heard& h : tree)
        if (h.object && h.object->objectName().toStdString() == object_name) return &h;
    return nullptr;
}

} // namespace quorvel::testing
