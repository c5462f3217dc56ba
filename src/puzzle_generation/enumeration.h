#pragma once

#include <span>

#include "puzzle_generation/reach_tables.h"

namespace quorvel {

// Every result from 1 to 50 that all the numbers (in square order: sorted for four and five) can build, with
// the level's own counts and the first step of one way to each:
//   three numbers: full rules, first step below 50; at level 1 the counts are replaced by the sign marks,
//   while
//                  the records stay those of the full enumeration;
//   four numbers:  easy rules at level 1, full rules with a second, easy pass at levels 2 to 4;
//   five numbers:  easy rules at level 1, full rules at levels 2 to 4, and an easy pass at every level.
// Every intermediate value stays below 50 (three numbers, first step) or 51 (four and five numbers).
reach_tables enumerate(int level, std::span<const int> numbers);

// Marks 1 for every positive result of adding and subtracting the three numbers, and, for each number that is
// 1, for the sum and the difference of the other two: the only targets of the first three-number level.
result_counts sign_marks(std::span<const int> numbers);

// The counts with no limit on intermediate values, so a result left at 0 cannot be built at all. Three and
// four numbers only (the five-number game has no problem without a solution).
result_counts recount_all(std::span<const int> numbers);

} // namespace quorvel
