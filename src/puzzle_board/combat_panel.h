#pragma once

#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <functional>

#include "puzzle_board/puzzle_variant.h"
#include "puzzle_scoring/combat_match.h"

namespace quorvel {

// The green frame around a player who is still in the race for the problem. Clicks pass through it.
class border_shape : public QWidget {
public:
    explicit border_shape(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// The two players' panels of a combat game beside the board, and "Skip Problem". Each panel has the player's
// name and points, yellow on black (dark grey on light grey while the player is out), the buzz instruction
// and the frame.
class combat_panel : public QObject {
public:
    combat_panel(QWidget* body, const puzzle_variant& variant, std::function<void()> on_skip,
                 std::function<void()> on_label_click);

    // Shows the match as it stands; everything hidden when `shown` is false.
    void render(const combat_match& match, bool shown);

    QLabel* p_player_label;
    QLabel* q_player_label;
    QLabel* p_player_score_label;
    QLabel* q_player_score_label;
    QLabel* p_combat_instructions_label;
    QLabel* q_combat_instructions_label;
    border_shape* p_player_border_shape;
    border_shape* q_player_border_shape;
    QPushButton* skip_problem_command;
    QLabel* skip_problem_key_label; // "(K)": the key that presses the button

private:
    struct controls {
        QLabel* name;
        QLabel* score;
        QLabel* instructions;
        border_shape* frame;
    };
    controls of(combat_player who) const;

    puzzle_variant variant_;
};

// Hands a window's typed keys to the screen before any of its controls sees them, while `capturing` says so.
// A key the screen takes goes no further.
class key_preview : public QObject {
public:
    key_preview(QWidget* window, std::function<bool()> capturing, std::function<bool(char)> typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    std::function<bool()> capturing_;
    std::function<bool(char)> typed_;
};

} // namespace quorvel
