/*
 * Searches for a way to make the target from the board's numbers, step by step as the player would
 * enter them. make_target takes each pair, each result of combine that is not no_result, replaces
 * the pair by that answer, records an entered_step and recurses, popping the step when the branch
 * fails. solution_steps runs it from step 1 and keeps the first player_steps steps;
 * dead_end_first_step tries each first step on two squares and returns the first one after which
 * the search from step 2 cannot reach the target.
 */
#include "puzzle_board/board_solution.h"

#include "puzzle_generation/combine.h"

namespace quorvel {
namespace {

struct value_on_board {
    int item;
    int value;
};

// Indexed alongside combine's results: results[o] is entered as operations[o].
constexpr std::array operations{step_operation::plus, step_operation::minus, step_operation::times,
                                step_operation::divides};

// Depth first over every pairing, order and result, the way the steps would be entered: step `step` combines
// two of `values` and its answer joins them as the item that shows it.
bool make_target(const puzzle_variant& variant, const std::vector<value_on_board>& values, int step,
                 int target, std::vector<entered_step>& steps) {
    // A branch succeeds only when a single value is left and it equals the target; reaching the
    // target earlier, with values left, does not end it.
    if (values.size() == 1) return values[0].value == target;
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            const pair_results results = combine(values[i].value, values[j].value);
            for (std::size_t o = 0; o < results.size(); ++o) {
                if (results[o] == no_result) continue;
                std::vector<value_on_board> left;
                for (std::size_t k = 0; k < values.size(); ++k)
                    if (k != i && k != j) left.push_back(values[k]);
                // The answer takes the item number the variant gives this step, or -1 where the
                // step's answer is not an item.
                const int answer_item = variant.answer_is_item(step) ? variant.answer_item(step) : -1;
                left.push_back({answer_item, results[o]});
                steps.push_back({values[i].item, operations[o], values[j].item});
                // The first success returns at once with `steps` holding its path; popping on
                // failure keeps `steps` equal to the branch being tried.
                if (make_target(variant, left, step + 1, target, steps)) return true;
                steps.pop_back();
            }
        }
    return false;
}

std::vector<value_on_board> squares(const std::vector<int>& numbers) {
    std::vector<value_on_board> values;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        values.push_back({static_cast<int>(i), numbers[i]});
    return values;
}

} // namespace

std::optional<std::vector<entered_step>> solution_steps(const puzzle_variant& variant,
                                                        const std::vector<int>& numbers, int target) {
    std::vector<entered_step> steps;
    if (!make_target(variant, squares(numbers), 1, target, steps)) return std::nullopt;
    // Trimmed to the steps the player enters, so on the five-number screen the steps the system
    // finds later are dropped.
    steps.resize(static_cast<std::size_t>(variant.player_steps));
    return steps;
}

std::optional<entered_step> dead_end_first_step(const puzzle_variant& variant,
                                                const std::vector<int>& numbers, int target) {
    const std::vector<value_on_board> all = squares(numbers);
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const pair_results results = combine(all[i].value, all[j].value);
            for (std::size_t o = 0; o < results.size(); ++o) {
                if (results[o] == no_result) continue;
                std::vector<value_on_board> left;
                for (std::size_t k = 0; k < all.size(); ++k)
                    if (k != i && k != j) left.push_back(all[k]);
                // Here the first answer always joins as the item answer_item(1) gives.
                left.push_back({variant.answer_item(1), results[o]});
                std::vector<entered_step> rest;
                // Only whether a path exists matters; the steps found are discarded.
                if (!make_target(variant, left, 2, target, rest))
                    return entered_step{all[i].item, operations[o], all[j].item};
            }
        }
    return std::nullopt;
}

} // namespace quorvel
