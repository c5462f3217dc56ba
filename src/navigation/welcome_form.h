#pragma once

#include <QLabel>
#include <QPushButton>

#include "ui/game_window.h"
#include "ui/pictures.h"

namespace quorvel {

// Where a signed-in player chooses the first game.
class welcome_form : public game_window {
    Q_OBJECT
public:
    explicit welcome_form(services& s);

    QLabel* welcome_label;
    happy_face_image* welcome_face;
    QLabel* first_paragraph_label;
    QLabel* third_paragraph_label;
    QPushButton* basic_button;
    QLabel* second_paragraph_label;
    QPushButton* intermediate_button;
    happy_face_image* try_me_face;
    QLabel* try_me_label;
    QLabel* Label2;
    QPushButton* advanced_button;
    QLabel* Label1;
    QPushButton* main_game_command;
    QLabel* Label3;
    QPushButton* grand_overview_button;
    happy_face_image* overview_face;
    QPushButton* exit_command;

    void on_basic();
    void on_warmup(int kind);
    void on_main_game();
    void on_grand_overview();
    void on_exit();

private:
    // A button whose screens are not built yet cannot be pressed.
    void enable_if_reachable(QPushButton* button, screen_id target);
};

} // namespace quorvel
