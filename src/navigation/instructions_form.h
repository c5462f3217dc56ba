#pragma once

#include <array>
#include <memory>

#include "navigation/tutorial_scripts.h"
#include "navigation/tutorial_window.h"

namespace quorvel {

// One step row of the sample's solution: its panel and caption, two numbers in use, the sign, the equal sign
// and the answer.
struct tutorial_step_row {
    panel_picture* panel;
    QLabel* caption;
    std::unique_ptr<tutorial_square> first, second, answer;
    operation_sign* sign;
    equal_sign_picture* equal_sign;
};

// The puzzle tutorial: 4, 3 and 5 make 6, built piece by piece from its script, first step 4 - 3 = 1, then
// 5 + 1 = 6. "Play!!!" and "Skip" lead to three-number level 1.
class instructions_form : public tutorial_window {
    Q_OBJECT
public:
    explicit instructions_form(services& s);
    ~instructions_form() override;

    QLabel* instructions_label;
    QLabel* instructions_description;
    QPushButton* continue_button;
    QLabel* sample_problem_label;
    std::array<std::unique_ptr<tutorial_square>, 3> sample_square; // 4, 3, 5
    equal_sign_picture* sample_equal_sign;
    std::unique_ptr<tutorial_square> sample_answer_square; // 6
    QLabel* solution_heading_label;
    QLabel* Label4;
    QPushButton* first_step_button;
    tutorial_step_row step_one, step_two;
    QLabel* Label5;
    QPushButton* second_step_button;
    // From the sample's 4 and 3 to step one, from the sample's 5 and step one's answer to step two.
    std::array<dotted_line*, 4> dotted_line_to;
    QPushButton* play_button;
    QTimer* Timer2;

    void on_timer2();
    void on_continue();
    void on_first_step();
    void on_second_step();
    // "Play!!!" and "Skip" do the same.
    void on_play();

private:
    void build_sample();
    tutorial_step_row build_row(const char* prefix, const QString& caption, int top, rgb colour,
                                step_operation sign, const QString& first, const QString& second,
                                const QString& answer);
    void start(puzzle_tutorial_phase phase);
    void carry_out(const puzzle_tutorial_row& row);
    void show_row(tutorial_step_row& row);

    script_player<puzzle_tutorial_phase, puzzle_tutorial_action> script_;
};

} // namespace quorvel
