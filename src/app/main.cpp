#include <QApplication>

#include "app/real_game.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quorvel::set_up_program();
    quorvel::real_game game;
    game.open_title();
    return QApplication::exec();
}
