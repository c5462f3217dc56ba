#pragma once

#include <span>

#include "navigation/script_player.h"

namespace quorvel {

// ---- the puzzle tutorial (instructions_form): 4, 3 and 5 make 6 ----

enum class puzzle_tutorial_phase {
    opening,  // the window opens
    sample,   // "Continue"
    step_one, // "Show Me The First Step"
    step_two, // "Show Me The Second Step"
};

enum class puzzle_tutorial_action {
    show_heading,
    show_description,
    show_continue,
    hide_continue,
    show_sample_label, // "Sample Problem"
    show_sample_4,
    show_sample_3,
    show_sample_5,
    show_sample_equal_sign,
    show_sample_answer_6,
    show_solution_label, // "Solution"
    show_Label4,
    show_first_step_button,
    hide_first_step_button,
    hide_Label4,
    show_step_one_panel, // the panel and "STEP ONE"
    use_sample_4,        // step one's "4"; the sample's 4 in use, in red; its dotted line
    show_step_one_minus,
    use_sample_3, // step one's "3"; the sample's 3 in use, in red; its dotted line
    show_step_one_equal_sign,
    show_step_one_answer_1,
    show_Label5,
    show_second_step_button, // with the keyboard focus
    hide_Label5,
    hide_second_step_button,
    show_step_two_panel, // the panel and "STEP TWO"
    use_sample_5,        // step two's "5"; the sample's 5 in use, in magenta; its dotted line
    show_step_two_plus,
    use_step_one_answer_1, // step two's "1"; step one's answer in use, in magenta; its dotted line
    show_step_two_equal_sign,
    show_step_two_answer_6,
    show_play_button, // with the keyboard focus
};

using puzzle_tutorial_row = script_row<puzzle_tutorial_phase, puzzle_tutorial_action>;
std::span<const puzzle_tutorial_row> puzzle_tutorial_script();

// ---- the warm-up tutorial (multple_choice_instructions_form): 5 and 3 ----

enum class warmup_tutorial_phase {
    opening, // the window opens
    sample,  // "Continue"
};

enum class warmup_tutorial_action {
    show_heading,
    show_text,
    show_continue,
    hide_continue,
    show_sample_label, // "Sample Problem"
    show_given_5,
    show_plus_sign,
    show_minus_sign,
    show_multiplication_sign,
    show_division_sign,
    show_given_3,
    show_equal_sign,
    show_answer_square, // "?"
    show_choices_label, // "Possible Solutions to Choose From"
    show_choice_2,
    show_choice_3,
    show_choice_4,
    show_choice_5,
    show_choice_6,
    show_prompt,  // the version's question
    offer_answer, // the prompt reads "Solution"; "Show me the answer."
};

using warmup_tutorial_row = script_row<warmup_tutorial_phase, warmup_tutorial_action>;
std::span<const warmup_tutorial_row> warmup_tutorial_script();

// The count an advanced sample's counter goes back to after a correct choice while another is unfound, so
// the answer button comes back a while later and the question is not asked again.
inline constexpr int sample_counter_after_a_find = 76;

} // namespace quorvel
