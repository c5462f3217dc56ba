#pragma once

namespace quorvel {

// The squares of a multiple-choice board, on the warm-up screen and in its tutorial alike: 0 and 1 hold the two
// given numbers, 2 to 6 the five choices.
inline constexpr int warmup_squares = 7;
inline constexpr int first_choice_square = 2;
inline constexpr int choice_count = 5;

} // namespace quorvel
