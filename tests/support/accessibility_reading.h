#pragma once

// A window read as a screen reader reads it, through Qt's accessibility tree, and the faults a player who
// cannot see it would meet there.
#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace quorvel::testing {

inline std::string control_name(QAccessibleInterface& node) {
    QObject* o = node.object();
    if (o && !o->objectName().isEmpty()) return o->objectName().toStdString();
    QAccessibleInterface* parent = node.parent();
    const std::string inside = parent && parent->object() ? parent->object()->objectName().toStdString() : "";
    const std::string what = o ? o->metaObject()->className() : "item";
    return what + " \"" + node.text(QAccessible::Name).toStdString() + "\"" +
           (inside.empty() ? "" : " in " + inside);
}

// What a mouse may click: a control with a press action, or one that shows the game's hand pointer.
inline bool clickable(QAccessibleInterface& node) {
    if (QAccessibleActionInterface* actions = node.actionInterface()) {
        const QStringList names = actions->actionNames();
        if (names.contains(QAccessibleActionInterface::pressAction()) ||
            names.contains(QAccessibleActionInterface::toggleAction()))
            return true;
    }
    auto* w = qobject_cast<QWidget*>(node.object());
    return w && w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::BitmapCursor;
}

// A drawing of ours: a widget of a class of its own with nothing inside it for a reader, which says nothing
// unless it is named or left out.
inline bool is_picture(QAccessibleInterface& node) {
    QObject* o = node.object();
    // By its type: most pictures have no meta-object of their own.
    if (!o || !o->isWidgetType() || typeid(*o) == typeid(QWidget)) return false;
    return node.childCount() == 0 &&
           (node.role() == QAccessible::Graphic || node.role() == QAccessible::Client);
}

struct reading {
    std::vector<std::string> faults;
    std::map<std::pair<QString, QAccessible::Role>, std::string> seen; // name and role -> control
};

inline void read_tree(QAccessibleInterface& node, reading& r, int depth = 0) {
    ASSERT_LT(depth, 40) << "the tree loops at " << control_name(node);
    if (node.state().invisible) return;
    const QString name = node.text(QAccessible::Name).trimmed();
    if (name.isEmpty()) {
        if (node.state().focusable)
            r.faults.push_back(control_name(node) + ": takes focus but has no name");
        else if (clickable(node))
            r.faults.push_back(control_name(node) + ": can be clicked but has no name");
        else if (is_picture(node))
            r.faults.push_back(control_name(node) + ": a picture with no name, not hidden from the reader");
    } else if (depth > 0) {
        const auto key = std::make_pair(name, node.role());
        const auto [at, added] = r.seen.emplace(key, control_name(node));
        if (!added)
            r.faults.push_back(control_name(node) + " reads the same as " + at->second + ": \"" +
                               name.toStdString() + "\"");
    }
    for (int i = 0; i < node.childCount(); ++i)
        if (QAccessibleInterface* child = node.child(i)) read_tree(*child, r, depth + 1);
}

// Reads the shown controls of `window`: each that takes focus or clicks must have a name, no two may read
// alike (name and role), and the window must be a frame named by its title. Faults already in `r` stay.
inline void read_window(QWidget& window, reading& r) {
    r.seen.clear();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(root, nullptr);
    if (root->role() != QAccessible::Window)
        r.faults.push_back("the window is no frame (role " + std::to_string(root->role()) + ")");
    if (root->text(QAccessible::Name) != window.windowTitle())
        r.faults.push_back("the window reads \"" + root->text(QAccessible::Name).toStdString() +
                           "\", not its title \"" + window.windowTitle().toStdString() + "\"");
    read_tree(*root, r);
}

// Every fault once, each on a line of its own.
inline std::string faults_of(const reading& r) {
    std::string all;
    for (const auto& fault : r.faults)
        if (all.find(fault) == std::string::npos) all += "\n  " + fault;
    return all;
}

} // namespace quorvel::testing
