#include "app/real_game.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>

#include "ui/language_choice.h"
#include "ui/look.h"

namespace quorvel {

namespace {

void set_window_icon() {
    QApplication::setWindowIcon(QIcon::fromTheme(desktop_name()));
}

// Sets the window icon on the turn of the event loop after the window's first paint, once that paint has
// reached the screen; a window hidden before it ever paints hands the icon on at once.
class icon_after_first_paint : public QObject {
public:
    explicit icon_after_first_paint(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint && event->type() != QEvent::Hide) return false;
        watched->removeEventFilter(this);
        QTimer::singleShot(0, qApp, &set_window_icon);
        deleteLater();
        return false;
    }
};

} // namespace

QString desktop_name() {
    return QStringLiteral(QUORVEL_APP_ID);
}

void set_up_program() {
    look::use_keyboard_style();
    // Screens hand over by closing themselves first; the program ends only when a screen says so.
    QApplication::setQuitOnLastWindowClosed(false);
    // Desktops match the windows to the installed menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName(desktop_name());
    // After QApplication has set the locale from the desktop, which the catalogue's lookups go by.
    use_language_at_start();
}

QWidget* open_title(window_navigator& screens) {
    screens.open(screen_id::startup_form);
    QWidget* title = screens.front();
    if (title)
        new icon_after_first_paint(*title);
    else
        set_window_icon();
    return title;
}

void real_game::open_class_overview() {
    QApplication::setQuitOnLastWindowClosed(true);
    screens.open(screen_id::class_overview_form);
}

} // namespace quorvel
