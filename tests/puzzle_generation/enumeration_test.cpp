/*
 * Tests the generator's `enumerate`, which turns a draw of three to five numbers and a level into
 * `reach_tables`. Those tables hold the count of ways to reach each result, the count of easy
 * ways, and the first-step record kept for each result. Small draws are checked against worked
 * rows. Seeded and game-drawn numbers are compared table for table with the slow references and
 * with `plain::enumerate`. Further tests pin the shapes of five-number ways, the argument checks,
 * and the widest value any step can form, measured through a probe wrapped around the pair rules.
 */
#include "puzzle_generation/enumeration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

#include "puzzle_generation/combine.h"
#include "puzzle_generation/enumeration_loops.h"
#include "plain_enumeration.h"
#include "puzzle_generation/number_draw.h"
#include "reference_ways.h"
#include "support/fakes.h"

namespace quorvel {
namespace {

// Lists in ascending order the results from 1 to `highest_target` reached at least once, so a
// whole table can be compared with a short expected list.
std::vector<int> reached(const result_counts& counts) {
    std::vector<int> out;
    for (int v = 1; v <= highest_target; ++v)
        if (counts[v] > 0) out.push_back(v);
    return out;
}

TEST(enumerate, three_numbers_match_the_worked_examples) {
    struct row {
        int level;
        std::vector<int> numbers;
        std::vector<int> want_reached;
        std::map<int, int> want_counts;
        std::map<int, first_step> want_records;
    };
    // Three-number records are `{pair code, first number, operation 1 to 4 for + - x /, second
    // number, 0}`, with pair codes 1, 2 and 3 for A B, A C and B C. So `{1, 4, 1, 6, 0}` reads 4 +
    // 6, and 10 - 9 then gives 1. An empty `want_reached` or `want_counts` skips that check for
    // the row.
    const row rows[] = {
        {2,
         {4, 6, 9},
         {1, 6, 7, 11, 12, 15, 18, 19, 30, 33, 42},
         {{1, 3}, {7, 3}, {6, 1}},
         {{1, {1, 4, 1, 6, 0}}, {7, {1, 4, 2, 6, 0}}}},
        // 3 - 2 first, then 1 + 4; the count of 4 comes from 4 x 1 and 4 / 1.
        {2, {2, 3, 4}, {}, {{4, 2}}, {{5, {1, 2, 2, 3, 0}}}},
        // Level 1 keeps only the sign marks, but the records of the full enumeration.
        {1, {2, 3, 4}, {1, 3, 5, 9}, {}, {{5, {1, 2, 2, 3, 0}}}},
        {1, {1, 4, 6}, {1, 2, 3, 9, 10, 11}, {}, {{3, {1, 1, 2, 4, 0}}}},
    };
    for (const auto& [level, numbers, want_reached, want_counts, want_records] : rows) {
        SCOPED_TRACE(::testing::Message() << "level " << level << ", numbers " << numbers[0] << " "
                                          << numbers[1] << " " << numbers[2]);
        const reach_tables tables = enumerate(level, numbers);
        if (!want_reached.empty()) {
            EXPECT_EQ(reached(tables.reach_count), want_reached);
        }
        for (const auto& [v, count] : want_counts)
            EXPECT_EQ(tables.reach_count[v], count) << "result " << v;
        for (const auto& [v, record] : want_records)
            EXPECT_EQ(tables.first_step_record[v], record) << "result " << v;
    }
}

TEST(enumerate, three_numbers_never_count_fifty) {
    // 5 x 10 x 1 is 50, but the three-number game counts results up to 49.
    const reach_tables tables = enumerate(2, std::vector{5, 10, 1});
    EXPECT_EQ(tables.reach_count[50], 0);
    EXPECT_TRUE(is_empty(tables.first_step_record[50]));
}

TEST(enumerate, four_numbers_tell_the_hard_results_and_keep_the_last_chain) {
    const std::vector<int> numbers{2, 5, 7, 9};
    const reach_tables tables = enumerate(2, numbers);
    std::vector<int> hard;
    for (int v = 1; v <= highest_target; ++v)
        if (tables.reach_count[v] > 0 && tables.easy_reach_count[v] == 0) hard.push_back(v);
    // These are the results with at least one way whose steps are not all easy.
    EXPECT_EQ(hard, (std::vector{17, 24, 25, 31, 34, 40, 44, 46, 48, 49, 50}));
    // Four- and five-number records are `{a, b, first result, position of a, position of b}`,
    // positions counting from 1. So `{7, 9, 2, 3, 4}` is 9 - 7 = 2 from the third and fourth
    // numbers.
    EXPECT_EQ(tables.first_step_record[1], (first_step{7, 9, 2, 3, 4}));
    EXPECT_EQ(tables.first_step_record[17], (first_step{2, 9, 18, 1, 4}));
}

TEST(enumerate, four_number_level_one_uses_easy_steps_only) {
    const std::vector<int> numbers{2, 5, 7, 9};
    const reach_tables level_1 = enumerate(1, numbers), level_2 = enumerate(2, numbers);
    for (const int hard : {17, 24, 25, 31, 34, 40, 44, 46, 48, 49, 50})
        EXPECT_EQ(level_1.reach_count[hard], 0) << hard;
    // At level 1 the main pass already uses the easy rules, so its counts must equal the easy
    // counts that level 2 keeps beside its full counts.
    EXPECT_EQ(level_1.reach_count, level_2.easy_reach_count);
    // Level 1 has no second pass: its counts are the easy ones already.
    EXPECT_EQ(level_1.easy_reach_count, result_counts{});
}

// Seeded draws of every size and level, compared table for table with the slow references.
std::vector<int> random_numbers(std::mt19937& engine, int size, int range) {
    // Draws distinct values from 1 to `range`, redrawing repeats. Four and five numbers are sorted
    // as the game sorts them, while three keep their drawn order.
    std::vector<int> numbers;
    while (static_cast<int>(numbers.size()) < size) {
        const int v = std::uniform_int_distribution<int>(1, range)(engine);
        if (std::find(numbers.begin(), numbers.end(), v) == numbers.end()) numbers.push_back(v);
    }
    if (size > 3) std::sort(numbers.begin(), numbers.end());
    return numbers;
}

TEST(enumerate, agrees_with_the_slow_references_on_seeded_draws) {
    std::mt19937 engine(20261213);
    for (int draw = 0; draw < 300; ++draw) {
        {
            const auto n = random_numbers(engine, 3, 18);
            const auto want = reference::three_numbers(n, 50);
            const reach_tables got = enumerate(2, n);
            ASSERT_EQ(got.reach_count, want.counts) << n[0] << " " << n[1] << " " << n[2];
            ASSERT_EQ(got.first_step_record, want.records) << n[0] << " " << n[1] << " " << n[2];
            // `recount_all` is checked against the reference without the result limit, so it
            // counts past the 1 to 49 window.
            ASSERT_EQ(recount_all(n), reference::three_numbers(n, ways::no_limit).counts);
        }
        {
            const auto n = random_numbers(engine, 4, 12);
            const auto full = reference::four_numbers(n, reference::board_results, 51);
            const auto easy = reference::four_numbers(n, reference::easy_results, 51);
            // Level 3 stands for the full rules. Level 1 must match the easy reference in both its
            // counts and its records.
            const reach_tables level_1 = enumerate(1, n), level_3 = enumerate(3, n);
            ASSERT_EQ(level_1.reach_count, easy.counts);
            ASSERT_EQ(level_1.first_step_record, easy.records);
            ASSERT_EQ(level_3.reach_count, full.counts);
            ASSERT_EQ(level_3.easy_reach_count, easy.counts);
            ASSERT_EQ(level_3.first_step_record, full.records);
            ASSERT_EQ(recount_all(n),
                      reference::four_numbers(n, reference::board_results, ways::no_limit).counts);
        }
        {
            const auto n = random_numbers(engine, 5, 18);
            const auto full = reference::five_numbers(n, reference::board_results);
            const auto easy = reference::five_numbers(n, reference::easy_results);
            const reach_tables level_1 = enumerate(1, n), level_4 = enumerate(4, n);
            ASSERT_EQ(level_1.reach_count, easy.counts);
            // Unlike four numbers, five numbers at level 1 also fill `easy_reach_count`, because
            // the easy pass runs at every level.
            ASSERT_EQ(level_1.easy_reach_count, easy.counts);
            ASSERT_EQ(level_1.first_step_record, easy.records);
            ASSERT_EQ(level_4.reach_count, full.counts);
            ASSERT_EQ(level_4.easy_reach_count, easy.counts);
            ASSERT_EQ(level_4.first_step_record, full.records);
        }
    }
}

// The game's own draws of every size and level, each enumerated by the generator and by the plain step-by-step
// reading, table for table; the wider draws reach values the game never draws, and numbers past the looked-up
// operands.
TEST(enumerate, gives_the_tables_of_the_plain_reading_on_every_size_and_level) {
    // Runs every size from 3 to 5 against every level from 1 to 4, 400 draws each, using the
    // game's own `draw_numbers`.
    testing::fake_random random({}, 20260611);
    for (int size = 3; size <= 5; ++size) {
        for (int level = 1; level <= 4; ++level) {
            for (int draw = 0; draw < 400; ++draw) {
                const std::vector<int> n = draw_numbers(size, level, random);
                const reach_tables want = plain::enumerate(level, n), got = enumerate(level, n);
                ::testing::Message numbers;
                for (const int v : n)
                    numbers << v << " ";
                SCOPED_TRACE(::testing::Message() << size << " numbers, level " << level << ": " << numbers);
                ASSERT_EQ(got.reach_count, want.reach_count);
                ASSERT_EQ(got.easy_reach_count, want.easy_reach_count);
                ASSERT_EQ(got.first_step_record, want.first_step_record);
            }
        }
    }
    // Ranges 30 and 60 exceed every game range, which is at most 18. This exercises operands and
    // intermediate values the draws alone never produce, at levels 1 and 2 only.
    std::mt19937 engine(7);
    for (const int range : {30, 60}) {
        for (int draw = 0; draw < 100; ++draw) {
            for (int size = 4; size <= 5; ++size) {
                const auto n = random_numbers(engine, size, range);
                for (const int level : {1, 2}) {
                    const reach_tables want = plain::enumerate(level, n), got = enumerate(level, n);
                    ASSERT_EQ(got.reach_count, want.reach_count) << size << " numbers up to " << range;
                    ASSERT_EQ(got.easy_reach_count, want.easy_reach_count) << size << " numbers up to " << range;
                    ASSERT_EQ(got.first_step_record, want.first_step_record) << size << " numbers up to " << range;
                }
            }
        }
    }
}

// The easy counts come from the full ways whose every step is easy, which holds because an easy result is
// always the full result in the same place.
TEST(combine_easy, gives_only_results_that_the_full_rules_give_in_the_same_place) {
    for (int x = 0; x <= 50; ++x)
        for (int y = 0; y <= 50; ++y) {
            const pair_results easy = combine_easy(x, y), full = combine(x, y);
            for (int slot = 0; slot < 4; ++slot) {
                // Slots where the easy rules give nothing are skipped. Only a result both rules
                // give in the same slot is compared.
                if (easy[slot] != no_result) {
                    ASSERT_EQ(easy[slot], full[slot]) << x << ", " << y << " slot " << slot;
                }
            }
        }
}

TEST(enumerate, every_five_number_shape_adds_ways) {
    const std::vector<int> n{3, 5, 8, 11, 17};
    const result_counts all = enumerate(2, n).reach_count;
    ASSERT_EQ(all, reference::five_numbers(n, reference::board_results).counts);
    for (int left_out = 0; left_out < 4; ++left_out) {
        // Turning off one of the four shapes in the reference must change the counts, so each
        // shape contributes at least one way of its own for this draw.
        std::array<bool, 4> shapes{true, true, true, true};
        shapes[left_out] = false;
        EXPECT_NE(reference::five_numbers(n, reference::board_results, shapes).counts, all)
            << "shape " << left_out + 1 << " adds no way";
    }
}

TEST(recount_all, serves_three_and_four_numbers_only) {
    // Two numbers are also rejected by `enumerate`, so sizes outside 3 to 5 fail loudly instead of
    // reading past the span.
    EXPECT_THROW(recount_all(std::vector{1, 2, 3, 4, 5}), std::invalid_argument);
    EXPECT_THROW(enumerate(1, std::vector{1, 2}), std::invalid_argument);
}

// Values are 16-bit in the game: every sum and every product the loops ask for (before the product is capped
// below 10000) must fit, for every draw the game can make.
struct widest_operation {
    // The rules being probed, either `combine` or `combine_easy`. The result is passed through
    // unchanged, so the loops behave exactly as they would without the probe.
    pair_results (*rules)(int, int);
    // All probes share one counter through this pointer, so a single maximum covers the full and
    // easy rules together.
    long long* widest;
    pair_results operator()(int x, int y) const {
        *widest = std::max({*widest, static_cast<long long>(x) * y, static_cast<long long>(x) + y});
        return rules(x, y);
    }
};

TEST(enumerate, no_step_can_overflow_sixteen_bits) {
    long long widest = 0;
    // The loops' callback is ignored here, because only the operands they pass to the rules
    // matter.
    const auto count_nothing = [](int, const first_step&, ways::record_rule) {};
    const widest_operation full{combine, &widest}, easy{combine_easy, &widest};
    // Three numbers are tried over 1 to 18 with repeats allowed. This covers every three-number
    // draw, both with the 50 limit and unlimited.
    for (int a = 1; a <= 18; ++a)
        for (int b = 1; b <= 18; ++b)
            for (int c = 1; c <= 18; ++c) {
                const std::vector<int> n{a, b, c};
                ways::three_numbers(n, full, 50, count_nothing);
                ways::three_numbers(n, full, ways::no_limit, count_nothing);
            }
    // Four and five numbers are tried as strictly increasing values, matching the sorted, distinct
    // draws. Four use 1 to 12 and five use 1 to 18, the widest ranges of those sizes.
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b)
            for (int c = b + 1; c <= 12; ++c)
                for (int d = c + 1; d <= 12; ++d) {
                    const std::vector<int> n{a, b, c, d};
                    for (const auto& op : {full, easy})
                        ways::four_numbers(n, op, 51, count_nothing);
                    ways::four_numbers(n, full, ways::no_limit, count_nothing);
                }
    // The maximum is taken before the five-number loops, so the check below sees only what the
    // three- and four-number loops reached.
    const long long widest_below_five = widest;
    for (int a = 1; a <= 18; ++a)
        for (int b = a + 1; b <= 18; ++b)
            for (int c = b + 1; c <= 18; ++c)
                for (int d = c + 1; d <= 18; ++d)
                    for (int e = d + 1; e <= 18; ++e)
                        for (const auto& op : {full, easy})
                            ways::five_numbers(std::vector{a, b, c, d, e}, op, 51, count_nothing);
    // 32767 is the largest signed 16-bit value.
    EXPECT_LE(widest, 32767);
    // The unlimited recounts meet the widest values; the probe would see nothing if they did not run.
    EXPECT_GT(widest_below_five, 10000);
}

} // namespace
} // namespace quorvel
