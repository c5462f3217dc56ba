/*
 * Checks how the numbers of a puzzle are drawn. Scripted uniform values pin down the order,
 * sorting and redrawing of repeats. Seeded runs show that each size and level covers exactly its
 * range, and `passes_sum_rule` is checked on rows either side of its limits.
 */
#include "puzzle_generation/number_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "scripted_draws.h"
#include "support/fakes.h"

namespace quorvel {
namespace {

using testing::fake_random;
using testing::uniforms_for;

TEST(draw_numbers, three_numbers_keep_their_order_and_draw_repeats_again) {
    // The script 7, 7, 3, 7, 3, 9 drops each repeat as it comes, leaving 7, 3, 9 in drawn order.
    fake_random random(uniforms_for({7, 7, 3, 7, 3, 9}, 10));
    EXPECT_EQ(draw_numbers(3, 1, random), (std::vector{7, 3, 9}));
}

TEST(draw_numbers, four_and_five_numbers_are_sorted_and_all_different) {
    fake_random four(uniforms_for({9, 2, 9, 12, 5}, 12));
    // 9, 2, 9, 12, 5 drops the second 9, and the four kept are returned sorted.
    EXPECT_EQ(draw_numbers(4, 2, four), (std::vector{2, 5, 9, 12}));
    // A second 3 is drawn again.
    fake_random five(uniforms_for({3, 3, 17, 1, 3, 8, 11}, 18));
    EXPECT_EQ(draw_numbers(5, 3, five), (std::vector{1, 3, 8, 11, 17}));
}

TEST(draw_numbers, cover_each_levels_range_and_no_more) {
    struct row {
        int size, level, range;
    };
    for (auto [size, level, range] :
         {row{3, 1, 10}, row{3, 2, 15}, row{3, 3, 15}, row{3, 4, 18}, row{4, 1, 10}, row{4, 2, 12},
          row{4, 4, 12}, row{5, 1, 18}, row{5, 4, 18}}) {
        // `number_range` is checked before drawing, so a wrong range fails here with its size and
        // level named.
        EXPECT_EQ(number_range(size, level), range) << size << " numbers, level " << level;
        fake_random random({}, static_cast<unsigned>(size * 10 + level));
        std::set<int> seen;
        for (int draw = 0; draw < 500; ++draw) {
            const auto numbers = draw_numbers(size, level, random);
            // Every draw must hold `size` distinct values.
            ASSERT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), static_cast<std::size_t>(size));
            seen.insert(numbers.begin(), numbers.end());
        }
        EXPECT_EQ(*seen.begin(), 1);
        EXPECT_EQ(*seen.rbegin(), range);
        // Minimum 1, maximum `range` and exactly `range` distinct values seen together prove every
        // value from 1 to `range` was drawn and nothing outside it.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(range));
    }
}

TEST(passes_sum_rule, asks_more_of_the_higher_three_number_levels) {
    struct row {
        int level;
        std::vector<int> numbers;
        bool passes;
    };
    // The rows put the bar for three numbers between sums 17 and 18 at levels 2 and 3, and between
    // 23 and 24 at level 4. Level 1 passes 1, 2, 3. Four numbers summing to 10 still pass at level
    // 4.
    for (const auto& [level, numbers, passes] :
         {row{1, {1, 2, 3}, true}, row{2, {4, 6, 7}, false}, row{2, {4, 6, 8}, true},
          row{3, {4, 6, 7}, false}, row{3, {4, 6, 8}, true}, row{4, {4, 6, 13}, false},
          row{4, {4, 6, 14}, true}, row{4, {1, 2, 3, 4}, true}}) {
        EXPECT_EQ(passes_sum_rule(level, numbers), passes)
            << "level " << level << ", " << numbers.size() << " numbers";
    }
}

} // namespace
} // namespace quorvel
