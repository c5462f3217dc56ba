#pragma once

#include <QLabel>
#include <QTimer>
#include <array>
#include <memory>

#include "puzzle_board/board_pictures.h"
#include "ui/game_window.h"
#include "ui/pictures.h"
#include "warmup/warmup_game.h"
#include "warmup/warmup_pictures.h"

namespace quorvel {

class announcer;
class game_menu_bar;

// The digits of a choice square: as large as the 46-pixel squares allow, smaller for three digits.
QFont choice_digits_font(int digits);

// The warm-up screen: two given numbers and five purple choices, for the basic, intermediate and advanced
// games. It shows the warm-up rules' state after every click and tick and forwards the clicks; the rules
// themselves live in warmup_game.
class Multiple_Choice_form : public game_window {
    Q_OBJECT
public:
    explicit Multiple_Choice_form(services& s);
    ~Multiple_Choice_form() override;

    // ---- controls, named as the game names them ----
    std::array<frame_picture*, warmup_squares> puzzle_square_background{};
    std::array<QLabel*, warmup_squares> puzzle_square{};        // puzzle_square_0 ... puzzle_square_6
    std::array<red_cross_picture*, warmup_squares> Big_red_X{}; // for the choices, 2 to 6
    outline_mark* puzzle_square_yellow;
    equal_sign_picture* equal_sign_image;
    frame_picture* answer_square_background;
    QLabel* answer_square;
    std::array<operation_sign*, 4> sign_image{}; // plus, minus, multiplication, division
    operation_sign* plus_sign_image;
    operation_sign* minus_sign_image;
    operation_sign* multiplication_sign_image;
    operation_sign* division_sign_image;
    QLabel* instruction_label;
    correct_picture* correct_image;

    chalk_board_picture* chalk_board;
    QLabel* solutions_label;
    std::array<QLabel*, 4> first_chalk_board_number{};
    std::array<QLabel*, 4> chalk_board_operation{};
    std::array<QLabel*, 4> second_chalk_board_number{};
    std::array<QLabel*, 4> chalk_board_equal_sign{};
    std::array<QLabel*, 4> chalk_board_answer{};
    QWidget* advanced_game_over;
    QLabel* advanced_well_done_label;
    happy_face_image* happy_face;
    QLabel* advanced_game_over_label;

    status_bar_picture* status_bar_image;
    QLabel* game_level_label;
    QLabel* Problem_number_label;
    QLabel* time_bonus;
    QLabel* score_label;
    QLabel* total_game_score_label;

    panel_picture* start_background_panel;
    round_button_image* start_image;
    dark_disc* start_dark;
    QLabel* start_label;

    QTimer* Timer1; // problem bookkeeping, every 70 ms
    QTimer* Timer2; // blinking, the signs' return, the game-over panel, every 100 ms
    announcer* spoken_notice;
    game_menu_bar* menu_bar;

    // ---- what the controls do; the mouse reaches them through the controls ----
    void on_start();
    void on_square(int square);
    void on_sign();
    // A quick key, wherever the focus is: A to E press the choices in reading order, N says them with their
    // letters. True when the key is one of the screen's.
    bool on_quick_key(int key);
    void on_timer1();
    void on_timer2();

    const warmup_game& game() const { return *game_; }
    std::optional<int> level_played() const override { return game_->choice().game_level; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_squares(QWidget* body);
    void build_chalk_board(QWidget* body);
    void build_status_bar(QWidget* body);
    void build_start_button(QWidget* body);
    void set_menu_marks();
    void describe_for_assistive_tools();

    void play(const sound_cues& cues);
    void write_score_record(int score);
    void render();
    void render_chalk_board();
    void tell_news();

    std::unique_ptr<warmup_game> game_;
    // What the screen reader has been told of.
    warmup_view told_;
    int told_problem_ = 0;
    QWidget* body_ = nullptr;
};

} // namespace quorvel
