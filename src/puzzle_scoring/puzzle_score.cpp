#include "puzzle_scoring/puzzle_score.h"

#include "foundation/number_text.h"
#include "foundation/shared_state.h"
#include "puzzle_scoring/time_bonus.h"

namespace quorvel {

game_mode game_mode_of(const game_choice& choice) {
    switch (choice.mode) {
    case play_mode::time_trial:
        return game_mode::time_trial;
    case play_mode::combat:
        return game_mode::combat;
    default:
        return game_mode::ten_problem;
    }
}

game_mode mode_on_screen(const shared_state& state) {
    if (puzzle_size_of(state.game_level) == 5)
        return state.time_trial_mode ? game_mode::time_trial : game_mode::ten_problem;
    switch (state.game_mode) {
    case 2:
        return game_mode::time_trial;
    case 3:
        return game_mode::combat;
    default:
        return game_mode::ten_problem;
    }
}

puzzle_score::puzzle_score(int level, game_mode m) : game_level(level), mode(m) {}

namespace {

std::string score_text(int score) {
    return "Score " + signed_text(score);
}
std::string bonus_text(int bonus) {
    return "Time Bonus " + signed_text(bonus);
}

} // namespace

void puzzle_score::start_problem(double now) {
    problem_start_time = now;
    problem_score = 100;
    score_frozen = false;
    hint_taken = false;
    second_hint_taken = false;
    problem_solved = false;
    problem_running = true;
    if (shows_bonus_and_total()) time_bonus_caption = time_bonus_at_start;
    // The score caption is what a finished problem is worth, so it must belong to this problem from the
    // start, not to the last one until the first tick.
    score_caption = score_text(100 + time_bonus_at(game_level, 0).value_or(0));
}

void puzzle_score::update(double now) {
    if (!live()) return;
    // The four-number screen clears its bonus to a bare 0 first, so once the window closes it shows that 0.
    if (puzzle_size_of(game_level) == 4 && shows_bonus_and_total()) time_bonus_caption = "Time Bonus 0";
    if (score_frozen) return;
    if (hint_taken || second_hint_taken) {
        if (shows_bonus_and_total()) time_bonus_caption = bonus_text(0);
        score_caption = score_text(problem_score);
        return;
    }
    // Once the window is over the bonus is 0, also when the last tick inside it still showed more (a late
    // tick, or one held back while a question was open). The four-number screen keeps the bare 0 it wrote.
    const auto bonus = time_bonus_at(game_level, now - problem_start_time);
    if (shows_bonus_and_total() && (bonus || puzzle_size_of(game_level) != 4))
        time_bonus_caption = bonus_text(bonus.value_or(0));
    score_caption = score_text(100 + bonus.value_or(0));
}

sound_cues puzzle_score::wrong_entry() {
    problem_score = halved(problem_score);
    score_caption = score_text(problem_score);
    score_frozen = true;
    if (shows_bonus_and_total()) time_bonus_caption = "Time Bonus 0";
    return {sound_cue::play(sound::m_error)};
}

sound_cues puzzle_score::hint_opened(hint_kind which) {
    const bool free_hint = which == hint_kind::first && game_level == 1;
    if (which == hint_kind::first)
        hint_taken = true;
    else
        second_hint_taken = true;
    hints_used = true;
    if (!free_hint) problem_score = halved(problem_score);
    // Shown at once (also for the free hint), so a problem finished before the next tick is not counted with
    // the bonus it had before the hint.
    score_caption = score_text(problem_score);
    return {sound_cue::play(sound::Musica)};
}

int puzzle_score::problem_done(double now, int problem_number) {
    // A problem done after the window closed earns no bonus, even when no tick has shown the 0 yet.
    if (live() && !time_bonus_at(game_level, now - problem_start_time)) update(now);
    const int score = number_at_end(score_caption, 3);
    if (puzzle_size_of(game_level) == 5)
        problem_solved = true;
    else
        problem_running = false;
    solving_seconds += whole_seconds(now - problem_start_time);
    game_total += score;
    if (shows_bonus_and_total()) total_caption = "Total Score " + signed_text(game_total);
    if (mode == game_mode::ten_problem && problem_number > 0)
        average_caption = "Average Score" + signed_text(game_total / problem_number);
    else
        average_caption.clear();
    return score;
}

std::optional<std::string> puzzle_score::time_left_caption(double now, int time_trial_seconds) const {
    if (mode != game_mode::time_trial || !live()) return std::nullopt;
    const int left = time_trial_seconds - solving_seconds - whole_seconds(now - problem_start_time);
    return left > 0 ? "Time Left" + signed_text(left) : "Time Left 0";
}

} // namespace quorvel
