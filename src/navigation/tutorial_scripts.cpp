/*
 * The two tutorials' scripts as tables of rows, each giving a phase, the count in that phase at
 * which the row fires (or at_start), the sound cued with it (none when silent) and the action the
 * window carries out. The warm-up's last two rows also carry the until_solved flag. Within each
 * phase the rows stand in rising count order. The tables live in static storage, so the spans
 * handed out stay valid for the whole run.
 */
#include "navigation/tutorial_scripts.h"

namespace quorvel {

namespace {

// Short names so each row fits on one line. silent is an empty optional, for a row that cues no
// sound.
constexpr auto laser = sound::laserppt;
constexpr auto pop = sound::pop;
constexpr auto type = sound::type;
constexpr auto musica = sound::Musica;
constexpr std::optional<sound> silent;

} // namespace

// Where two rows fire together at the start of step_one or step_two, only one carries a sound and
// the other is silent, so the phase opens with a single cue.
std::span<const puzzle_tutorial_row> puzzle_tutorial_script() {
    using enum puzzle_tutorial_phase;
    using enum puzzle_tutorial_action;
    // Everything but the heading starts hidden.
    static constexpr puzzle_tutorial_row script[] = {
        {opening, at_start, laser, show_heading},
        {opening, 9, laser, show_description},
        {opening, 39, laser, show_continue},

        {sample, at_start, musica, hide_continue},
        {sample, 14, laser, show_sample_label},
        {sample, 29, pop, show_sample_4},
        {sample, 30, pop, show_sample_3},
        {sample, 31, pop, show_sample_5},
        {sample, 32, type, show_sample_equal_sign},
        {sample, 33, pop, show_sample_answer_6},
        {sample, 53, laser, show_solution_label},
        {sample, 68, laser, show_Label4},
        {sample, 104, laser, show_first_step_button},

        {step_one, at_start, musica, hide_first_step_button},
        {step_one, at_start, silent, hide_Label4},
        {step_one, 14, laser, show_step_one_panel},
        {step_one, 15, pop, use_sample_4},
        {step_one, 17, type, show_step_one_minus},
        {step_one, 19, pop, use_sample_3},
        {step_one, 21, type, show_step_one_equal_sign},
        {step_one, 23, pop, show_step_one_answer_1},
        {step_one, 38, laser, show_Label5},
        {step_one, 58, laser, show_second_step_button},

        {step_two, at_start, silent, hide_Label5},
        {step_two, at_start, musica, hide_second_step_button},
        {step_two, 14, laser, show_step_two_panel},
        {step_two, 15, pop, use_sample_5},
        {step_two, 17, type, show_step_two_plus},
        {step_two, 19, pop, use_step_one_answer_1},
        {step_two, 21, type, show_step_two_equal_sign},
        {step_two, 23, pop, show_step_two_answer_6},
        {step_two, 39, laser, show_play_button},
    };
    // A span over static storage. A non-static local array here would leave the span dangling once
    // the function returned.
    return script;
}

std::span<const warmup_tutorial_row> warmup_tutorial_script() {
    using enum warmup_tutorial_phase;
    using enum warmup_tutorial_action;
    // Named so the two rows that use it read as what they mean rather than as a bare true.
    constexpr bool until_solved = true;
    static constexpr warmup_tutorial_row script[] = {
        {opening, at_start, laser, show_heading},
        {opening, 9, laser, show_text},
        {opening, 39, laser, show_continue},

        {sample, at_start, musica, hide_continue},
        {sample, 14, laser, show_sample_label},
        {sample, 29, pop, show_given_5},
        {sample, 31, type, show_plus_sign},
        {sample, 32, type, show_minus_sign},
        {sample, 33, type, show_multiplication_sign},
        {sample, 34, type, show_division_sign},
        {sample, 36, pop, show_given_3},
        {sample, 38, type, show_equal_sign},
        {sample, 40, pop, show_answer_square},
        {sample, 55, laser, show_choices_label},
        {sample, 60, pop, show_choice_2},
        {sample, 61, pop, show_choice_3},
        {sample, 62, pop, show_choice_4},
        {sample, 63, pop, show_choice_5},
        {sample, 64, pop, show_choice_6},
        // The choices may be clicked from count 60: once the sample is solved these two would be stray.
        {sample, 74, laser, show_prompt, until_solved},
        {sample, 154, laser, offer_answer, until_solved},
    };
    return script;
}

} // namespace quorvel
