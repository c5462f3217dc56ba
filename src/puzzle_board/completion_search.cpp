/*
 * Finishes a five-number puzzle by trying every case: the three values left are sorted largest
 * first, then each pairing of two of them is tried with every operation for step 3, and each
 * step-3 result is tried with the value left over for step 4, until step 4 equals `target`. The
 * first match is returned; if none matches, the result is nullopt.
 */
#include "puzzle_board/completion_search.h"

#include <utility>

#include "puzzle_generation/combine.h"

namespace quorvel {
namespace {

// The first of two equal values keeps its place.
void larger_first(valued_item& a, valued_item& b) {
    if (a.value < b.value) std::swap(a, b);
}

} // namespace

std::optional<completion> completion_search(std::array<valued_item, 3> values_left, int target,
                                            int third_answer_item) {
    // These are references into the by-value array, so the three swaps leave it ordered high,
    // middle, low, each at least as large as the next; for example, values 3, 7, 5 become 7, 5, 3.
    auto& [high, middle, low] = values_left;
    larger_first(high, middle);
    larger_first(high, low);
    larger_first(middle, low);

    struct pairing {
        valued_item first, second, rest;
    };
    const std::array<pairing, 3> pairings{{{high, middle, low}, {high, low, middle}, {middle, low, high}}};

    for (const bool first_pass : {true, false}) {
        for (std::size_t p = 0; p < pairings.size(); ++p) {
            const auto& [first, second, rest] = pairings[p];
            const pair_results thirds = combine(first.value, second.value);
            for (std::size_t op3 = 0; op3 < 4; ++op3) {
                const int third = thirds[op3];
                if (third == no_result || (first_pass && third >= 51)) continue;
                const pair_results fourths = combine(third, rest.value);
                for (std::size_t op4 = 0; op4 < 4; ++op4) {
                    if (fourths[op4] != target) continue;
                    // Step 4 pairs the leftover value with step 3's answer, shown by
                    // `third_answer_item`, and puts the larger one first.
                    valued_item a = rest, b{third_answer_item, third};
                    larger_first(a, b);
                    return completion{{first, second, static_cast<step_operation>(op3 + 1), third},
                                      {a, b, static_cast<step_operation>(op4 + 1), target},
                                      static_cast<int>(p) + 1};
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace quorvel
