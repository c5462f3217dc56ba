#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// The first step as it stands on the board: the squares in its first and second slot (after ordering) and its
// answer.
struct first_step_made {
    int first_square = 0;
    int second_square = 0;
    int answer = 0;
};

// Whether the player's first step on the four- or five-number screen can still lead to the target, and if so
// the second hint: one next step that fits it, such as "HINT  (D X C) / A =  12". `numbers` are the squares
// A, B, ... (four or five of them). Nothing when no way from this first step reaches the target: the step is
// wrong.
std::optional<std::string> second_hint_search(const std::vector<int>& numbers, const first_step_made& step,
                                              int target);

} // namespace quorvel
