#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/game_window.h"
#include "ui/pictures.h"

namespace quorvel {

// The last screen: goodbye by name; only its "Exit" ends the program.
class Good_bye_form : public game_window {
    Q_OBJECT
public:
    explicit Good_bye_form(services& s);

    QLabel* goodbye_label;
    QLabel* enjoy_label;
    happy_face_image* face;
    QPushButton* exit_command;

    void on_exit();
};

} // namespace quorvel
