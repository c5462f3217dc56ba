#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/game_window.h"

namespace quorvel {

// Sign-in: a new player types a name, a returning player double-clicks theirs or picks it with the arrow keys
// and presses Return.
class name_form : public game_window {
    Q_OBJECT
public:
    explicit name_form(services& s);

    QLabel* Label1_1;
    QLabel* Label1_0;
    QLabel* Label2;
    QLineEdit* player_name_textbox;
    QPushButton* ok_button;
    QLabel* Label3;
    QListWidget* player_name_list;
    QPushButton* exit_command;

    void on_ok();
    void on_list_double_click(QListWidgetItem* item);
    void on_exit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quorvel
