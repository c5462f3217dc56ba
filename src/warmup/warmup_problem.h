#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/warmup_squares.h"
#include "puzzle_generation/combine.h"
#include "puzzle_board/puzzle_variant.h"

namespace quorvel {

class random_source;

// The six warm-up games, by `game_level`: -2 to -5 practise one operation (basic), -1 all four with one right
// choice (intermediate), 0 every distinct result (advanced).
struct warmup_kind {
    int game_level = 0;
    std::string_view title_part;  // of the window title
    std::string_view instruction; // the kind's instruction line
    std::optional<step_operation> basic_operation;
    int level_number = 1; // game_level_label: basic 1, intermediate 2, advanced 3

    bool basic() const { return basic_operation.has_value(); }
    bool advanced() const { return game_level == 0; }
};

// A level code outside -5 to 0 plays the advanced game.
const warmup_kind& warmup_kind_of(int game_level);

// One problem: two given numbers, first not smaller than second, and five choices in ascending order.
struct warmup_problem {
    int first = 0;
    int second = 0;
    pair_results results{}; // by operation code: sum, difference, product, quotient; no_result where missing
    std::array<int, choice_count> choices{};
    int correct_answer = 0;       // basic and intermediate
    int correct_answer_count = 1; // advanced: 3 or 4

    bool is_result(int value) const;
};

// The default draw (intermediate, advanced and basic multiplication): a product of at most 99, the larger first,
// never 11 or 12 with a second number above 3, never 10 and 10.
std::array<int, 2> default_warmup_draw(random_source& random);

// Draws a whole problem of the kind: the default draw first, then the kind's own draw where it has one, the
// results and the choices.
warmup_problem draw_warmup_problem(int game_level, random_source& random);

// The choices for given numbers already drawn (first >= second).
warmup_problem warmup_choices(int game_level, int first, int second, random_source& random);

// The operation whose result is `value` for the given numbers, compared in the order sum, difference,
// quotient (real), product; the last that matches wins, so a product beats a quotient, a quotient a
// difference, a difference a sum.
std::optional<step_operation> identify_operation(int value, int first, int second);

// "+", "-", "x", "/" as the chalk board writes them.
std::string_view chalk_caption(step_operation operation);

// Where the five labels of chalk board row r (0 to 3) stand inside the chalk board: rows 0 and 1 on the left,
// 2 and 3 on the right; a two-digit first number or answer moves 16 pixels left so the last digits line up.
struct chalk_row_place {
    int top = 0;
    int first_number = 0;
    int operation = 0;
    int second_number = 0;
    int equal_sign = 0;
    int answer = 0;
};
chalk_row_place chalk_row_placement(int row, int first_number, int answer);

} // namespace quorvel
