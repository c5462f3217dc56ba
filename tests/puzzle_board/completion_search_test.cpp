/*
 * Checks completion_search, which takes the three values left after two steps and a target and
 * returns a step 3 and step 4 that reach it, or nothing. The first test checks exact results from
 * a table. The second sweeps value triples and targets against can_make and checks how every found
 * step is built.
 */
#include "puzzle_board/completion_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "puzzle_board/can_make.h"
#include "puzzle_board/step_rules.h"

namespace quorvel {
namespace {

using quorvel::testing::can_make;
// Item number that completion_search gives step 3's answer, so step 4 uses it as {7, answer}. It
// differs from every item number in the tables, which keeps the counts at the end of the second
// test exact.
constexpr int third_answer = 7;

TEST(completion_search, finds_steps_three_and_four_as_the_game_shows_them) {
    // Going by the rows, pairing picks step 3's two values from the left values ordered largest
    // first, ties in item order: 1 is the two largest, 2 the largest and smallest, 3 the two
    // smallest. For example, 4, 5 and 12 order as 12, 5, 4, and pairing 2 is 12 and 4.
    struct row {
        std::array<valued_item, 3> left; // in item order
        int target;
        found_step third, fourth;
        int pairing;
    };
    using op = step_operation;
    for (const auto& [left, target, third, fourth, pairing] : {
             // 6 + 4 = 10, then 10 x 3 = 30; the step-3 answer is the larger, so it comes first in step 4.
             row{{{{0, 6}, {1, 4}, {2, 3}}},
                 30,
                 {{0, 6}, {1, 4}, op::plus, 10},
                 {{7, 10}, {2, 3}, op::times, 30},
                 1},
             row{{{{2, 3}, {4, 6}, {6, 4}}},
                 30,
                 {{4, 6}, {6, 4}, op::plus, 10},
                 {{7, 10}, {2, 3}, op::times, 30},
                 1},
             // Equal values keep their order: the sum comes before the product.
             row{{{{1, 2}, {3, 2}, {6, 2}}},
                 8,
                 {{1, 2}, {3, 2}, op::plus, 4},
                 {{7, 4}, {6, 2}, op::times, 8},
                 1},
             // 12 x 5 = 60, 60 / 4 = 15 needs a step-3 result of 51 or more; 12 / 4 = 3, 5 x 3 = 15 does not.
             row{{{{2, 4}, {3, 5}, {6, 12}}},
                 15,
                 {{6, 12}, {2, 4}, op::divides, 3},
                 {{3, 5}, {7, 3}, op::times, 15},
                 2},
             // Only 17 x 3 = 51, 51 - 13 = 38 reaches 38: found in the second pass.
             row{{{{0, 3}, {2, 13}, {4, 17}}},
                 38,
                 {{4, 17}, {0, 3}, op::times, 51},
                 {{7, 51}, {2, 13}, op::minus, 38},
                 2},
             // Only 4 x 2 = 8, 9 + 8 = 17 reaches 17: the third pairing.
             row{{{{1, 9}, {3, 4}, {5, 2}}},
                 17,
                 {{3, 4}, {5, 2}, op::times, 8},
                 {{1, 9}, {7, 8}, op::plus, 17},
                 3},
         }) {
        SCOPED_TRACE(target);
        const auto found = completion_search(left, target, third_answer);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->third, third);
        EXPECT_EQ(found->fourth, fourth);
        EXPECT_EQ(found->pairing, pairing);
    }
    // 1, 2 and 4 reach at most 12, as 4 x (2 + 1), so 50 cannot be made and nothing is found.
    EXPECT_FALSE(completion_search({{{0, 1}, {1, 2}, {2, 4}}}, 50, third_answer));
}

TEST(completion_search, succeeds_exactly_when_the_values_can_make_the_target_with_steps_that_add_up) {
    for (const std::array<int, 3>& values : std::vector<std::array<int, 3>>{{1, 2, 3},
                                                                            {18, 17, 16},
                                                                            {5, 5, 2},
                                                                            {0, 7, 3},
                                                                            {24, 1, 6},
                                                                            {120, 4, 9},
                                                                            {13, 11, 2},
                                                                            {306, 16, 2}}) {
        // Item numbers 1, 4 and 6 are all distinct and none is 7, so the counts below tell each
        // left value and step 3's answer apart.
        const std::array<valued_item, 3> left{{{1, values[0]}, {4, values[1]}, {6, values[2]}}};
        for (int target = 1; target <= 50; ++target) {
            const auto found = completion_search(left, target, third_answer);
            // Found must match can_make both ways: a miss where the target can be made fails, and
            // so does a find where it cannot.
            ASSERT_EQ(found.has_value(), can_make({values[0], values[1], values[2]}, target))
                << values[0] << ", " << values[1] << ", " << values[2] << " to " << target;
            if (!found) continue;
            for (const found_step& step : {found->third, found->fourth}) {
                // Each step lists the larger value first, and its stored answer must equal
                // step_answer for its operation and values.
                EXPECT_GE(step.first.value, step.second.value);
                EXPECT_EQ(step_answer(step.operation, step.first.value, step.second.value), step.answer);
            }
            EXPECT_EQ(found->fourth.answer, target);
            // Step 3 uses two of the values, step 4 the third one and step 3's answer.
            std::vector<valued_item> used{found->third.first, found->third.second, found->fourth.first,
                                          found->fourth.second};
            // Step 3's operands all come from left, so its answer can appear here only once, as an
            // operand of step 4.
            EXPECT_EQ(std::count(used.begin(), used.end(), valued_item{third_answer, found->third.answer}),
                      1);
            // Each left value is used exactly once across both steps, so none is dropped and none
            // is reused.
            for (const valued_item& v : left)
                EXPECT_EQ(std::count(used.begin(), used.end(), v), 1);
        }
    }
}

} // namespace
} // namespace quorvel
