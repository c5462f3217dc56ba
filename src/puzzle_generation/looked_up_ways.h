#pragma once

#include <span>

#include "puzzle_generation/pair_lookup.h"
#include "puzzle_generation/reach_tables.h"

namespace quorvel {

// The four- and five-number enumeration in one pass over the looked-up pair results, for numbers below
// `lookup_operands`: the same tables as the generic loops of `enumeration_loops.h` with `rules`, and with
// `count_easy` the easy counts of a second pass with the easy rules, without that pass.
void enumerate_looked_up(std::span<const int> numbers, step_rules rules, bool count_easy, reach_tables& tables);

} // namespace quorvel
