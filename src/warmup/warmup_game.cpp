#include "warmup/warmup_game.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "foundation/sentence.h"
#include "foundation/services.h"
#include "foundation/time_trial_suggestion.h"
#include "foundation/translation.h"
#include "puzzle_scoring/time_bonus.h"

namespace quorvel {

namespace {

// TRANSLATORS: a problem's worth; %1 is the score with a blank before it.
std::string score_caption(int score) {
    return sentence(translate("Score %1"), {signed_text(score)});
}

} // namespace

namespace {

constexpr std::size_t index_of(step_operation op) {
    return static_cast<std::size_t>(op) - 1;
}

constexpr std::array operations{step_operation::plus, step_operation::minus, step_operation::times,
                                step_operation::divides};

// The bonus runs from 27 down to 0 over a problem's first 22 seconds.
constexpr double bonus_window_seconds = 22;
constexpr double bonus_per_second = 1.25;

constexpr int hint_never = 1000; // "No Hint"

} // namespace

warmup_game::warmup_game(shared_state& state)
    : kind_(warmup_kind_of(state.game_level)), suggest_time_trial_(time_trial_suggestion_due(state)) {
    state.time_trial_seconds = warmup_time_trial_seconds;
    choice_ = game_choice_from(state, false);

    // TRANSLATORS: the warm-up's window title: %1 the game ("Intermediate Multiple Choice Warm-up Game"), %2
    // the player's first name.
    view_.window_title = sentence(translate("Quorvel / %1 / %2 Playing"),
                                  {translate(kind_.title_part.data()), state.player_first_name});
    // TRANSLATORS: the warm-up's level (1 to 3); %1 is the number with a blank before it.
    view_.game_level_label = sentence(translate("Level %1"), {signed_text(kind_.level_number)});
    // TRANSLATORS: at the warm-up game's end; %1 is the player's first name.
    view_.well_done = sentence(translate("Well Done, %1!!!"), {state.player_first_name});
}

void warmup_game::set_instruction(std::string text, instruction_style style) {
    view_.instruction = std::move(text);
    view_.style = style;
    view_.instruction_shown = true;
}

void warmup_game::say_after_click(std::string text, instruction_style style, double now) {
    set_instruction(std::move(text), style);
    click_message_until_ = now + click_message_seconds;
}

// ---- a new problem ----

warmup_game::start_result warmup_game::click_start(double now, random_source& random) {
    start_result result;
    if (!view_.start_shown) return result;
    // The last problem's chalk board, sounds and squares go.
    view_.chalk_rows = {};
    found_operations_ = {};
    found_count_ = 0;
    result.sounds.push_back(sound_cue::play(sound::Musica));
    view_.square_shown = {};
    view_.red_cross = {};
    view_.answer_shown = false;
    click_message_until_ = 0;

    ++problem_count_;
    if (problem_count_ == 1 && choice_.time_trial()) view_.problem_number_label.clear();
    view_.choices_clickable = false;
    view_.correct_shown = false;
    if (!choice_.time_trial())
        // TRANSLATORS: %1 is the problem's number (1 to 10) with a blank before it.
        view_.problem_number_label = sentence(translate("Problem %1 of 10"), {signed_text(problem_count_)});
    view_.problem_number_shown = true;
    view_.start_shown = false;

    view_.time_bonus = translate("Time Bonus 25");
    // Shown from the start, so that a problem whose first tick comes late never shows the last one's score.
    view_.score_label = score_caption(100);
    problem_start_time_ = now;
    set_instruction(translate(kind_.instruction.data()), instruction_style::guidance);
    view_.busy = true;
    problem_score_ = 100;
    time_bonus_points_ = 0;
    problem_unsolved_ = true;
    wrong_answer_given_ = false;

    random.reseed_from_clock();
    problem_ = draw_warmup_problem(choice_.game_level, random);
    view_.square_value[0] = problem_.first;
    view_.square_value[1] = problem_.second;
    for (int i = 0; i < choice_count; ++i)
        view_.square_value[static_cast<std::size_t>(first_choice_square + i)] =
            problem_.choices[static_cast<std::size_t>(i)];
    view_.square_shown.fill(true);
    show_signs_for_kind();

    result.sounds.push_back(sound_cue::play_always(sound::laserppt));
    problem_open_ = true;
    problem_start_time_ = now;
    view_.chalk_board_shown = false;

    // The click after the last problem sets one up like any other, then the game is over.
    if (choice_.time_trial() ? time_used_ >= choice_.time_trial_seconds : problem_count_ >= 11) {
        if (choice_.time_trial()) view_.problem_number_label = translate("Time Left 0");
        result.game_over = true;
    }
    return result;
}

void warmup_game::show_signs_for_kind() {
    // Basic games show their own sign alone at the centre; the others all four in the grid.
    for (const step_operation op : operations) {
        sign_state& sign = view_.signs[index_of(op)];
        sign.centred = basic();
        sign.shown = !basic() || kind_.basic_operation == op;
    }
}

void warmup_game::centre_sign(step_operation op, bool make_visible) {
    // A basic game never shows another operation's sign, though the value could be read as one (2 + 2 is also
    // 2 x 2): its own sign stays.
    if (basic()) op = *kind_.basic_operation;
    for (const step_operation other : operations) {
        sign_state& sign = view_.signs[index_of(other)];
        if (other == op) {
            sign.centred = true;
            if (make_visible || basic()) sign.shown = true;
        } else {
            sign.shown = false;
        }
    }
}

// ---- clicks ----

sound_cues warmup_game::click_square(int square, bool sound_on, random_source& random, double now) {
    sound_cues sounds;
    if (square < 0 || square >= warmup_squares || !view_.square_shown[static_cast<std::size_t>(square)])
        return sounds;
    // A click ends what the last one said; a wrong choice says nothing, and the instruction comes back.
    click_message_until_ = 0;
    const bool given = square < first_choice_square;
    if (given || !view_.choices_clickable) {
        sounds.push_back(sound_cue::beep());
        say_after_click(translate(given ? not_a_given_number_text : wait_for_choices_text),
                        instruction_style::warning, now);
        return sounds;
    }
    sounds.push_back(sound_cue::play(sound::Musica));
    sign_restore_pending_ = false;
    sign_restore_ticks_ = 0;

    const int value = view_.square_value[static_cast<std::size_t>(square)];
    if (!kind_.advanced()) {
        if (value == problem_.correct_answer)
            right_answer(sounds, now);
        else
            wrong_answer(square, sounds);
    } else if (problem_.is_result(value)) {
        advanced_find(square, sound_on, random, sounds, now);
    } else {
        wrong_answer(square, sounds);
    }
    return sounds;
}

sound_cues warmup_game::click_sign(double now) {
    const instruction_style style = view_.style;
    say_after_click(translate(not_a_sign_text), style, now);
    return {sound_cue::beep_always()};
}

void warmup_game::wrong_answer(int square, sound_cues& sounds) {
    problem_score_ = halved(problem_score_);
    time_bonus_points_ = 0;
    view_.time_bonus = translate("Time Bonus 0");
    view_.score_label = score_caption(problem_score_);
    wrong_answer_given_ = true;
    problem_unsolved_ = true;
    sounds.push_back(sound_cue::play(sound::m_error));
    view_.red_cross[static_cast<std::size_t>(square)] = true;
}

void warmup_game::hide_choices() {
    for (int i = first_choice_square; i < warmup_squares; ++i) {
        view_.square_shown[static_cast<std::size_t>(i)] = false;
        view_.red_cross[static_cast<std::size_t>(i)] = false;
    }
}

void warmup_game::right_answer(sound_cues& sounds, double now) {
    view_.total_shown = true;
    problem_unsolved_ = false;
    view_.correct_shown = true;
    say_after_click(translate(next_problem_text), instruction_style::guidance, now);
    hide_choices();
    answer_operation_ = identify_operation(problem_.correct_answer, problem_.first, problem_.second);
    if (answer_operation_) centre_sign(*answer_operation_, false);
    sounds.push_back(sound_cue::play(sound::tada));
}

void warmup_game::advanced_find(int square, bool sound_on, random_source& random, sound_cues& sounds,
                                double now) {
    const int value = view_.square_value[static_cast<std::size_t>(square)];
    view_.total_shown = true;
    ++found_count_;
    say_after_click(translate(another_solution_text), instruction_style::guidance, now);
    view_.square_shown[static_cast<std::size_t>(square)] = false;
    view_.red_cross[static_cast<std::size_t>(square)] = false;
    if (found_count_ == 1) view_.chalk_board_shown = true;

    answer_operation_ = identify_operation(value, problem_.first, problem_.second);
    const step_operation op = answer_operation_.value_or(step_operation::plus);
    const int row = std::min(found_count_, 4) - 1;
    view_.chalk_rows[static_cast<std::size_t>(row)] = {true, problem_.first, op, problem_.second, value};
    if (found_count_ < problem_.correct_answer_count) sounds.push_back(sound_cue::play(sound::tada));
    centre_sign(op, true);
    // n x 1 is also n / 1: the last row shows the division, which counts as found.
    if (op == step_operation::times && problem_.second == 1) {
        view_.chalk_rows[3] = {true, problem_.first, step_operation::divides, 1, value};
        found_operations_[index_of(step_operation::divides)] = true;
    }
    found_operations_[index_of(op)] = true;

    if (found_count_ < problem_.correct_answer_count) {
        sign_restore_pending_ = true;
        return;
    }
    problem_unsolved_ = false;
    view_.correct_shown = true;
    if (sound_on) sounds.push_back(sound_cue::play(praise_sound(random)));
    say_after_click(translate(next_problem_text), instruction_style::guidance, now);
    hide_choices();
}

// ---- the timers ----

warmup_game::tick_result warmup_game::tick1(double now, int hint_delay_seconds) {
    tick_result result;
    if (!problem_open_) return result;
    view_.choices_clickable = true;
    if (now >= click_message_until_)
        set_instruction(translate(kind_.instruction.data()), instruction_style::guidance);
    view_.busy = false;
    view_.score_shown = true;
    view_.time_bonus_shown = true;

    const double elapsed = now - problem_start_time_;
    const int seconds = whole_seconds(elapsed);
    if (!kind_.advanced() && hint_delay_seconds != hint_never && seconds == hint_delay_seconds) {
        answer_operation_ = identify_operation(problem_.correct_answer, problem_.first, problem_.second);
        if (answer_operation_) centre_sign(*answer_operation_, false);
        if (!basic()) result.sounds.push_back(sound_cue::beep());
    }

    if (choice_.time_trial()) {
        const int left = choice_.time_trial_seconds - time_used_ - seconds;
        // TRANSLATORS: seconds left in a time trial; %1 is the number with a blank before it.
        view_.problem_number_label = sentence(translate("Time Left%1"), {signed_text(std::max(left, 0))});
    }

    if (!wrong_answer_given_) {
        // Once the window has closed the bonus is 0, whenever the last tick came.
        time_bonus_points_ = elapsed < bonus_window_seconds
                                 ? round_half_even(bonus_per_second * (bonus_window_seconds - elapsed))
                                 : 0;
        // TRANSLATORS: %1 is the bonus with a blank before it.
        view_.time_bonus = sentence(translate("Time Bonus %1"), {signed_text(time_bonus_points_)});
        view_.score_label = score_caption(100 + time_bonus_points_);
    }

    if (!problem_unsolved_) close_problem(now, result);
    return result;
}

void warmup_game::close_problem(double now, tick_result& result) {
    problem_open_ = false;
    // Every problem counts at least a second, so a time trial always ends.
    time_used_ += std::max(1, whole_seconds(now - problem_start_time_));
    game_total_ += problem_score_ + time_bonus_points_;
    // TRANSLATORS: %1 is the score with a blank (or a minus sign) before it.
    view_.total_game_score_label = sentence(translate("Total Score %1"), {signed_text(game_total_)});

    view_.start_small = true;
    view_.start_shown = true;
    if (!kind_.advanced()) {
        view_.answer_shown = true;
        view_.answer_value = problem_.correct_answer;
    }
    const bool goes_on = choice_.time_trial() ? time_used_ < choice_.time_trial_seconds : problem_count_ < 10;
    if (goes_on) {
        view_.start_caption = translate("Next Problem");
        return;
    }
    view_.start_caption = translate("show scores");
    set_instruction(translate(show_scores_text), instruction_style::guidance);
    if (!kind_.advanced()) view_.chalk_board_shown = true;
    view_.game_over_shown = true;
    game_over_ticks_ = 0;
    result.record_score = game_total_;
}

sound_cues warmup_game::tick2() {
    sound_cues sounds;
    if (view_.start_shown) {
        ++start_blink_ticks_;
        if (start_blink_ticks_ % 8 == 0) view_.start_yellow = false;
        if (start_blink_ticks_ % 8 == 5) view_.start_yellow = true;
    }
    if (sign_restore_pending_ && ++sign_restore_ticks_ == 30) {
        for (const step_operation op : operations) {
            sign_state& sign = view_.signs[index_of(op)];
            sign.centred = false;
            if (op == answer_operation_)
                sign.shown = false;
            else if (!found_operations_[index_of(op)])
                sign.shown = true;
        }
        sign_restore_pending_ = false;
    }
    if (view_.game_over_shown && game_over_ticks_ < 80) {
        ++game_over_ticks_;
        if (game_over_ticks_ == 10) sounds.push_back(sound_cue::play(sound::cheer));
        if (game_over_ticks_ == 80) {
            if (kind_.advanced())
                view_.game_over_shown = false;
            else if (!basic())
                view_.chalk_board_shown = false;
        }
    }
    return sounds;
}

} // namespace quorvel
