#pragma once

#include <span>
#include <vector>

namespace quorvel {

class random_source;

// The largest number a draw can give for a puzzle size (3, 4 or 5) and level (1 to 4).
int number_range(int size, int level);

// The numbers of a new problem in square order, all different. Three numbers keep their drawn order; four and
// five are sorted ascending, so square A holds the smallest.
std::vector<int> draw_numbers(int size, int level, random_source& random);

// Three numbers at levels 2 and 3 must add up to at least 18, at level 4 to at least 24, so that the target
// has room above the numbers themselves. Other sizes and level 1 always pass.
bool passes_sum_rule(int level, std::span<const int> numbers);

} // namespace quorvel
