/*
 * Applies the board's step rules: the even-division test, the answer of an already ordered step,
 * and whether one pair operation of combine turns two values into a target.
 */
#include "puzzle_board/step_rules.h"

#include <algorithm>

#include "puzzle_generation/combine.h"

namespace quorvel {

bool divides_evenly(int a, int b) {
    if (a == 0 || b == 0) return false;
    // Order does not matter: 3 and 12 pass, since 12 % 3 == 0.
    return std::max(a, b) % std::min(a, b) == 0;
}

int step_answer(step_operation op, int first, int second) {
    switch (op) {
    case step_operation::plus:
        return first + second;
    case step_operation::minus:
        return first - second;
    case step_operation::times:
        return first * second;
    case step_operation::divides:
        return first / second;
    }
    return no_result;
}

bool pair_reaches(int x, int y, int target) {
    const pair_results results = combine(x, y);
    return std::find(results.begin(), results.end(), target) != results.end();
}

} // namespace quorvel
