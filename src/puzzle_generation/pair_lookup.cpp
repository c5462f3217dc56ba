#include "puzzle_generation/pair_lookup.h"

#include <memory>

#include "puzzle_generation/combine.h"

namespace quorvel {
namespace {

bool passes(int value) {
    return value >= 0 && value < lookup_operands;
}

pair_outcome& entry_for(pair_outcomes& out, int value) {
    pair_outcome* item = out.items.data();
    while (item != out.items.data() + out.size && item->value != value)
        ++item;
    if (item == out.items.data() + out.size) {
        *item = {static_cast<std::uint8_t>(value), 0, 0};
        ++out.size;
    }
    return *item;
}

// An easy result that is not `no_result` always equals the full result in the same slot (easy operations are
// full operations on friendly operands), so a way is easy exactly when each of its operations is easy where it
// stands, and one table serves both counts.
std::unique_ptr<pair_lookup> build(step_rules rules) {
    auto lookup = std::make_unique<pair_lookup>();
    for (int x = 0; x < lookup_operands; ++x) {
        for (int y = 0; y < lookup_operands; ++y) {
            pair_outcomes& out = lookup->outcomes[x][y];
            result_set& finals = lookup->final_results[x][y];
            const pair_results mine = rules == step_rules::full ? combine(x, y) : combine_easy(x, y);
            const pair_results easy = combine_easy(x, y);
            for (int slot = 0; slot < 4; ++slot) {
                const int value = mine[slot];
                if (!passes(value)) continue;
                pair_outcome& item = entry_for(out, value);
                ++item.ways;
                item.easy_ways += easy[slot] == value;
                if (value > 0) finals |= result_set{1} << value;
            }
        }
    }
    return lookup;
}

} // namespace

const pair_lookup& pair_lookup_for(step_rules rules) {
    if (rules == step_rules::easy) {
        static const std::unique_ptr<pair_lookup> easy = build(step_rules::easy);
        return *easy;
    }
    static const std::unique_ptr<pair_lookup> full = build(step_rules::full);
    return *full;
}

} // namespace quorvel
