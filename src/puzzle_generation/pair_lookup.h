#pragma once

// The pair operation looked up instead of computed, for the operands the four- and five-number games combine:
// drawn numbers (at most 18) and intermediates that passed (at most 50). Each entry lists the distinct
// results that pass, once each, with how many operations give them, and how many of those are also easy
// operations, so the enumeration follows a value once however many operations lead to it and still counts
// every way.

#include <array>
#include <cstdint>

#include "puzzle_generation/reach_tables.h"

namespace quorvel {

// Operands 0 to 50: every value that passes the limit of the four- and five-number games.
inline constexpr int lookup_operands = highest_target + 1;

struct pair_outcome {
    std::uint8_t value;     // 0 to 50
    std::uint8_t ways;      // operations of the table's rules giving it
    std::uint8_t easy_ways; // those of them that are easy operations too
};

struct pair_outcomes {
    std::array<pair_outcome, 4> items; // in the order of the first operation giving each value
    std::uint8_t size = 0;
    std::array<std::uint8_t, 4>
        by_last; // indices into `items` in the order of the last operation giving each
    constexpr const pair_outcome* begin() const { return items.data(); }
    constexpr const pair_outcome* end() const { return items.data() + size; }
};

// A set of results 1 to 50, bit v for result v.
using result_set = std::uint64_t;

// Which operations a table's `ways` counts: `combine` (with the easy ways among them), or `combine_easy`
// alone.
enum class step_rules { full, easy };

struct pair_lookup {
    // [x][y] for operands x and y from 0 to 50.
    std::array<std::array<pair_outcomes, lookup_operands>, lookup_operands> outcomes;
    // The results from 1 to 50 that the table's rules give, as a set.
    std::array<std::array<result_set, lookup_operands>, lookup_operands> final_results;
};

// Built while compiling.
const pair_lookup& pair_lookup_for(step_rules rules);

} // namespace quorvel
