#pragma once

#include <array>
#include <optional>

#include "puzzle_board/puzzle_variant.h"

namespace quorvel {

// A value on the board with the item that shows it.
struct valued_item {
    int item = 0;
    int value = 0;
    bool operator==(const valued_item&) const = default;
};

// A step the system writes: its slots in order (the larger value first), its operation and answer.
struct found_step {
    valued_item first;
    valued_item second;
    step_operation operation = step_operation::plus;
    int answer = 0;
    bool operator==(const found_step&) const = default;
};

struct completion {
    found_step third;
    found_step fourth;
    int pairing = 1; // 1: high with middle, 2: high with low, 3: middle with low
};

// The five-number screen finishes the puzzle itself from the three values left after the player's two steps
// (given in item order). Step 3 results of 51 or more are tried only once every smaller one has failed, so
// the steps shown stay small when they can. `third_answer_item` is the item that shows step 3's answer.
std::optional<completion> completion_search(std::array<valued_item, 3> values_left, int target,
                                            int third_answer_item);

} // namespace quorvel
