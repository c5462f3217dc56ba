#pragma once

#include <vector>

#include "puzzle_generation/combine.h"

namespace quorvel::testing {

// Whether repeatedly replacing two values by one of their pair results can end in the target alone: every
// pairing, every order, every result, as the game defines it. Slow and plain, to check the board's searches.
inline bool can_make(std::vector<int> values, int target) {
    if (values.size() == 1) return values[0] == target;
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            std::vector<int> rest;
            for (std::size_t k = 0; k < values.size(); ++k)
                if (k != i && k != j) rest.push_back(values[k]);
            for (const int r : combine(values[i], values[j])) {
                if (r == no_result) continue;
                rest.push_back(r);
                if (can_make(rest, target)) return true;
                rest.pop_back();
            }
        }
    return false;
}

} // namespace quorvel::testing
