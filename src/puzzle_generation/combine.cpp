/*
 * Runtime entry points that forward to the constexpr pair rules in the header.
 */
#include "puzzle_generation/combine.h"

namespace quorvel {

pair_results combine(int x, int y) {
    return combined(x, y);
}

pair_results combine_easy(int x, int y) {
    return combined_easy(x, y);
}

} // namespace quorvel
