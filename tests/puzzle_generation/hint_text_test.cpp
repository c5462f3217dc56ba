/*
 * Checks the text of the hint line. The prefix depends on the number count and on combat. The step
 * itself is written from a first-step record, and three numbers are read differently from four and
 * five.
 */
#include "puzzle_generation/hint_text.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(hint_prefix, depends_on_the_screen_and_combat) {
    // Three and four numbers share a prefix, while five numbers out of combat shift the word one
    // space right.
    EXPECT_EQ(hint_prefix(3, false), "HINT    ");
    EXPECT_EQ(hint_prefix(4, false), "HINT    ");
    EXPECT_EQ(hint_prefix(3, true), "First step of problem:  ");
    EXPECT_EQ(hint_prefix(4, true), "First step of problem:  ");
    EXPECT_EQ(hint_prefix(5, false), " HINT   ");
}

TEST(first_step_hint, three_numbers_write_the_recorded_step_larger_value_first) {
    struct row {
        first_step record;
        const char* want;
    };
    // The pair code picks the letters: 1 is A B, 2 is A C, 3 is B C. The operation number picks
    // the sign. Both minus and divide put the larger value's letter first, so 3 and 8 at B and C
    // read "C / B". Two spaces follow the equals sign.
    for (const auto& [record, want] : {
             row{{1, 3, 2, 7, 0}, "B - A =  4"},  // letters swapped: the larger value comes first
             row{{1, 9, 2, 4, 0}, "A - B =  5"},  //
             row{{2, 4, 1, 6, 0}, "A + C =  10"}, //
             row{{3, 5, 3, 6, 0}, "B X C =  30"}, // the three-number screen writes a capital X
             row{{2, 12, 4, 3, 0}, "A / C =  4"}, //
             row{{3, 2, 4, 8, 0}, "C / B =  4"},  //
         }) {
        EXPECT_EQ(first_step_hint(3, record, "HINT    "), std::string("HINT    ") + want);
    }
}

TEST(first_step_hint, four_and_five_numbers_find_the_operation_again_and_the_last_fit_wins) {
    struct row {
        int size;
        first_step record;
        const char* want;
    };
    // The record holds no operation, so the hint finds which of the four operations turns `a` and
    // `b` into the stored result. Where two fit, the rows expect division over difference and over
    // product. Letters come from the stored positions, and these screens write a lowercase x.
    for (const auto& [size, record, want] : {
             row{4, {7, 9, 2, 3, 4}, "D - C =  2"},
             row{4, {2, 4, 2, 1, 2}, "B / A =  2"}, // 4 - 2 and 4 / 2 both give 2: divides
             row{4, {2, 9, 18, 1, 4}, "A x D =  18"},
             row{4, {1, 5, 5, 1, 3}, "C / A =  5"}, // 1 x 5 and 5 / 1 both give 5: divides
             row{5, {3, 8, 11, 2, 5}, "B + E =  11"},
             row{5, {3, 8, 5, 2, 5}, "E - B =  5"},
             row{5, {3, 12, 4, 1, 4}, "D / A =  4"},
         }) {
        EXPECT_EQ(first_step_hint(size, record, "P "), std::string("P ") + want);
    }
}

} // namespace
} // namespace quorvel
