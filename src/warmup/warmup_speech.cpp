/*
 * Turns what the warm-up screen shows into sentences to be read aloud. warmup_news compares two
 * views and their problem counters and returns only what has newly appeared, in screen order. On a
 * new problem it reads everything now shown, whatever the earlier view held. The other three
 * functions read one item on demand. Every number goes through plain_text and is placed into a
 * template by sentence.
 */
#include "warmup/warmup_speech.h"

#include "foundation/number_text.h"
#include "foundation/sentence.h"

namespace quorvel {

std::vector<std::string> warmup_news(const warmup_view& before, int problem_before, const warmup_view& now,
                                     int problem_now) {
    std::vector<std::string> news;
    // A changed counter counts as a new problem only once square 0 is shown, so a problem still
    // being set up produces no news.
    const bool new_problem = problem_now != problem_before && now.square_shown[0];
    if (new_problem) {
        std::vector<std::string> v;
        for (const int value : now.square_value)
            v.push_back(plain_text(value));
        news.push_back(sentence("Your numbers are %1 and %2. The choices are %3, %4, %5, %6 and %7.", v));
    }
    for (int i = first_choice_square; i < warmup_squares; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // On a new problem, every cross now shown is read, because the crosses in `before`
        // belonged to the previous problem.
        if (now.red_cross[k] && (new_problem || !before.red_cross[k]))
            news.push_back(sentence("%1 is crossed out.", {plain_text(now.square_value[k])}));
    }
    if (now.correct_shown && (new_problem || !before.correct_shown)) news.push_back("Correct!");
    for (std::size_t r = 0; r < now.chalk_rows.size(); ++r) {
        const chalk_row& row = now.chalk_rows[r];
        // `before.chalk_rows` is indexed with the positions from `now`, so both views must hold
        // the same number of rows.
        if (row.written && (new_problem || !before.chalk_rows[r].written))
            news.push_back(sentence("%1.", {chalk_sum(row)}));
    }
    // The instruction is read again when its text changes, even while it stays shown.
    if (now.instruction_shown && !now.instruction.empty() &&
        (new_problem || !before.instruction_shown || now.instruction != before.instruction))
        news.push_back(now.instruction);
    // Game over is read only when it first appears, whether or not the problem is new.
    if (now.game_over_shown && !before.game_over_shown) news.push_back("Game over.");
    return news;
}

std::string choice_reading(int square, int value, bool crossed_out) {
    // Choice squares are lettered from 'A' at first_choice_square, so first_choice_square + 2
    // reads as "C".
    const std::string letter(1, static_cast<char>('A' + square - first_choice_square));
    return sentence(crossed_out ? "%1, %2, crossed out" : "%1, %2, choice", {letter, plain_text(value)});
}

std::string chalk_sum(const chalk_row& row) {
    return sentence("%1 %2 %3 equals %4", {plain_text(row.first_number), std::string(spoken(row.operation)),
                                           plain_text(row.second_number), plain_text(row.answer)});
}

std::string choices_with_letters(const warmup_view& view) {
    // While the first choice square is hidden, no problem is showing, so there is nothing to read.
    if (!view.square_shown[first_choice_square]) return {};
    std::vector<std::string> choices;
    for (int i = first_choice_square; i < warmup_squares; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string value = plain_text(view.square_value[k]);
        choices.push_back(view.red_cross[k] ? sentence("%1, crossed out", {value}) : value);
    }
    return sentence("A: %1. B: %2. C: %3. D: %4. E: %5.", choices);
}

} // namespace quorvel
