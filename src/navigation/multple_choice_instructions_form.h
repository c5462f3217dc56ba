#pragma once

#include <array>
#include <memory>

#include "navigation/tutorial_scripts.h"
#include "navigation/tutorial_window.h"
#include "navigation/warmup_tutorial.h"

namespace quorvel {

// The warm-up tutorial: 5 and 3 with the four signs between them and five purple choices. The intermediate
// version asks for 15, the advanced one for 2, 8 and 15. "Play!!!" and "Skip" lead to the warm-up it shows.
class multple_choice_instructions_form : public tutorial_window {
    Q_OBJECT
public:
    explicit multple_choice_instructions_form(services& s);
    ~multple_choice_instructions_form() override;

    QLabel* instructions_label;
    QLabel* instructions_for_player;
    QPushButton* continue_button;
    QLabel* sample_problem_label;
    // Squares 0 and 1 hold the given numbers 5 and 3, squares 2 to 6 the choices.
    std::array<std::unique_ptr<tutorial_square>, 7> puzzle_square;
    std::array<operation_sign*, 4> sign_image; // plus, minus, multiplication, division
    equal_sign_picture* equal_sign_image;
    std::unique_ptr<tutorial_square> answer_square;
    QLabel* choices_label;
    std::array<panel_picture*, solution_count> yellow_cover; // behind "2", "8" and "15"
    std::array<red_cross_picture*, choice_count> Big_red_X;  // over squares 2 to 6
    QLabel* solution_label;                                  // the prompt
    QLabel* error_label;
    QLabel* notice_label;
    QPushButton* show_answer_button;
    QPushButton* second_ok_button;
    QPushButton* play_button;
    correct_picture* correct_image;
    QTimer* Timer1;

    void on_timer1();
    void on_continue();
    void on_choice(int square);
    void on_not_a_choice(); // a sign image or a given number
    void on_show_answer();
    void on_ok();
    // "Play!!!" and "Skip" do the same.
    void on_play();

    const warmup_sample& sample() const { return sample_; }

private:
    void build_sample();
    void carry_out(const warmup_tutorial_row& row);
    void take(const warmup_sample::response& response);
    void render();

    warmup_sample sample_;
    script_player<warmup_tutorial_phase, warmup_tutorial_action> script_;
};

} // namespace quorvel
