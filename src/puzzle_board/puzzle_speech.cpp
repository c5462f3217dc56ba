/*
 * Turns snapshots of what the puzzle shows into sentences for a screen reader. puzzle_news
 * compares an earlier puzzle_sight with a later one and returns sentences only for what appeared
 * or changed, so a caller that keeps the last snapshot it passed gets each change once. The
 * reading functions build one-line labels for a step row and for pickable numbers. All text goes
 * through sentence templates whose %n places are filled with plain_text numbers.
 */
#include "puzzle_board/puzzle_speech.h"

#include <algorithm>
#include <array>

#include "foundation/number_text.h"
#include "foundation/sentence.h"

namespace quorvel {

namespace {

// Whole sentences per count, so a translation can phrase each list as its language does.
std::string numbers_sentence(const std::vector<int>& n) {
    std::vector<std::string> v;
    for (const int x : n)
        v.push_back(plain_text(x));
    // Any count other than 3, 4 or 5 yields an empty string.
    switch (n.size()) {
    case 3:
        return sentence("Your numbers are %1, %2 and %3.", v);
    case 4:
        return sentence("Your numbers are %1, %2, %3 and %4.", v);
    case 5:
        return sentence("Your numbers are %1, %2, %3, %4 and %5.", v);
    default:
        return {};
    }
}

// The rows' own words: "First Step" to "Fourth Step".
std::string ordinal(int step) {
    static constexpr std::array<std::string_view, 4> words{"First", "Second", "Third", "Fourth"};
    // Step 1 maps to index 0; a step outside 1 to 4 makes at() throw std::out_of_range.
    return std::string(words.at(static_cast<std::size_t>(step - 1)));
}

std::string_view availability(bool available) {
    return available ? "available" : "in use";
}

} // namespace

std::vector<std::string> puzzle_news(const puzzle_sight& before, const puzzle_sight& now) {
    std::vector<std::string> news;
    // A changed problem number with no numbers yet is not treated as new, so the target and
    // numbers are read only once the numbers show.
    const bool new_problem = now.problem != before.problem && !now.numbers.empty();
    if (new_problem) {
        news.push_back(sentence("Make %1.", {plain_text(now.target)}));
        news.push_back(numbers_sentence(now.numbers));
    }
    for (std::size_t i = 0; i < now.steps.size(); ++i) {
        const puzzle_sight::step& s = now.steps[i];
        // On a new problem, and for steps past the old list, each step is compared with an empty
        // step, so a step that is already done is read again.
        const puzzle_sight::step was =
            new_problem || i >= before.steps.size() ? puzzle_sight::step{} : before.steps[i];
        // A step is read once, when it turns done, and only if it has an operation to speak.
        if (s.done && s.operation && !was.done)
            news.push_back(
                sentence("Step %1: %2 %3 %4 equals %5.",
                         {std::to_string(i + 1), plain_text(s.first), std::string(spoken(*s.operation)),
                          plain_text(s.second), plain_text(s.result)}));
        // The wrong-step text is read each time it changes to a new non-empty text.
        if (!s.wrong.empty() && s.wrong != was.wrong) news.push_back(s.wrong);
    }
    if (now.correct && !before.correct) news.push_back("Correct!");
    // A new problem repeats the prompt even when its text is unchanged.
    if (!now.prompt.empty() && (now.prompt != before.prompt || new_problem)) news.push_back(now.prompt);
    // On a new problem every call is read; otherwise only the calls that were absent before.
    for (const std::string& call : now.calls)
        if (new_problem || std::find(before.calls.begin(), before.calls.end(), call) == before.calls.end())
            news.push_back(call);
    // Points are told as they change, not as the first problem shows them at nought.
    if (before.points.size() == now.points.size())
        for (std::size_t i = 0; i < now.points.size(); ++i)
            if (now.points[i] != before.points[i]) news.push_back(now.points[i]);
    if (!now.hint.empty() && now.hint != before.hint) news.push_back(now.hint);
    if (!now.second_hint.empty() && now.second_hint != before.second_hint) news.push_back(now.second_hint);
    if (now.game_over && !before.game_over) news.push_back("Game over.");
    return news;
}

std::string step_row_reading(int step, const step_row_parts& row) {
    const std::string name = ordinal(step);
    // The reading stops at the first missing part, so a result with no second number is never
    // read.
    if (!row.first) return sentence("%1 step", {name});
    const std::string first = plain_text(*row.first);
    if (!row.operation) return sentence("%1 step: %2", {name, first});
    const std::string operation(spoken(*row.operation));
    if (!row.second) return sentence("%1 step: %2 %3", {name, first, operation});
    const std::string second = plain_text(*row.second);
    if (!row.result) return sentence("%1 step: %2 %3 %4", {name, first, operation, second});
    return sentence("%1 step: %2 %3 %4 equals %5", {name, first, operation, second, plain_text(*row.result)});
}

// The availability word is "available" or "in use", matching result_reading.
std::string square_reading(std::string_view letter, int value, bool available) {
    return sentence("%1, %2, %3",
                    {std::string(letter), plain_text(value), std::string(availability(available))});
}

std::string result_reading(int step, int value, bool available) {
    return sentence("Result %1, %2, %3",
                    {std::to_string(step), plain_text(value), std::string(availability(available))});
}

} // namespace quorvel
