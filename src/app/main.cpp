#include <QApplication>
#include <QIcon>

#include "app/screen_catalogue.h"
#include "records/score_log_file.h"
#include "ui/qt_sound_player.h"
#include "ui/real_services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Screens hand over by closing themselves first; the program ends only when a screen says so.
    QApplication::setQuitOnLastWindowClosed(false);
    // Desktops match the windows to the installed menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(QUORVEL_APP_ID)));

    quorvel::shared_state state;
    quorvel::system_clock time;
    quorvel::system_random random(time);
    quorvel::qt_sound_player sound;
    quorvel::message_box_dialogs ask;
    quorvel::window_navigator screens;
    quorvel::score_log_file log;
    quorvel::services services{state, time, random, sound, ask, screens, log};
    screens.attach(services);
    quorvel::add_built_screens(screens);

    screens.open(quorvel::screen_id::startup_form);
    return QApplication::exec();
}
