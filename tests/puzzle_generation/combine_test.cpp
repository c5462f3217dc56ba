/*
 * Checks the two pair rules against fixed rows: `combine` gives all four results of a pair, and
 * `combine_easy` gives only the easy ones, with `no_result` in every slot that is not allowed.
 */
#include "puzzle_generation/combine.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(combine, gives_sum_difference_product_quotient) {
    struct row {
        int x, y;
        pair_results want;
    };
    // The difference is always larger minus smaller, so 4 and 8 give 4. A quotient appears only
    // when the division is exact and the divisor is not 0, so 6 and 4 give none. A product of
    // 10000 is refused, so 100 and 100 give `no_result` while 9900 is kept.
    for (auto [x, y, want] : {row{6, 4, {10, 2, 24, no_result}}, row{8, 4, {12, 4, 32, 2}},
                              row{4, 8, {12, 4, 32, 2}}, row{5, 5, {10, 0, 25, 1}}, row{0, 7, {7, 7, 0, no_result}},
                              row{100, 99, {199, 1, 9900, no_result}}, row{100, 100, {200, 0, no_result, 1}}}) {
        EXPECT_EQ(combine(x, y), want) << x << " and " << y;
    }
}

TEST(combine_easy, multiplies_and_divides_only_the_easy_way) {
    struct row {
        int x, y;
        pair_results want;
    };
    // The rows keep a product only where a factor is 0, 1 or 2. They keep a quotient only where
    // the divisor or the quotient is 1 or 2: 6 / 3 = 2 passes, but 9 / 3 = 3 does not.
    for (auto [x, y, want] : {row{0, 7, {7, 7, 0, no_result}}, row{1, 7, {8, 6, 7, 7}}, row{9, 1, {10, 8, 9, 9}},
                              row{7, 3, {10, 4, no_result, no_result}}, row{7, 2, {9, 5, 14, no_result}},
                              row{8, 2, {10, 6, 16, 4}}, row{3, 6, {9, 3, no_result, 2}},
                              row{5, 5, {10, 0, no_result, 1}}, row{3, 9, {12, 6, no_result, no_result}},
                              row{2, 2, {4, 0, 4, 1}}}) {
        EXPECT_EQ(combine_easy(x, y), want) << x << " and " << y;
    }
}

} // namespace
} // namespace quorvel
