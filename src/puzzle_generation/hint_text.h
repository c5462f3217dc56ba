#pragma once

#include <string>
#include <string_view>

#include "puzzle_generation/reach_tables.h"

namespace quorvel {

inline constexpr std::string_view no_solution_hint = "Oops - there is no solution!";

// What the hint caption starts with: the three- and four-number screens say "HINT" (or, in a combat game,
// that the text is the first step of the problem); the five-number screen has its own spacing.
std::string hint_prefix(int size, bool combat_mode);

// The first step of the recorded way as the player would enter it, larger value first for minus and divides,
// e.g. "HINT    B - A =  4". Three numbers take the operation from the record; four and five numbers find it
// again from the two values and the result.
std::string first_step_hint(int size, const first_step& record, std::string_view prefix);

} // namespace quorvel
