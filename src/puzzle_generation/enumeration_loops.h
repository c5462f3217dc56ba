#pragma once

// The ways of building a result from all the numbers, as nested loops over the operations of each step. A
// loop moves on as soon as its intermediate fails, so a failing value never reaches the steps after it. The
// loops hand every final value they accept to `found`, together with the way's first step and how that first
// step may be recorded; the callers decide what to count and keep.
//
// The pair operation is a parameter so the same loops serve the full and the easy rules, and so a test can
// watch every operand they ever combine.

#include <climits>
#include <span>

#include "puzzle_generation/combine.h"
#include "puzzle_generation/reach_tables.h"

namespace quorvel::ways {

enum class record_rule {
    replace,    // the way found last keeps its first step
    keep_first, // only an empty entry takes the first step
};

// Intermediate values pass when they are a result (not `no_result`, so not negative) and below the limit.
inline constexpr int no_limit = INT_MAX;
inline constexpr bool passes(int value, int limit) {
    return value >= 0 && value < limit;
}

// Three numbers in drawn order: the pairs A B, A C, B C, then the number left over. Only the first step is
// limited; final values count from 1 to 49, so 50 is never a three-number result.
template <class pair_op, class found_fn>
void three_numbers(std::span<const int> n, pair_op op, int first_limit, found_fn&& found) {
    struct pair_choice {
        int lower, higher, rest;
    };
    static constexpr pair_choice pairs[] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
    for (int code = 1; code <= 3; ++code) {
        const auto [lower, higher, rest] = pairs[code - 1];
        const pair_results p = op(n[lower], n[higher]);
        for (int o1 = 1; o1 <= 4; ++o1) {
            const int r1 = p[o1 - 1];
            if (!passes(r1, first_limit)) continue;
            const first_step step{code, n[lower], o1, n[higher], 0};
            for (const int f : op(n[rest], r1))
                if (f > 0 && f < highest_target) found(f, step, record_rule::keep_first);
        }
    }
}

// Four sorted numbers: every first pair (i < j) with both orders of the other two, the chain ((a b) c) d
// before the two pairs (a b)(c d). The last chain found keeps its first step; a two-pair way only fills an
// empty entry.
template <class pair_op, class found_fn>
void four_numbers(std::span<const int> n, pair_op op, int limit, found_fn&& found) {
    for (int i = 1; i <= 4; ++i) {
        for (int j = i + 1; j <= 4; ++j) {
            for (int k = 1; k <= 4; ++k) {
                if (k == i || k == j) continue;
                const int l = 10 - i - j - k;
                const int a = n[i - 1], b = n[j - 1], c = n[k - 1], d = n[l - 1];
                const pair_results p = op(a, b);

                for (int o1 = 1; o1 <= 4; ++o1) {
                    const int r1 = p[o1 - 1];
                    if (!passes(r1, limit)) continue;
                    const first_step step{a, b, r1, i, j};
                    for (const int r2 : op(r1, c)) {
                        if (!passes(r2, limit)) continue;
                        for (const int f : op(r2, d))
                            if (f > 0 && f <= highest_target) found(f, step, record_rule::replace);
                    }
                }

                const pair_results s = op(c, d);
                for (int o1 = 1; o1 <= 4; ++o1) {
                    const int r1 = p[o1 - 1];
                    if (!passes(r1, limit)) continue;
                    const first_step step{a, b, r1, i, j};
                    for (const int r2 : s) {
                        if (!passes(r2, limit)) continue;
                        for (const int f : op(r1, r2))
                            if (f > 0 && f <= highest_target) found(f, step, record_rule::keep_first);
                    }
                }
            }
        }
    }
}

// Five sorted numbers: every first pair (i < j) with every order of the other three (k, l, m), four shapes in
// turn. Each shape is cut down by rules on the positions, so that most orders of the same numbers are tried
// once. Shape 1's last way keeps its first step; shapes 2 to 4 only fill empty entries.
template <class pair_op, class found_fn>
void five_numbers(std::span<const int> n, pair_op op, int limit, found_fn&& found) {
    for (int i = 1; i <= 5; ++i) {
        for (int j = i + 1; j <= 5; ++j) {
            for (int k = 1; k <= 5; ++k) {
                if (k == i || k == j) continue;
                for (int l = 1; l <= 5; ++l) {
                    if (l == i || l == j || l == k) continue;
                    const int m = 15 - i - j - k - l;
                    const int a = n[i - 1], b = n[j - 1], c = n[k - 1], d = n[l - 1], e = n[m - 1];
                    const pair_results p = op(a, b);

                    // Shape 1: ((a b) c)(d e).
                    if (2 * k >= i + j && l < m && 3 * (l + m) >= 2 * (i + j + k)) {
                        const pair_results t = op(d, e);
                        for (int o1 = 1; o1 <= 4; ++o1) {
                            const int r1 = p[o1 - 1];
                            if (!passes(r1, limit)) continue;
                            const first_step step{a, b, r1, i, j};
                            for (const int r2 : op(r1, c)) {
                                if (!passes(r2, limit)) continue;
                                for (const int tv : t) {
                                    if (!passes(tv, limit)) continue;
                                    for (const int f : op(r2, tv))
                                        if (f > 0 && f <= highest_target)
                                            found(f, step, record_rule::replace);
                                }
                            }
                        }
                    }

                    // Shape 2: (((a b) c) d) e. The third step joins d when its position is at least the mean
                    // of the three already combined, as the other shapes' rules do.
                    if (2 * k >= i + j && 3 * l >= i + j + k && m >= 3) {
                        for (int o1 = 1; o1 <= 4; ++o1) {
                            const int r1 = p[o1 - 1];
                            if (!passes(r1, limit)) continue;
                            const first_step step{a, b, r1, i, j};
                            for (const int r2 : op(r1, c)) {
                                if (!passes(r2, limit)) continue;
                                for (const int r3 : op(r2, d)) {
                                    if (!passes(r3, limit)) continue;
                                    for (const int f : op(r3, e))
                                        if (f > 0 && f <= highest_target)
                                            found(f, step, record_rule::keep_first);
                                }
                            }
                        }
                    }

                    // Shape 3: ((a b)(c d)) e.
                    if (k < l && i + j <= k + l && m >= 3) {
                        const pair_results s = op(c, d);
                        for (int o1 = 1; o1 <= 4; ++o1) {
                            const int r1 = p[o1 - 1];
                            if (!passes(r1, limit)) continue;
                            const first_step step{a, b, r1, i, j};
                            for (const int sv : s) {
                                if (!passes(sv, limit)) continue;
                                for (const int w : op(r1, sv)) {
                                    if (!passes(w, limit)) continue;
                                    for (const int f : op(w, e))
                                        if (f > 0 && f <= highest_target)
                                            found(f, step, record_rule::keep_first);
                                }
                            }
                        }
                    }

                    // Shape 4: (a b)((c d) e).
                    if (k < l && 2 * m >= k + l && 2 * (k + l + m) >= 3 * (i + j)) {
                        const pair_results s = op(c, d);
                        for (int o1 = 1; o1 <= 4; ++o1) {
                            const int r1 = p[o1 - 1];
                            if (!passes(r1, limit)) continue;
                            const first_step step{a, b, r1, i, j};
                            for (const int sv : s) {
                                if (!passes(sv, limit)) continue;
                                for (const int x : op(sv, e)) {
                                    if (!passes(x, limit)) continue;
                                    for (const int f : op(r1, x))
                                        if (f > 0 && f <= highest_target)
                                            found(f, step, record_rule::keep_first);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

} // namespace quorvel::ways
