/*
 * Builds warm-up problems: the level picks a kind, two given numbers are drawn, `combine` gives
 * their four results, and the five choices are built from those results in a way that depends on
 * the kind. It also finds which operation produced a clicked value, and where each chalk-board
 * label goes.
 */
#include "warmup/warmup_problem.h"

#include <algorithm>
#include <utility>

#include "foundation/services.h"
#include "foundation/translation.h"

namespace quorvel {

namespace {

// TRANSLATORS: the warm-ups' window titles and their instructions, over the problem.
constexpr std::string_view all_four_instruction =
    marked("Use addition, subtraction, multiplication, or division  to solve.");

// Indexed by minus the game level, so entry 0 is the advanced game and entries 2 to 5 are the
// basic games.
const std::array<warmup_kind, 6> kinds{{
    {0, marked("Advanced Warm-up Game"), all_four_instruction, std::nullopt, 3},
    {-1, marked("Intermediate Multiple Choice Warm-up Game"), all_four_instruction, std::nullopt, 2},
    {-2, marked("Basic Multiple Choice Warm-up Game - Addition"), marked("Use addition to solve."),
     step_operation::plus, 1},
    {-3, marked("Basic Multiple Choice Warm-up Game - Subtraction"), marked("Use subtraction to solve."),
     step_operation::minus, 1},
    {-4, marked("Basic Multiple Choice Warm-up Game - Multiplication"),
     marked("Use multiplication to solve."), step_operation::times, 1},
    {-5, marked("Basic Multiple Choice Warm-up Game - Division"), marked("Use division to solve."),
     step_operation::divides, 1},
}};

int code_of(step_operation op) {
    return static_cast<int>(op);
}

// Int(n r): 0 to n - 1.
int draw_from_zero(random_source& random, int n) {
    return random.draw(n) - 1;
}

bool contains(const int* begin, const int* end, int value) {
    return std::find(begin, end, value) != end;
}

} // namespace

const warmup_kind& warmup_kind_of(int game_level) {
    // Level -3 gives index 3, subtraction; levels 1 or -6 fall back to index 0, the advanced game.
    const int index = game_level >= 0 || game_level < -5 ? 0 : -game_level;
    return kinds[static_cast<std::size_t>(index)];
}

bool warmup_problem::is_result(int value) const {
    return value != no_result && std::find(results.begin(), results.end(), value) != results.end();
}

// A swap lasts into the retries: drawing 4 then 11 swaps to 11 and 4, which is rejected, and the
// next retry redraws only the second number, with 11 kept as the first.
std::array<int, 2> default_warmup_draw(random_source& random) {
    int first = random.draw(12);
    int second = 0;
    while (true) {
        second = random.draw(12);
        if (first * second > 99) continue;
        if (first < second) std::swap(first, second);
        if (first > 10 && second > 3) continue;
        if (first == 10 && second == 10) continue;
        return {first, second};
    }
}

warmup_problem draw_warmup_problem(int game_level, random_source& random) {
    // The default draw is taken for every kind, so it uses up random draws even when a basic kind
    // then replaces both numbers.
    auto [first, second] = default_warmup_draw(random);
    const warmup_kind& kind = warmup_kind_of(game_level);
    if (kind.basic_operation == step_operation::plus) {
        first = random.draw(10);
        second = random.draw(10);
    } else if (kind.basic_operation == step_operation::minus) {
        first = random.draw(30);
        second = random.draw(30);
    } else if (kind.basic_operation == step_operation::divides) {
        const int a = random.draw(10);
        int b = random.draw(10);
        // The pair is a and a x b, so after the swap the quotient is exact: with a 4 and b 7 the
        // given numbers are 28 and 4, and 28 / 4 = 7.
        if (a == 10 && b == 10) b = 9;
        first = a;
        second = a * b;
    }
    // Keeps first >= second for the addition and subtraction draws too, so the difference is never
    // negative.
    if (first < second) std::swap(first, second);
    return warmup_choices(game_level, first, second, random);
}

warmup_problem warmup_choices(int game_level, int first, int second, random_source& random) {
    const warmup_kind& kind = warmup_kind_of(game_level);
    warmup_problem p;
    p.first = first;
    p.second = second;
    p.results = combine(first, second);
    auto& c = p.choices;

    if (kind.basic()) {
        // Results are indexed by operation code minus one, so this takes the result of the kind's
        // own operation.
        p.correct_answer = p.results[static_cast<std::size_t>(code_of(*kind.basic_operation) - 1)];
        // The five choices run consecutively, with the answer at the drawn position: answer 5 at
        // position 3 gives 3 to 7. If the run would start below zero the answer goes first, so
        // answer 0 gives 0 to 4.
        int position = random.draw(choice_count);
        if (p.correct_answer - position + 1 < 0) position = 1;
        for (int i = 0; i < choice_count; ++i)
            c[static_cast<std::size_t>(i)] = p.correct_answer - position + 1 + i;
        return p;
    }

    const int* results = p.results.data();
    if (!kind.advanced()) {
        // Four wrong choices, none of them a result: three small ones and one up to 99.
        for (int slot = 0; slot < 4; ++slot) {
            int value = 0;
            do {
                value = draw_from_zero(random, slot < 3 ? 11 : 100);
            } while (contains(results, results + 4, value) || contains(c.data(), c.data() + slot, value));
            c[static_cast<std::size_t>(slot)] = value;
        }
        std::array<int, 4> candidates{};
        int n = 0;
        // Only distinct positive results can be the answer: given 6 and 3, the answer is one of 9,
        // 3, 18 and 2.
        for (const int r : p.results)
            if (r > 0 && !contains(candidates.data(), candidates.data() + n, r))
                candidates[static_cast<std::size_t>(n++)] = r;
        p.correct_answer = candidates[static_cast<std::size_t>(random.draw(n) - 1)];
        c[4] = p.correct_answer;
        p.correct_answer_count = 1;
    } else {
        // Every distinct result is a right choice; the rest are drawn from 0 to first x second + 4.
        int n = 0;
        for (std::size_t i = 0; i < p.results.size(); ++i) {
            const int r = p.results[i];
            // Repeated results count once: given 2 and 2, the choices 4, 0 and 1 are right, so
            // correct_answer_count is 3.
            if (r >= 0 && !contains(results, results + i, r)) c[static_cast<std::size_t>(n++)] = r;
        }
        p.correct_answer_count = n;
        for (int slot = n; slot < choice_count; ++slot) {
            int value = 0;
            do {
                value = draw_from_zero(random, first * second + 5);
            } while (contains(results, results + 4, value) || contains(c.data(), c.data() + slot, value));
            c[static_cast<std::size_t>(slot)] = value;
        }
    }
    // After sorting, a right answer can sit on any square, so clicks are checked by value and not
    // by position.
    std::sort(c.begin(), c.end());
    return p;
}

std::optional<step_operation> identify_operation(int value, int first, int second) {
    std::optional<step_operation> found;
    // Comparing as doubles makes the quotient the real one: given 7 and 2, a click on 3 is not a
    // quotient. Given 2 and 2, a click on 4 matches the sum and then the product, so times is
    // returned.
    const double v = value;
    if (v == first + second) found = step_operation::plus;
    if (v == first - second) found = step_operation::minus;
    if (second != 0 && v == static_cast<double>(first) / second) found = step_operation::divides;
    if (v == static_cast<double>(first) * second) found = step_operation::times;
    return found;
}

std::string_view chalk_caption(step_operation operation) {
    switch (operation) {
    case step_operation::plus:
        return "+";
    case step_operation::minus:
        return "-";
    case step_operation::times:
        return "x";
    case step_operation::divides:
        return "/";
    }
    return "";
}

chalk_row_place chalk_row_placement(int row, int first_number, int answer) {
    // Row 3 with first number 12 and answer 9 gives top 130, first number at 370 and answer at
    // 531.
    const int column = row < 2 ? 0 : 317; // the right column stands 317 pixels further right
    chalk_row_place p;
    p.top = row % 2 == 0 ? 89 : 130;
    p.first_number = column + (first_number < 10 ? 69 : 53);
    p.operation = column + 100;
    p.second_number = column + 131;
    p.equal_sign = column + 167;
    p.answer = column + (answer < 10 ? 214 : 198);
    return p;
}

} // namespace quorvel
