#include "puzzle_generation/pair_lookup.h"

#include "puzzle_generation/combine.h"

namespace quorvel {
namespace {

constexpr bool passes(int value) {
    return value >= 0 && value < lookup_operands;
}

// An easy result that is not `no_result` always equals the full result in the same slot (easy operations are
// full operations on friendly operands), so a way is easy exactly when each of its operations is easy where
// it stands, and one table serves both counts.
constexpr pair_outcomes outcomes_of(int x, int y, step_rules rules) {
    pair_outcomes out{};
    const pair_results mine = rules == step_rules::full ? combined(x, y) : combined_easy(x, y);
    const pair_results easy = combined_easy(x, y);
    std::array<int, 4> last_slot{};
    for (int slot = 0; slot < 4; ++slot) {
        const int value = mine[slot];
        if (!passes(value)) continue;
        int item = 0;
        while (item < out.size && out.items[item].value != value)
            ++item;
        if (item == out.size) out.items[out.size++] = {static_cast<std::uint8_t>(value), 0, 0};
        ++out.items[item].ways;
        out.items[item].easy_ways += easy[slot] == value;
        last_slot[item] = slot;
    }
    for (int item = 0; item < 4; ++item)
        out.by_last[item] = static_cast<std::uint8_t>(item);
    // At most four: an insertion sort.
    for (int x = 1; x < out.size; ++x)
        for (int y = x; y > 0 && last_slot[out.by_last[y - 1]] > last_slot[out.by_last[y]]; --y) {
            const std::uint8_t swapped = out.by_last[y - 1];
            out.by_last[y - 1] = out.by_last[y];
            out.by_last[y] = swapped;
        }
    return out;
}

constexpr pair_lookup build(step_rules rules) {
    pair_lookup lookup{};
    for (int x = 0; x < lookup_operands; ++x)
        for (int y = 0; y < lookup_operands; ++y) {
            const pair_outcomes out = outcomes_of(x, y, rules);
            lookup.outcomes[x][y] = out;
            result_set finals = 0;
            for (const pair_outcome& item : out)
                if (item.value > 0) finals |= result_set{1} << item.value;
            lookup.final_results[x][y] = finals;
        }
    return lookup;
}

constexpr pair_lookup full_lookup = build(step_rules::full);
constexpr pair_lookup easy_lookup = build(step_rules::easy);

} // namespace

const pair_lookup& pair_lookup_for(step_rules rules) {
    return rules == step_rules::easy ? easy_lookup : full_lookup;
}

} // namespace quorvel
