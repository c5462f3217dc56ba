#include "ui/game_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "ui/accessible_controls.h"
#include "ui/focus_frame.h"
#include "ui/look.h"
#include "ui/quit_question.h"

namespace quorvel {

namespace {

// A question box runs its own event loop, so the window's timers go on ticking behind it: the title would
// hand over to sign-in under "Quit?", a time trial would end and log its game. While a box is open their
// ticks are dropped; the next tick after it acts as usual, and whatever goes by the clock (time left, the
// bonus) catches up then.
class hold_while_asking : public QObject {
public:
    hold_while_asking(QObject* window, const dialogs& ask) : QObject(window), ask_(ask) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::Timer && ask_.asking() && qobject_cast<QTimer*>(watched);
    }

private:
    const dialogs& ask_;
};

// A window reads to a screen reader as a frame named by its title (a plain widget would be a "filler"), and
// leaves out the pictures that only decorate it.
class window_accessible : public QAccessibleWidget {
public:
    explicit window_accessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(children_for_readers(*widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = children_for_readers(*widget());
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
        return static_cast<int>(
            children_for_readers(*widget()).indexOf(static_cast<QWidget*>(child->object())));
    }
};

QAccessibleInterface* window_factory(const QString& key, QObject* object) {
    if (key == QLatin1String("quorvel::game_window") && object && object->isWidgetType())
        return new window_accessible(static_cast<QWidget*>(object));
    return nullptr;
}

// Installs the factory, once, before the first window is named.
void read_windows_as_frames() {
    static const bool installed = [] {
        QAccessible::installFactory(window_factory);
        return true;
    }();
    (void)installed;
}

} // namespace

game_window::game_window(services& services_, screen_id id, QSize size, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint),
      s(services_), id_(id) {
    answer_assistive_tools();
    hold_ = new hold_while_asking(this, s.ask);
    setObjectName(look::text(name_of(id)));
    read_windows_as_frames();
    // A new screen opens on the monitor the game is played on. Knowing it from the start also spares each
    // control a search through the monitors every time it works out its font or is drawn.
    const QWidget* playing = QApplication::activeWindow();
    setScreen(playing ? playing->screen() : QGuiApplication::primaryScreen());
    setWindowTitle(QStringLiteral("Quorvel"));
    setFixedSize(size);
    setPalette(look::game_palette());
    look::fill_background(*this, look::background);
}

void game_window::leave_for(screen_id next) {
    quiet_unload = true;
    close();
    s.screens.open(next);
}

void game_window::leave_for_new(screen_id next) {
    quiet_unload = true;
    close();
    s.screens.open_afresh(next);
}

void game_window::leave_for_game(screen_id next) {
    for (screen_id game : game_screens)
        if (s.screens.is_open(game)) next = game;
    // Back in the game below, its menus start their next game from its own level, not one that was set for
    // another screen (a warm-up level on a puzzle screen).
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* below = qobject_cast<game_window*>(window);
        if (below && below != this && below->id() == next && below->isVisible() && below->level_played())
            s.state.game_level = *below->level_played();
    }
    leave_for(next);
}

void game_window::closeEvent(QCloseEvent* event) {
    if (quiet_unload) {
        event->accept();
        return;
    }
    switch (close_policy_of(id_)) {
    case close_policy::close_only:
        event->accept();
        return;
    case close_policy::cannot_close:
        event->ignore();
        return;
    case close_policy::ask_quit_question:
        if (ask_quit_question(s.ask)) {
            quiet_unload = true;
            event->accept();
            s.screens.open(screen_id::Good_bye_form);
        } else {
            event->ignore();
        }
        return;
    }
}

void game_window::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    // A child is not yet built when it is added, so every child is watched; the hold looks at the timers'
    // ticks only.
    if (event->added() && hold_ && event->child() != hold_) event->child()->installEventFilter(hold_);
}

void game_window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!centred_) {
        centre_on_screen();
        centred_ = true;
        // For a keyboard child the first control takes the focus now rather than when the desktop makes the
        // window active, which may be after its first paint, so the frame is there from the start.
        if (keyboard_in_use() && !focusWidget()) focusNextChild();
        // Every window shows where the keyboard is; a screen that made its frame itself keeps that one.
        if (!findChild<QWidget*>(QStringLiteral("focus_frame"), Qt::FindDirectChildrenOnly))
            new focus_frame(*this);
    }
}

void game_window::centre_on_screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - frameGeometry().width()) / 2,
         area.y() + (area.height() - frameGeometry().height()) / 2);
}

} // namespace quorvel
