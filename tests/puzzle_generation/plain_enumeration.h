#pragma once

// The enumeration read step by step as the game's rules state it, and nothing more: nested loops over the
// operation of each step (first step outermost), each intermediate formed where its step comes and under its
// position rule, and a second pass of its own for the easy counts. The generator's fast enumeration must give
// the same tables on every draw, and the benchmark measures it against this.

#include <span>
#include <array>

#include "puzzle_generation/combine.h"
#include "puzzle_generation/reach_tables.h"

namespace quorvel::plain {

using rules = pair_results (*)(int, int);

inline bool passes(int value) {
    return value != no_result && value < 51;
}

struct pass_out {
    result_counts* counts;
    std::array<first_step, highest_target + 1>* records; // null: count only
};

inline void count(const pass_out& out, int f, const first_step& step, bool replace) {
    if (f <= 0 || f >= 51) return;
    ++(*out.counts)[f];
    if (out.records && (replace || (*out.records)[f][0] == 0)) (*out.records)[f] = step;
}

inline void four_numbers(std::span<const int> n, rules op, const pass_out& out) {
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            for (int k = 1; k <= 4; ++k) {
                if (k == i || k == j) continue;
                const int l = 10 - i - j - k;
                const int a = n[i - 1], b = n[j - 1], c = n[k - 1], d = n[l - 1];
                const pair_results p = op(a, b);
                // The chain ((a b) c) d.
                for (const int r1 : p) {
                    if (!passes(r1)) continue;
                    for (const int r2 : op(r1, c)) {
                        if (!passes(r2)) continue;
                        for (const int f : op(r2, d))
                            count(out, f, {a, b, r1, i, j}, true);
                    }
                }
                // The two pairs (a b)(c d).
                const pair_results s = op(c, d);
                for (const int r1 : p) {
                    if (!passes(r1)) continue;
                    for (const int r2 : s) {
                        if (!passes(r2)) continue;
                        for (const int f : op(r1, r2))
                            count(out, f, {a, b, r1, i, j}, false);
                    }
                }
            }
}

inline void five_numbers(std::span<const int> n, rules op, const pass_out& out) {
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            for (int k = 1; k <= 5; ++k)
                for (int l = 1; l <= 5; ++l)
                    for (int m = 1; m <= 5; ++m) {
                        if (k == i || k == j || l == i || l == j || l == k || m == i || m == j || m == k ||
                            m == l)
                            continue;
                        const int a = n[i - 1], b = n[j - 1], c = n[k - 1], d = n[l - 1], e = n[m - 1];
                        const pair_results p = op(a, b);
                        // Shape 1: ((a b) c)(d e).
                        for (const int r1 : p) {
                            if (!passes(r1) || 2 * k < i + j) continue;
                            for (const int r2 : op(r1, c)) {
                                if (!passes(r2) || l >= m) continue;
                                for (const int t : op(d, e)) {
                                    if (!passes(t) || 3 * (l + m) < 2 * (i + j + k)) continue;
                                    for (const int f : op(r2, t))
                                        count(out, f, {a, b, r1, i, j}, true);
                                }
                            }
                        }
                        // Shape 2: (((a b) c) d) e, the third step joining d at or after the mean position
                        // of the three already combined.
                        for (const int r1 : p) {
                            if (!passes(r1) || 2 * k < i + j) continue;
                            for (const int r2 : op(r1, c)) {
                                if (!passes(r2) || 3 * l < i + j + k) continue;
                                for (const int r3 : op(r2, d)) {
                                    if (!passes(r3) || m < 3) continue;
                                    for (const int f : op(r3, e))
                                        count(out, f, {a, b, r1, i, j}, false);
                                }
                            }
                        }
                        // Shape 3: ((a b)(c d)) e.
                        for (const int r1 : p) {
                            if (!passes(r1) || k >= l) continue;
                            for (const int s : op(c, d)) {
                                if (!passes(s) || i + j > k + l) continue;
                                for (const int w : op(r1, s)) {
                                    if (!passes(w) || m < 3) continue;
                                    for (const int f : op(w, e))
                                        count(out, f, {a, b, r1, i, j}, false);
                                }
                            }
                        }
                        // Shape 4: (a b)((c d) e).
                        for (const int r1 : p) {
                            if (!passes(r1) || k >= l) continue;
                            for (const int s : op(c, d)) {
                                if (!passes(s) || 2 * m < k + l) continue;
                                for (const int x : op(s, e)) {
                                    if (!passes(x) || 2 * (k + l + m) < 3 * (i + j)) continue;
                                    for (const int f : op(r1, x))
                                        count(out, f, {a, b, r1, i, j}, false);
                                }
                            }
                        }
                    }
}

// Three numbers: the pairs A B, A C, B C; the first step below 50, results 1 to 49; the first way found keeps
// its first step.
inline void three_numbers(std::span<const int> n, reach_tables& t) {
    const int pairs[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
    for (int code = 1; code <= 3; ++code) {
        const auto [x, y, z] = pairs[code - 1];
        const pair_results p = combine(n[x], n[y]);
        for (int o1 = 0; o1 < 4; ++o1) {
            const int r1 = p[o1];
            if (r1 < 0 || r1 >= 50) continue;
            for (int o2 = 0; o2 < 4; ++o2) {
                const int f = combine(n[z], r1)[o2];
                if (f <= 0 || f >= 50) continue;
                if (t.reach_count[f] == 0) t.first_step_record[f] = {code, n[x], o1 + 1, n[y], 0};
                ++t.reach_count[f];
            }
        }
    }
}

// Level 1 of three numbers: only the sums with every choice of signs, and with a 1 among the numbers the sum
// and the difference of the other two, are marked.
inline result_counts three_number_sign_marks(std::span<const int> n) {
    result_counts marks{};
    for (int signs = 0; signs < 8; ++signs) {
        const int s = (signs & 1 ? -n[0] : n[0]) + (signs & 2 ? -n[1] : n[1]) + (signs & 4 ? -n[2] : n[2]);
        if (s > 0 && s <= 50) marks[s] = 1;
    }
    for (int one = 0; one < 3; ++one) {
        if (n[one] != 1) continue;
        const int x = n[(one + 1) % 3], y = n[(one + 2) % 3];
        for (const int s : {x + y, x > y ? x - y : y - x})
            if (s > 0 && s <= 50) marks[s] = 1;
    }
    return marks;
}

// The level's rules with records, then, for four and five numbers, a whole second pass with the easy rules
// where the game counts easy ways.
inline reach_tables enumerate(int level, std::span<const int> n) {
    reach_tables t;
    if (n.size() == 3) {
        three_numbers(n, t);
        if (level == 1) t.reach_count = three_number_sign_marks(n);
        return t;
    }
    const rules levels_rules = level == 1 ? combine_easy : combine;
    const pass_out main_pass{&t.reach_count, &t.first_step_record};
    const pass_out easy_pass{&t.easy_reach_count, nullptr};
    if (n.size() == 4) {
        four_numbers(n, levels_rules, main_pass);
        if (level >= 2) four_numbers(n, combine_easy, easy_pass);
    } else {
        five_numbers(n, levels_rules, main_pass);
        five_numbers(n, combine_easy, easy_pass);
    }
    return t;
}

} // namespace quorvel::plain
