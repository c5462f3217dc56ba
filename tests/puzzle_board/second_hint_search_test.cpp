/*
 * Tests second_hint_search, which takes a board's numbers, a first step already made (two square
 * indexes and its result) and a target, and returns the text of a next-step hint or nothing. One
 * test compares worked examples exactly. The other tries every ordered pair of squares and every
 * result the board allows, for targets 1 to 50. It requires a hint exactly when can_make says the
 * remaining values can reach the target. It checks each hint with names_a_step_that_leads_on,
 * which parses the text back and replays it through the local apply.
 */
#include "puzzle_board/second_hint_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "puzzle_board/can_make.h"

namespace quorvel {
namespace {

using quorvel::testing::can_make;

// Applies a hint's sign by the board's rules: minus only when the result stays at zero or above,
// divides only by a nonzero divisor that divides exactly. An unknown sign gives nothing, so a
// malformed hint fails the comparison; apply(7, '/', 2) is empty, apply(8, '/', 2) is 4.
std::optional<int> apply(int a, char op, int b) {
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a >= b ? std::optional(a - b) : std::nullopt;
    case 'X':
        return a * b;
    case '/':
        return b != 0 && a % b == 0 ? std::optional(a / b) : std::nullopt;
    }
    return std::nullopt;
}

// Reads a second hint back and checks that it names a real next step: the letters are values the player has
// not used, the value is what the named operation gives, and the target can still be made after it.
::testing::AssertionResult names_a_step_that_leads_on(const std::string& hint,
                                                      const std::vector<int>& numbers, int x, int y, int r,
                                                      int target) {
    const auto fail = [&](const std::string& why) {
        return ::testing::AssertionFailure() << hint << ": " << why;
    };
    const std::string head = "HINT  ";
    // The text must start with "HINT  " and contain " =  ", and the value is parsed after the last
    // such marker; "HINT  B X A =  10" gives expression "B X A" and value 10.
    const auto equals = hint.rfind(" =  ");
    if (hint.rfind(head, 0) != 0 || equals == std::string::npos) return fail("not a hint");
    const int value = std::stoi(hint.substr(equals + 4));
    std::string expression = hint.substr(head.size(), equals - head.size());

    // Letters name squares by index, A for index 0; the first step's two squares are left out
    // because their values are used up.
    std::map<char, int> untouched;
    for (int i = 0; i < static_cast<int>(numbers.size()); ++i)
        if (i != x && i != y) untouched['A' + i] = numbers[static_cast<std::size_t>(i)];

    // The first step, when named, stands in brackets and must give r by the sign it shows.
    std::optional<int> operand_r;
    // A bracketed first step is taken as exactly seven characters, e.g. "(D X C)": letters at
    // offsets 1 and 5 must be the first step's squares in that order, and the sign sits at 3. It
    // is then replaced by '#', which stands for r.
    const auto open = expression.find('(');
    if (open != std::string::npos) {
        const std::string first = expression.substr(open, 7);
        if (first[1] != 'A' + x || first[5] != 'A' + y) return fail("names another first step");
        if (apply(numbers[static_cast<std::size_t>(x)], first[3], numbers[static_cast<std::size_t>(y)]) != r)
            return fail("the bracket does not give the first step's answer");
        expression.replace(open, 7, "#");
        operand_r = r;
    }
    // What remains must be one operation of five characters, letter, space, sign, space, letter,
    // e.g. "# / A".
    if (expression.size() != 5) return fail("not one operation");
    std::vector<int> left(1, r);
    const auto operand = [&](char c) -> std::optional<int> {
        if (c == '#') return operand_r;
        if (!untouched.contains(c)) return std::nullopt;
        return untouched[c];
    };
    const auto a = operand(expression[0]), b = operand(expression[4]);
    if (!a || !b) return fail("uses a value the player has not got");
    if (apply(*a, expression[2], *b) != value) return fail("the value is not what the operation gives");
    // Values left afterwards are r plus every untouched value whose letter the hint does not use.
    // If the hint used r through '#', that r is dropped. The new value is added last.
    for (const auto& [letter, v] : untouched)
        if (letter != expression[0] && letter != expression[4]) left.push_back(v);
    if (operand_r) left.erase(left.begin());
    left.push_back(value);
    if (!can_make(left, target)) return fail("the target cannot be made after it");
    return ::testing::AssertionSuccess();
}

TEST(second_hint_search, gives_the_worked_examples) {
    struct row {
        std::vector<int> numbers;
        first_step_made step;
        int target;
        std::optional<std::string> want;
    };
    // Each row gives numbers, the first step {x, y, r}, the target and the expected hint, or
    // nullopt when none exists. In the first row, D X C is 6 x 4 = 24, 24 / 2 = 12 and 3 x 12 =
    // 36. In the second, 9 - 7 = 2 is not named, and B X A = 5 x 2 = 10 leaves 2 and 10, whose
    // product is 20.
    for (const auto& [numbers, step, target, want] : {
             row{{2, 3, 4, 6}, {3, 2, 24}, 36, "HINT  (D X C) / A =  12"},
             row{{2, 5, 7, 9}, {3, 2, 2}, 20, "HINT  B X A =  10"},
             row{{3, 5, 6, 8}, {3, 2, 2}, 24, std::nullopt},
             // 4 - 2 and 4 / 2 both give 2, and the later test names the step; 2 is below 9, so 9 comes
             // first.
             row{{2, 4, 5, 9}, {1, 0, 2}, 35, "HINT  D - (B / A) =  7"},
             // 9 x 8 = 72 would do, but a solution whose values stay small is looked for first.
             row{{1, 2, 8, 9}, {1, 0, 3}, 24, "HINT  D / (B + A) =  3"},
             row{{1, 2, 3, 4, 5}, {4, 3, 20}, 20, "HINT  (E X D) + A =  21"},
             row{{1, 2, 3, 4, 5}, {4, 3, 1}, 20, std::nullopt},
         }) {
        EXPECT_EQ(second_hint_search(numbers, step, target), want)
            << numbers.size() << " numbers, target " << target;
    }
}

TEST(second_hint_search,
     accepts_exactly_the_first_steps_that_can_still_make_the_target_and_names_a_next_step) {
    for (const std::vector<int>& numbers : std::vector<std::vector<int>>{{2, 3, 4, 6},
                                                                         {2, 5, 7, 9},
                                                                         {1, 7, 11, 12},
                                                                         {1, 2, 3, 4, 5},
                                                                         {3, 7, 9, 12, 17},
                                                                         {2, 4, 5, 11, 18}}) {
        // Builds r as the board does, with minus and divides only when the first value is strictly
        // larger. For each target 1 to 50, the hint must exist exactly when can_make finds the
        // target reachable from r and the untouched numbers.
        const int n = static_cast<int>(numbers.size());
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < n; ++y) {
                if (x == y) continue;
                const int a = numbers[static_cast<std::size_t>(x)], b = numbers[static_cast<std::size_t>(y)];
                // The board puts the larger value first for minus and divides.
                std::vector<int> answers{a + b, a * b};
                if (a > b) answers.push_back(a - b);
                if (a > b && a % b == 0) answers.push_back(a / b);
                for (const int r : answers)
                    for (int target = 1; target <= 50; ++target) {
                        std::vector<int> left{r};
                        for (int i = 0; i < n; ++i)
                            if (i != x && i != y) left.push_back(numbers[static_cast<std::size_t>(i)]);
                        const auto hint = second_hint_search(numbers, {x, y, r}, target);
                        // ASSERT stops the test at the first mismatch rather than reporting every
                        // following combination.
                        ASSERT_EQ(hint.has_value(), can_make(left, target))
                            << "squares " << x << ", " << y << " giving " << r << ", target " << target;
                        if (hint) {
                            ASSERT_TRUE(names_a_step_that_leads_on(*hint, numbers, x, y, r, target));
                        }
                    }
            }
    }
}

} // namespace
} // namespace quorvel
