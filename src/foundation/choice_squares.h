#pragma once

namespace quorvel {

// The multiple-choice screens, the warm-up game and its tutorial: squares 0 and 1 hold the given numbers, 2 to 6
// the five choices.
inline constexpr int first_choice_square = 2;
inline constexpr int choice_count = 5;

} // namespace quorvel
