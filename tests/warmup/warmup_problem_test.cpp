/*
 * Tests how warm-up problems are drawn and shown. Scripted fake_random values push
 * draw_warmup_problem, default_warmup_draw and warmup_choices down particular branches, and the
 * resulting numbers and choice rows are checked exactly. Runs from an unscripted fake_random then
 * check the rules over thousands of draws. Other tests cover identify_operation's order of
 * preference, the chalk board coordinates, and the titles for each game level. Levels 0 and -1 are
 * the advanced and intermediate games, and -2 to -5 are basic addition, subtraction,
 * multiplication and division.
 */
#include <algorithm>
#include <set>

#include "warmup/warmup_problem.h"
#include "warmup_fixture.h"

namespace quorvel {
namespace {

using namespace testing;
using choices = std::array<int, choice_count>;

// Each script is the exact sequence of values the fake generator returns. For example, 10, 10 and
// then 4 must end as the pair 10 and 4, so the rejected 10 and 10 costs one extra draw.
TEST(warmup_draw, the_rejection_loops_of_each_kind) {
    struct row {
        const char* what;
        int game_level;
        std::vector<double> script;
        // The expected pair after ordering, with the larger number first.
        int first, second;
    };
    const std::vector<row> rows{
        {"10 and 10 is drawn again",
         0,
         {uniform_for(10, 12), uniform_for(10, 12), uniform_for(4, 12)},
         10,
         4},
        {"a product above 99 keeps the first number; once ordered, the larger stays",
         -1,
         {uniform_for(9, 12), uniform_for(12, 12), uniform_for(11, 12), uniform_for(3, 12)},
         11,
         3},
        {"the larger number comes first", -4, {uniform_for(2, 12), uniform_for(8, 12)}, 8, 2},
        {"12 with a second number above 3 is drawn again, 12 staying first",
         0,
         {uniform_for(4, 12), uniform_for(12, 12), uniform_for(5, 12), uniform_for(2, 12)},
         12,
         2},
        {"11 with 4 is drawn again", 0, {uniform_for(11, 12), uniform_for(4, 12), uniform_for(3, 12)}, 11, 3},
        {"addition draws 1 to 10 after the default draw", -2,
         default_pair(6, 5) + std::vector<double>{uniform_for(3, 10), uniform_for(9, 10)}, 9, 3},
        {"subtraction draws 1 to 30: 17 and 17", -3,
         default_pair(6, 5) + std::vector<double>{uniform_for(17, 30), uniform_for(17, 30)}, 17, 17},
        {"division shows a product and a factor", -5,
         default_pair(6, 5) + std::vector<double>{uniform_for(4, 10), uniform_for(7, 10)}, 28, 4},
        {"division never shows 100 and 10", -5,
         default_pair(6, 5) + std::vector<double>{uniform_for(10, 10), uniform_for(10, 10)}, 90, 10},
    };
    for (const auto& [what, level, script, first, second] : rows) {
        SCOPED_TRACE(what);
        // The six zeros come after the script, so draws made once the pair is settled, such as the
        // choice position, read 0.0 instead of a scripted value.
        fake_random random(script + std::vector<double>{0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
        const warmup_problem p = draw_warmup_problem(level, random);
        EXPECT_EQ(p.first, first);
        EXPECT_EQ(p.second, second);
    }
}

// An empty script makes every value come from the generator itself, so these checks run over many
// unforced pairs.
TEST(warmup_draw, every_default_pair_keeps_its_rules) {
    fake_random random({}, 11);
    for (int i = 0; i < 20000; ++i) {
        const auto [first, second] = default_warmup_draw(random);
        ASSERT_GE(first, second);
        ASSERT_GE(second, 1);
        ASSERT_LE(first * second, 99);
        // This rule is tighter than the product limit: 11 and 4 gives 44, under 99, but still
        // fails here because 11 is above 10 and 4 is above 3.
        ASSERT_TRUE(first <= 10 || second <= 3) << first << " and " << second;
        ASSERT_FALSE(first == 10 && second == 10);
    }
}

// The position is the only scripted draw, fed as uniform_for(position, 5). A row that would go
// below 0 is shifted up: 1 + 1 at position 3 starts at 0, while at position 4 the answer 2 moves
// to the front.
TEST(warmup_choices, basic_games_show_five_numbers_in_a_row_around_the_answer) {
    struct row {
        const char* what;
        int game_level, first, second, position;
        choices expected;
        int answer;
    };
    for (const auto& [what, level, first, second, position, expected, answer] : {
             row{"the answer at the drawn position", -2, 7, 5, 3, {10, 11, 12, 13, 14}, 12},
             row{"answer 2 at position 4 goes first", -2, 1, 1, 4, {2, 3, 4, 5, 6}, 2},
             row{"answer 2 at position 3 starts at 0", -2, 1, 1, 3, {0, 1, 2, 3, 4}, 2},
             row{"17 - 17: 0 first whatever the position", -3, 17, 17, 5, {0, 1, 2, 3, 4}, 0},
             row{"the product", -4, 9, 3, 5, {23, 24, 25, 26, 27}, 27},
             row{"the quotient", -5, 90, 10, 1, {9, 10, 11, 12, 13}, 9},
         }) {
        SCOPED_TRACE(what);
        fake_random random({uniform_for(position, 5)});
        const warmup_problem p = warmup_choices(level, first, second, random);
        EXPECT_EQ(p.choices, expected);
        EXPECT_EQ(p.correct_answer, answer);
        EXPECT_EQ(p.correct_answer_count, 1);
    }
}

TEST(warmup_choices, intermediate_wrong_choices_are_never_a_result) {
    // 5 and 5: results 10, 0, 25, 1. Drawn 0, 1, 10 and 25 are drawn again; 0 is no candidate answer.
    fake_random random({from_zero(0, 11), from_zero(1, 11), from_zero(2, 11), from_zero(10, 11),
                        from_zero(3, 11), from_zero(1, 11), from_zero(4, 11), from_zero(25, 100),
                        from_zero(10, 100), from_zero(2, 100), from_zero(40, 100), uniform_for(2, 3)});
    // Level -1 with 5 and 5 gives four results, and the script's draws are rejected or kept as the
    // comment above describes.
    const warmup_problem p = warmup_choices(-1, 5, 5, random);
    EXPECT_EQ(p.choices, (choices{2, 3, 4, 25, 40}));
    // The last scripted value, uniform_for(2, 3), selects the second candidate in this order,
    // which is 25.
    EXPECT_EQ(p.correct_answer, 25) << "candidates 10, 25, 1 in code order";
    EXPECT_EQ(p.correct_answer_count, 1);
}

// Level 0 puts every distinct result among the five choices and fills the rest with wrong numbers.
// For 6 and 2 the results are 8, 4, 12 and 3, so one wrong choice is needed: a drawn 12 is a
// result and is drawn again, and 16 is kept.
TEST(warmup_choices, advanced_choices_are_every_distinct_result) {
    struct row {
        int first, second;
        std::vector<double> wrong_draws;
        choices expected;
        int right;
    };
    // For 7 and 1 the results 8, 6, 7 and 7 collapse to three, so two wrong choices, 11 and 0, are
    // drawn and correct_answer_count is 3.
    for (const auto& [first, second, wrong_draws, expected, right] : {
             // 4, 0, 4, 1: 0 counts; the two wrong ones from 0 to 8.
             row{2,
                 2,
                 {from_zero(4, 9), from_zero(8, 9), from_zero(0, 9), from_zero(2, 9)},
                 {0, 1, 2, 4, 8},
                 3},
             row{6, 2, {from_zero(12, 17), from_zero(16, 17)}, {3, 4, 8, 12, 16}, 4},
             row{7, 1, {from_zero(11, 12), from_zero(0, 12)}, {0, 6, 7, 8, 11}, 3},
         }) {
        SCOPED_TRACE(::testing::PrintToString(expected));
        fake_random random(wrong_draws);
        const warmup_problem p = warmup_choices(0, first, second, random);
        EXPECT_EQ(p.choices, expected);
        EXPECT_EQ(p.correct_answer_count, right);
    }
}

// For each level, 3000 draws check that the five choices are distinct, sorted, and lie between 0
// and 103.
TEST(warmup_choices, no_choice_twice_and_the_right_number_of_right_ones_in_every_kind) {
    fake_random random({}, 5);
    for (const int level : {0, -1, -2, -3, -4, -5}) {
        SCOPED_TRACE(level);
        for (int i = 0; i < 3000; ++i) {
            const warmup_problem p = draw_warmup_problem(level, random);
            const std::set<int> distinct(p.choices.begin(), p.choices.end());
            ASSERT_EQ(distinct.size(), 5u);
            ASSERT_TRUE(std::is_sorted(p.choices.begin(), p.choices.end()));
            ASSERT_GE(p.choices.front(), 0);
            ASSERT_LE(p.choices.back(), 103);
            const auto right = std::count_if(p.choices.begin(), p.choices.end(), [&](int c) {
                // Level 0 counts every choice that is a result, while the other levels count only
                // matches with correct_answer.
                return level == 0 ? p.is_result(c) : c == p.correct_answer;
            });
            if (level == 0) {
                std::set<int> results;
                // Slots holding no_result are skipped, and the set removes repeats, so 2 and 2,
                // whose sum and product are both 4, count that value once.
                for (const int r : p.results)
                    if (r != no_result) results.insert(r);
                ASSERT_EQ(right, static_cast<long>(results.size()));
                ASSERT_EQ(p.correct_answer_count, right);
                // Four results with at least one pair equal leave three or four distinct values.
                ASSERT_TRUE(right == 3 || right == 4);
            } else {
                ASSERT_EQ(right, 1);
                ASSERT_TRUE(p.is_result(p.correct_answer));
            }
        }
    }
}

// When a value fits several operations, times wins over divides, then minus, then plus. For
// example, 4 from 2 and 2 is both a sum and a product and gives times, while 2 from 4 and 2 gives
// divides. 5 from 5 and 3 fits none and gives nullopt.
TEST(warmup_identify, a_product_beats_a_quotient_beats_a_difference_beats_a_sum) {
    struct row {
        int value, first, second;
        std::optional<step_operation> expected;
    };
    for (const auto& [value, first, second, expected] : {
             row{4, 2, 2, step_operation::times},
             row{2, 4, 2, step_operation::divides},
             row{7, 7, 1, step_operation::times},
             row{8, 5, 3, step_operation::plus},
             row{2, 5, 3, step_operation::minus},
             row{0, 3, 3, step_operation::minus},
             row{1, 3, 3, step_operation::divides},
             row{5, 5, 3, std::nullopt},
         }) {
        EXPECT_EQ(identify_operation(value, first, second), expected)
            << value << " from " << first << ", " << second;
    }
}

// Rows 0 and 1 share the left column and rows 2 and 3 the right, with row 2 at the same top, 89,
// as row 0. Each extra digit in the first number moves it 16 to the left, as in 69 for 7 against
// 53 for 10, and 386 for 3 against 370 for 12, so the last digits line up.
TEST(warmup_chalk_board, rows_stand_in_two_columns_and_line_up_their_last_digits) {
    const chalk_row_place row0 = chalk_row_placement(0, 7, 8);
    EXPECT_EQ(row0.top, 89);
    EXPECT_EQ(row0.first_number, 69);
    EXPECT_EQ(row0.operation, 100);
    EXPECT_EQ(row0.second_number, 131);
    EXPECT_EQ(row0.equal_sign, 167);
    EXPECT_EQ(row0.answer, 214);
    const chalk_row_place row3 = chalk_row_placement(3, 12, 36);
    EXPECT_EQ(row3.top, 130);
    EXPECT_EQ(row3.first_number, 370);
    EXPECT_EQ(row3.operation, 417);
    EXPECT_EQ(row3.second_number, 448);
    EXPECT_EQ(row3.equal_sign, 484);
    EXPECT_EQ(row3.answer, 515);
    EXPECT_EQ(chalk_row_placement(1, 10, 5).first_number, 53);
    EXPECT_EQ(chalk_row_placement(2, 3, 5).top, 89);
    EXPECT_EQ(chalk_row_placement(2, 3, 5).first_number, 386);
}

// Levels 0, -1 and -2 have level numbers 3, 2 and 1, and level 0 reuses the intermediate
// instruction.
TEST(warmup_kinds, titles_instructions_and_levels) {
    EXPECT_EQ(warmup_kind_of(-1).instruction,
              "Use addition, subtraction, multiplication, or division  to solve.");
    EXPECT_EQ(warmup_kind_of(0).instruction, warmup_kind_of(-1).instruction);
    EXPECT_EQ(warmup_kind_of(0).title_part, "Advanced Warm-up Game");
    EXPECT_EQ(warmup_kind_of(-1).title_part, "Intermediate Multiple Choice Warm-up Game");
    EXPECT_EQ(warmup_kind_of(-5).title_part, "Basic Multiple Choice Warm-up Game - Division");
    EXPECT_EQ(warmup_kind_of(-3).instruction, "Use subtraction to solve.");
    EXPECT_EQ(warmup_kind_of(-4).basic_operation, step_operation::times);
    EXPECT_EQ(warmup_kind_of(0).level_number, 3);
    EXPECT_EQ(warmup_kind_of(-1).level_number, 2);
    EXPECT_EQ(warmup_kind_of(-2).level_number, 1);
}

} // namespace
} // namespace quorvel
