/*
 * Starts the game from its command line: words it cannot follow end with status 2, a launcher's
 * problem is shown in a box and ends with status 1, and otherwise the game opens either the class
 * overview or the title and runs the event loop.
 */
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/real_game.h"
#include "app/start_options.h"
#include "ui/window_size.h"

int main(int argc, char** argv) {
    quorvel::scale_to_kept_window_size(); // Qt reads the scale only as the application is made
    QApplication app(argc, argv);         // takes Qt's own words out of argv
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto options = quorvel::read_start_options(arguments, std::getenv("QUORVEL_LOG_FOLDER"));
    // This exit comes before the program-wide set-up and before any window.
    if (!options.error.empty()) {
        std::fprintf(stderr, "quorvel: %s\n", options.error.c_str());
        return 2;
    }
    quorvel::set_up_program();
    // Shown after set-up, so the box already has the program's style and language.
    if (options.launch_problem) {
        QMessageBox::warning(nullptr, QStringLiteral("Quorvel"),
                             QString::fromStdString(*options.launch_problem));
        return 1;
    }
    quorvel::real_game game{options.log_file};
    if (options.class_overview)
        game.open_class_overview();
    else
        game.open_title();
    return QApplication::exec();
}
