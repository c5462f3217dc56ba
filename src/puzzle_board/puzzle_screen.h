#pragma once

#include <QLabel>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

#include "foundation/game_choice.h"
#include "puzzle_board/board_model.h"
#include "puzzle_board/board_pictures.h"
#include "puzzle_board/puzzle_speech.h"
#include "puzzle_generation/choose_problem.h"
#include "puzzle_scoring/combat_match.h"
#include "puzzle_scoring/game_end.h"
#include "puzzle_scoring/puzzle_score.h"
#include "ui/game_window.h"

namespace quorvel {

class announcer;
class combat_panel;
class game_menu_bar;

// The controls of one step row, each named as the game names it (first_step_first_label, ...). The operation
// buttons and the wrong-step mark exist on the rows the player enters; the answer's cover and pressed mark on
// the rows whose answer may be picked later.
struct step_row_controls {
    QLabel* caption = nullptr;
    QLabel* caption_shadow = nullptr;
    panel_picture* panel = nullptr;
    std::array<frame_picture*, 2> slot_frame{};
    std::array<QLabel*, 2> slot{};
    std::array<hatch_cover*, 2> slot_hatching{};
    std::array<QWidget*, 2> slot_guard{};
    std::array<operation_sign*, 4> operation_image{}; // plus, minus, times, divides
    equal_sign_picture* equal_sign = nullptr;
    frame_picture* answer_frame = nullptr;
    QLabel* answer = nullptr;
    hatch_cover* answer_cover = nullptr;
    outline_mark* answer_yellow = nullptr;
    std::array<operation_sign*, 4> operation_button{};
    QLabel* error_label = nullptr;
    round_button_image* error_image = nullptr;
    dark_disc* error_dark = nullptr;
};

// One screen class for the three puzzle sizes (threeDM, threeD4, threeDS), built from the variant that holds
// every difference between them. It renders the board model, the scoring and the end of the game after every
// click and tick; the rules themselves live in the core.
class puzzle_screen : public game_window {
    Q_OBJECT
public:
    puzzle_screen(services& s, puzzle_variant variant);
    ~puzzle_screen() override;

    // ---- controls ----
    std::vector<frame_picture*> puzzle_square_background;
    std::vector<QLabel*> puzzle_square; // puzzle_square_0 ...
    std::vector<hatch_cover*> puzzle_square_cover;
    std::vector<QLabel*> letter_label;
    outline_mark* puzzle_square_yellow;
    equal_sign_picture* equal_sign_blue_image;
    frame_picture* answer_square_background;
    QLabel* answer_square;
    std::vector<step_row_controls> rows; // step 1 first
    outline_mark* operation_yellow;

    QLabel* instruction_label;

    panel_picture* start_background_panel;
    round_button_image* start_image;
    dark_disc* start_dark;
    QLabel* start_label;
    panel_picture* erase_background_image;
    round_button_image* erase_image;
    dark_disc* erase_dark;
    QLabel* erase_black_label;
    QLabel* ERASE_LABEL;

    round_button_image* SHOW_FIRST_HINT_IMAGE;
    dark_disc* show_first_hint_dark;
    QLabel* SHOW_FIRST_HINT_LABEL;
    QLabel* HINT_LABEL;
    // Four and five numbers only.
    round_button_image* show_second_hint_image = nullptr;
    dark_disc* show_second_hint_dark = nullptr;
    QLabel* show_second_hint_label = nullptr;
    QLabel* second_hint_label = nullptr;

    // Three and four numbers only.
    panel_picture* no_solution_background_shape = nullptr;
    round_button_image* no_solution_image = nullptr;
    dark_disc* no_solution_dark = nullptr;
    QLabel* no_solution_black_label = nullptr;
    QLabel* no_solution_label = nullptr;

    // Five numbers only.
    round_button_image* SHOW_STEPS_3_AND_4_IMAGE = nullptr;
    dark_disc* show_steps_3_dark = nullptr;
    QLabel* SHOW_STEPS_3_AND_4_LABEL = nullptr;

    QLabel* game_level_label;
    QLabel* Problem_number_label;
    QLabel* average_score_label;
    QLabel* time_bonus;
    QLabel* score_label;
    QLabel* total_game_score_label;

    correct_picture* correct_image;
    game_over_picture* GAME_OVER;
    QLabel* advanced_well_done_label;
    QLabel* advanced_game_over_label;
    panel_picture* hint_bonus_screen;
    QLabel* congratulations_label;
    QLabel* bonus_label;
    QLabel* your_score_label;
    QLabel* your_score_number_label;
    QLabel* your_bonus_label;
    QLabel* plus_sign_label;
    QLabel* your_bonus_number_label;
    QLabel* equals_line;
    QLabel* your_new_score_label;
    QLabel* your_new_score_number_label;

    // Three and four numbers only: the players' panels and "Skip Problem" of a combat game.
    combat_panel* combat_controls = nullptr;

    glide_trail* trail;
    QTimer* Timer1; // moves, hint offers, the live score
    QTimer* Timer2; // pictures, time left, the five-number reveal
    announcer* spoken_notice;
    game_menu_bar* menu_bar;

    // ---- what the controls do; the mouse reaches them through the controls, tests may call them directly
    // ----
    void on_start();
    void on_item(int item); // a number square or a step answer
    void on_operation(int step, step_operation operation);
    void on_slot_guard(int step, int slot);
    void on_wrong_mark(int step);
    void on_erase();
    void on_first_hint();
    void on_second_hint();
    void on_no_solution();
    void on_reveal();
    // A key typed while the screen takes the keys first (a combat game between buzzes); true when taken.
    bool on_key(char typed);
    // A quick key, wherever the focus is; true when the key is one of the board's.
    bool on_quick_key(int key);
    void on_skip();
    void on_timer1();
    void on_timer2();

    const puzzle_variant& variant() const { return board_.variant(); }
    // The level, mode and time limit of the game on the screen, taken when it started.
    const game_choice& choice() const { return choice_; }
    std::optional<int> level_played() const override { return choice_.game_level; }
    const board_model& board() const { return board_; }
    const puzzle_score& score() const { return *score_; }
    const puzzle_problem& problem() const { return problem_; }
    const end_pictures& pictures() const { return *pictures_; }
    const combat_match& match() const { return match_; }

private:
    void build_board(QWidget* body);
    void build_row(QWidget* body, int step);
    void build_buttons(QWidget* body);
    void build_status_bar(QWidget* body);
    void build_end_pictures(QWidget* body);
    void describe_for_assistive_tools();

    // The opening of a new game; Play Again runs it again on the same window.
    void begin_game();
    void show_report();
    void set_up_problem();

    void take(const board_result& r);
    void finish_problem(problem_ending how);
    void settle(const combat_turn& turn);
    void write_score_record(int score);
    void play(const sound_cues& cues);
    void play(const std::vector<sound>& sounds);
    bool in_combat() const;

    void render();
    void render_item(int item, QLabel* label, frame_picture* frame, hatch_cover* cover);
    void render_row(int step);
    void render_prompt();
    void render_captions();
    puzzle_sight sight() const;
    void tell_news();
    QWidget* quick_key_control(int key) const;
    QWidget* item_control(int item) const;
    QWidget* where_next() const;
    bool costs_points(const QWidget* control) const;
    void move_focus_on(QWidget* focused_before);

    board_model board_;
    game_choice choice_;
    std::unique_ptr<puzzle_score> score_;
    std::unique_ptr<end_pictures> pictures_;
    combat_match match_;
    puzzle_problem problem_;
    int no_solution_count_ = 0;
    QWidget* body_ = nullptr;
    bool start_shown_ = true;
    int start_font_size_ = 30;
    int prompt_pixels_ = 18;
    // Fitting a caption to its box measures text, so it is done again only when the caption changes.
    QString start_fitted_for_, prompt_fitted_for_;
    // Which hint controls show: the screen keeps these, the hint rules read them.
    bool first_offer_ = false, first_hint_ = false, second_offer_ = false, second_hint_ = false;
    bool problem_shown_ = false; // squares, target and letters: from the first problem on
    int problems_set_up_ = 0;
    puzzle_sight told_; // what the screen reader has been told of
    // Where the next move was at the last render, and whether it showed: the focus goes there when it
    // changes.
    std::pair<QWidget*, bool> next_move_;
};

} // namespace quorvel
