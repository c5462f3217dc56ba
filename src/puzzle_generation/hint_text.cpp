/*
 * Turns a recorded first step into the hint caption the player sees: a prefix, two square letters,
 * a sign and the step's value. Three-number records name the pair by a code and carry the
 * operation; four- and five-number records give sorted values and positions, so the operation is
 * found again from the result.
 */
#include "puzzle_generation/hint_text.h"

#include <utility>

namespace quorvel {
namespace {

char letter_of(int position) {
    // Position 1 is A, 2 is B, and so on.
    return static_cast<char>('A' + position - 1);
}

std::string step_text(std::string_view prefix, char first, std::string_view sign, char second, int value) {
    std::string text(prefix);
    text += first;
    text += sign;
    text += second;
    text += " = ";
    // The space added before the value follows the one in " = ", so the caption shows two spaces
    // before the number.
    text += ' ' + std::to_string(value);
    return text;
}

std::string three_number_hint(const first_step& record, std::string_view prefix) {
    static constexpr std::pair<int, int> pair_positions[] = {{1, 2}, {1, 3}, {2, 3}};
    const auto [code, x, operation, y, unused] = record;
    char first = letter_of(pair_positions[code - 1].first),
         second = letter_of(pair_positions[code - 1].second);
    switch (operation) {
    case 1:
        return step_text(prefix, first, " + ", second, x + y);
    case 3:
        return step_text(prefix, first, " X ", second, x * y);
    case 2:
        if (y < x) return step_text(prefix, first, " - ", second, x - y);
        // When y is not the smaller, it goes first: x 3 and y 7 on pair code 1 read "B - A =  4".
        return step_text(prefix, second, " - ", first, y - x);
    default:
        if (y < x) return step_text(prefix, first, " / ", second, x / y);
        return step_text(prefix, second, " / ", first, y / x);
    }
}

// The two values are sorted (x < y), so the record does not say which operation gave the result; every test
// that fits is tried in turn and the last one decides, so 2 and 4 giving 2 reads as a division.
std::string larger_game_hint(const first_step& record, std::string_view prefix) {
    const auto [x, y, r1, i, j] = record;
    const char l1 = letter_of(i), l2 = letter_of(j);
    std::string text;
    if (r1 == x + y) text = step_text(prefix, l1, " + ", l2, r1);
    if (r1 == y - x) text = step_text(prefix, l2, " - ", l1, r1);
    if (r1 == x * y) text = step_text(prefix, l1, " x ", l2, r1);
    if (static_cast<long long>(r1) * x == y) text = step_text(prefix, l2, " / ", l1, r1);
    return text;
}

} // namespace

std::string hint_prefix(int size, bool combat_mode) {
    if (size == 5) return " HINT   ";
    return combat_mode ? "First step of problem:  " : "HINT    ";
}

std::string first_step_hint(int size, const first_step& record, std::string_view prefix) {
    return size == 3 ? three_number_hint(record, prefix) : larger_game_hint(record, prefix);
}

} // namespace quorvel
