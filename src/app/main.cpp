#include <QApplication>
#include <QIcon>

#include "app/real_game.h"
#include "ui/look.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quorvel::look::use_keyboard_style();
    // Screens hand over by closing themselves first; the program ends only when a screen says so.
    QApplication::setQuitOnLastWindowClosed(false);
    // Desktops match the windows to the installed menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEL_APP_ID));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(QUORVEL_APP_ID)));

    quorvel::real_game game;
    game.open_title();
    return QApplication::exec();
}
