/*
 * Checks the solution helpers against the board itself. The steps from solution_steps, replayed
 * through a board_driver, must never be judged wrong and must solve each sample problem. A
 * dead_end_first_step, when there is one, must use two squares and be refused as wrong at step 1.
 * An unreachable target must yield no steps at all.
 */
#include "puzzle_board/board_solution.h"

#include <gtest/gtest.h>

#include "puzzle_board/board_driver.h"

namespace quorvel {
namespace {

using namespace quorvel::testing;

// One sample problem: the screen variant, the numbers on the board and the target.
struct board_case {
    puzzle_variant variant;
    std::vector<int> numbers;
    int target;
};

// Three problems per screen. The third one reaches 0 as 5 - 5 = 0, and then 0 x 3 = 0.
std::vector<board_case> boards() {
    const auto three = puzzle_variant::threeDM(), four = puzzle_variant::threeD4(),
               five = puzzle_variant::threeDS();
    return {{three, {8, 2, 3}, 7},       {three, {4, 6, 9}, 15},       {three, {5, 5, 3}, 0},
            {four, {2, 3, 4, 6}, 36},    {four, {1, 2, 7, 9}, 50},     {four, {3, 5, 6, 8}, 24},
            {five, {1, 2, 3, 4, 5}, 20}, {five, {2, 3, 5, 7, 11}, 49}, {five, {1, 1, 2, 9, 12}, 46}};
}

TEST(board_solution, its_steps_entered_on_the_board_solve_the_problem) {
    for (const auto& [variant, numbers, target] : boards()) {
        SCOPED_TRACE(variant.screen_name + " target " + std::to_string(target));
        const auto steps = solution_steps(variant, numbers, target);
        ASSERT_TRUE(steps);
        // The solution has exactly as many steps as the player enters on this variant.
        ASSERT_EQ(steps->size(), static_cast<std::size_t>(variant.player_steps));
        board_driver d(variant, numbers, target);
        // Keeps the last step's result, because only the final step reports problem_solved.
        board_result last;
        for (const entered_step& s : *steps) {
            last = d.step(s.first_item, s.operation, s.second_item);
            EXPECT_FALSE(last.step_wrong);
        }
        EXPECT_TRUE(last.problem_solved);
        EXPECT_TRUE(d.board.solved());
    }
}

TEST(board_solution, a_dead_end_start_is_one_the_board_refuses) {
    for (const auto& [variant, numbers, target] : boards()) {
        SCOPED_TRACE(variant.screen_name + " target " + std::to_string(target));
        const auto start = dead_end_first_step(variant, numbers, target);
        // Boards where every first step can still reach the target have no dead end and are
        // skipped.
        if (!start) continue;
        EXPECT_TRUE(variant.is_square(start->first_item) && variant.is_square(start->second_item));
        board_driver d(variant, numbers, target);
        // A board that refuses the start reports step_wrong as 1.
        EXPECT_EQ(d.step(start->first_item, start->operation, start->second_item).step_wrong, 1);
    }
    // 1, 2, 3 make 9 as (1 + 2) x 3, but 2 - 1 = 1 leaves 1 and 3, which cannot.
    EXPECT_EQ(dead_end_first_step(puzzle_variant::threeDM(), {1, 2, 3}, 9),
              (entered_step{0, step_operation::minus, 1}));
    // From 2, 2, 2 every first step still reaches 2: 4 - 2, 0 + 2, 1 x 2.
    EXPECT_FALSE(dead_end_first_step(puzzle_variant::threeDM(), {2, 2, 2}, 2));
}

TEST(board_solution, none_when_the_target_cannot_be_made) {
    // From 1, 2 and 4 the largest result is (1 + 2) x 4 = 12, so 50 cannot be made. From four 1s
    // it is (1 + 1) x (1 + 1) = 4, so 40 cannot be made.
    EXPECT_FALSE(solution_steps(puzzle_variant::threeDM(), {1, 2, 4}, 50));
    EXPECT_FALSE(solution_steps(puzzle_variant::threeD4(), {1, 1, 1, 1}, 40));
}

} // namespace
} // namespace quorvel
