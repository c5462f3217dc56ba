#pragma once

#include <optional>
#include <vector>

#include "puzzle_board/puzzle_variant.h"

namespace quorvel {

// One step as the player enters it: a value, an operation, a second value (items as the board numbers them).
struct entered_step {
    int first_item = 0;
    step_operation operation = step_operation::plus;
    int second_item = 0;
    bool operator==(const entered_step&) const = default;
};

// The steps the player enters to solve a board, every later step free to use the answers of earlier ones;
// nothing when the target cannot be made. On the five-number screen these are the two steps the player
// enters before the system finds the rest.
std::optional<std::vector<entered_step>> solution_steps(const puzzle_variant& variant,
                                                        const std::vector<int>& numbers, int target);

// A first step of two number squares from which the target can no longer be made: a wrong start, which the
// board refuses. Nothing when every first step still leads somewhere.
std::optional<entered_step> dead_end_first_step(const puzzle_variant& variant,
                                                const std::vector<int>& numbers, int target);

} // namespace quorvel
