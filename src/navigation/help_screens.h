#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "ui/game_window.h"
#include "ui/pictures.h"

namespace quorvel {

// What the six help screens share: a heading at the top left and one button at the bottom right.
class help_window : public game_window {
    Q_OBJECT
protected:
    help_window(services& s, screen_id id);

    QLabel* heading(const char* name, const QString& text, QPoint where);
    QLabel* paragraph(const char* name, const QString& text, QRect where, int point_size = 10);
    // The text read to a screen reader as `name`.
    QTextEdit* scroll_box(const QString& name, const QString& text, QRect where);
    QPushButton* bottom_button(const char* name, const QString& caption);
};

class grand_overview_form : public help_window {
    Q_OBJECT
public:
    explicit grand_overview_form(services& s);
    QLabel* Label3;
    happy_face_image* face;
    QTextEdit* Text1;
    QPushButton* play_button;
};

class overview_form : public help_window {
    Q_OBJECT
public:
    explicit overview_form(services& s);
    QLabel* Label3;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* ok_command;
};

class scoring_form : public help_window {
    Q_OBJECT
public:
    explicit scoring_form(services& s);
    QLabel* Label4;
    QLabel* Label1;
    QLabel* Label5;
    QLabel* Label2;
    QLabel* Label6;
    QLabel* Label3;
    QPushButton* ok_command;
};

// The ten reasons, drawn as a bulleted list.
class reasons_picture : public QWidget {
public:
    explicit reasons_picture(QWidget* parent);
    static const QStringList& reasons();
    static QFont reason_font();
    static constexpr int text_left = 26; // right of the bullet

protected:
    void paintEvent(QPaintEvent*) override;
};

class why_play_form : public help_window {
    Q_OBJECT
public:
    explicit why_play_form(services& s);
    QLabel* Label4;
    QLabel* Label1;
    reasons_picture* Picture1;
    QPushButton* ok_command;
};

class suggestions_form : public help_window {
    Q_OBJECT
public:
    explicit suggestions_form(services& s);
    QLabel* Label3;
    QTextEdit* Text1;
    QPushButton* ok_command;
};

// The rules of the two-player race, for the Help menu of the three- and four-number screens.
class combat_instructions_form : public help_window {
    Q_OBJECT
public:
    explicit combat_instructions_form(services& s);
    QLabel* Label3;
    QLabel* Label1;
    QPushButton* ok_command;
};

// Every key the game answers, for a child who plays without the mouse or cannot see the screen.
class keyboard_help_form : public help_window {
    Q_OBJECT
public:
    explicit keyboard_help_form(services& s);
    QLabel* Label3;
    QTextEdit* Text1;
    QPushButton* ok_command;
};

// Shown before the first game of a level with unsolvable problems; its "Play!!!" goes on to that game.
class no_solution_form : public help_window {
    Q_OBJECT
public:
    explicit no_solution_form(services& s);
    QLabel* Label4;
    QLabel* Label1;
    happy_face_image* face;
    QPushButton* play_button;

    void on_play();
};

} // namespace quorvel
