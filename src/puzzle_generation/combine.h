#pragma once

#include <array>

namespace quorvel {

// A result that the rules do not allow.
inline constexpr int no_result = -1000;

// Results in the order sum, difference, product, quotient; the operation codes 1 to 4 index them from 1.
using pair_results = std::array<int, 4>;

// The pair operation of every step: differences are larger minus smaller, quotients larger by smaller and exact,
// products below 10000 (so every value fits 16 bits).
pair_results combine(int x, int y);

// The easy variant: multiply only by 0, 1 or 2, divide only by 1 or 2 or where the quotient is 1 or 2.
pair_results combine_easy(int x, int y);

} // namespace quorvel
