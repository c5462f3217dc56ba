/*
 * Keeps a kind beside each marked game control and answers Qt's accessibility questions through a
 * factory that turns the kind into an interface. Decorations are reported invisible and empty,
 * pressable controls become buttons whose press action runs a callback kept in a child hook, and
 * graphics and notices become containers with those roles. Every container interface reports only
 * the children that children_for_readers returns, in reading order. set_kind records a kind,
 * installs the factory if needed, and asks Qt for the control's interface while being_marked holds
 * it, dropping any interface that is not the factory's kind.
 */
#include "ui/accessible_controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QLabel>
#include <QMenu>

#include "ui/kept_beside.h"
#include "ui/reading_order.h"

namespace quorvel {

namespace {

// What a control is to assistive tools.
enum class kind { plain, decorative, pressable, graphic, notice };
// The object name by which hook_of finds the press hook among the control's children.
constexpr const char* press_name = "accessible_press";

// A function-local static, so the store exists on first use, whichever control is marked first.
kept_beside<kind>& kinds() {
    static kept_beside<kind> marked;
    return marked;
}

// A control never marked counts as plain.
kind kind_of(const QWidget& w) {
    return kinds().of(w, kind::plain);
}

// The press of a pressable control, kept as a child of the control so it lives as long as the control.
class press_hook : public QObject {
public:
    // With the control as its QObject parent, Qt deletes the hook together with the control.
    press_hook(QObject* control, std::function<void()> press) : QObject(control), press(std::move(press)) {
        setObjectName(QLatin1String(press_name));
    }
    std::function<void()> press;
};

// Only direct children with the hook's name are searched; the cast gives null when there is none
// or the named object is not a press_hook.
press_hook* hook_of(QWidget* control) {
    return dynamic_cast<press_hook*>(
        control->findChild<QObject*>(QLatin1String(press_name), Qt::FindDirectChildrenOnly));
}

// A container that leaves its decorative pictures out.
class container_accessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // childCount, child and indexOfChild each rebuild the same filtered list, so their indices
    // agree while the children stay unchanged.
    int childCount() const override { return static_cast<int>(children_for_readers(*widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = children_for_readers(*widget());
        // An index outside the filtered list answers null.
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // A missing object or a non-widget cannot be one of the listed children, so it gets -1.
        if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
        return static_cast<int>(
            children_for_readers(*widget()).indexOf(static_cast<QWidget*>(child->object())));
    }
    QString text(QAccessible::Text t) const override {
        // A label with no accessible name of its own is named by its text.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget())) return label->text();
        return QAccessibleWidget::text(t);
    }
};

class pressable_accessible : public container_accessible {
public:
    explicit pressable_accessible(QWidget* w) : container_accessible(w, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    // Any other action goes to the base class; the press action runs the hook's callback, or does
    // nothing when the control has no hook.
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (press_hook* hook = hook_of(widget())) hook->press();
    }
};

class decoration_accessible : public QAccessibleWidget {
public:
    explicit decoration_accessible(QWidget* w) : QAccessibleWidget(w, QAccessible::NoRole) {}

    // Marked invisible, with no children and no text, so nothing about a decoration reaches the
    // reader.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
};

// The control being marked right now and its kind: the factory, asked about it while it is marked, need not
// look the kind up again.
struct marking {
    const QWidget* control = nullptr;
    kind given = kind::plain;
};
marking being_marked;

// Non-widgets get null. Otherwise the kind picks the interface, taken from being_marked when the
// widget is the one being marked.
QAccessibleInterface* game_controls_factory(const QString& key, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    switch (w == being_marked.control ? being_marked.given : kind_of(*w)) {
    case kind::decorative:
        return new decoration_accessible(w);
    case kind::pressable:
        return new pressable_accessible(w);
    case kind::graphic:
        return new container_accessible(w, QAccessible::Graphic);
    case kind::notice:
        return new container_accessible(w, QAccessible::Notification);
    case kind::plain:
        break;
    }
    // Plain containers (a window, the body of a screen, the chalk board) keep their role and name but leave
    // their decorations out.
    if (key == QLatin1String("QWidget")) return new container_accessible(w);
    return nullptr;
}

// Marks the control and drops an interface that Qt may already have made for it (a label's text change is
// told as the label is built), so the next question gets the factory's.
void set_kind(QWidget& w, kind k) {
    // The factory must be installed before the query below, or Qt would make an interface without
    // it.
    answer_assistive_tools();
    // Marking again with the same kind does nothing, so no second query is made.
    if (kind_of(w) == k) return;
    kinds().set(w, k);
    being_marked = {&w, k};
    // Returns the interface Qt already holds for the widget, or has the factory make one now.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&w);
    being_marked = {};
    // Checks that the interface fits k: by its class for decorative and pressable, by its role for
    // notice, and by the Graphic role otherwise. For example, a label made a notice after Qt built
    // its usual text interface fails the check, so that interface is dropped.
    const bool ours = k == kind::decorative  ? dynamic_cast<decoration_accessible*>(made) != nullptr
                      : k == kind::pressable ? dynamic_cast<pressable_accessible*>(made) != nullptr
                      : k == kind::notice    ? made && made->role() == QAccessible::Notification
                                             : made && made->role() == QAccessible::Graphic;
    // Deleting by unique id removes Qt's kept interface, so the next query asks the factory.
    if (made && !ours) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void answer_assistive_tools() {
    // The static's initialiser runs once, so the factory is installed a single time however often
    // this is called.
    static const bool installed = [] {
        QAccessible::installFactory(game_controls_factory);
        return true;
    }();
    (void)installed;
}

void make_pressable(QWidget& control, std::function<void()> press) {
    new press_hook(&control, std::move(press));
    set_kind(control, kind::pressable);
}

// Runs the same callback as the accessible press action.
void press(QWidget& control) {
    if (press_hook* hook = hook_of(&control)) hook->press();
}

void describe_picture(QWidget& picture, const QString& name) {
    set_kind(picture, kind::graphic);
    set_accessible_name(picture, name);
}

void make_notice(QWidget& notice) {
    set_kind(notice, kind::notice);
}

void mark_decorative(QWidget& picture) {
    set_kind(picture, kind::decorative);
}

bool is_decorative(const QWidget& w) {
    return kind_of(w) == kind::decorative;
}

// Child windows, decorations, menus and focus frames are left out. Each remaining child's
// geometry, in the container's coordinates, is passed to reading_order, whose indices are mapped
// back to the children.
QList<QWidget*> children_for_readers(const QWidget& container) {
    std::vector<QWidget*> children;
    std::vector<QRect> places;
    for (QObject* o : container.children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || is_decorative(*child) || qobject_cast<QMenu*>(child) ||
            qobject_cast<QFocusFrame*>(child))
            continue;
        children.push_back(child);
        places.push_back(child->geometry());
    }
    QList<QWidget*> in_order;
    for (const std::size_t i : reading_order(places))
        in_order.append(children[i]);
    return in_order;
}

void set_accessible_name(QWidget& control, const QString& name) {
    if (control.accessibleName() != name) control.setAccessibleName(name);
}

} // namespace quorvel
