#pragma once

// Plain computations the generator is checked against. They share no code with it: the board's arithmetic is
// written out again, the searches try every pairing with no limit, and the counting references try every
// operation code of every step and only then look at the values, the slow way round.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "puzzle_generation/reach_tables.h"

namespace quorvel::reference {

// The four results of the board's pair operation; nothing where it gives none.
inline std::array<std::optional<int>, 4> board_results(int x, int y) {
    const int larger = x > y ? x : y, smaller = x > y ? y : x;
    std::array<std::optional<int>, 4> out{x + y, larger - smaller, std::nullopt, std::nullopt};
    if (x * y < 10000) out[2] = x * y;
    if (smaller != 0 && larger % smaller == 0) out[3] = larger / smaller;
    return out;
}

inline std::array<std::optional<int>, 4> easy_results(int x, int y) {
    const int larger = x > y ? x : y, smaller = x > y ? y : x;
    std::array<std::optional<int>, 4> out{x + y, larger - smaller, std::nullopt, std::nullopt};
    if (smaller <= 2) out[2] = smaller * larger;
    if (smaller == 1 || (smaller == 2 && larger % 2 == 0) || larger == smaller || larger == 2 * smaller)
        out[3] = larger / smaller;
    return out;
}

// Whether repeatedly replacing two values by one of their results can end in the single value `target`.
inline bool can_make(std::vector<int> values, int target) {
    if (values.size() == 1) return values[0] == target;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            std::vector<int> rest;
            for (std::size_t k = 0; k < values.size(); ++k)
                if (k != i && k != j) rest.push_back(values[k]);
            for (const auto& r : board_results(values[i], values[j])) {
                if (!r) continue;
                rest.push_back(*r);
                if (can_make(rest, target)) return true;
                rest.pop_back();
            }
        }
    }
    return false;
}

using rules = std::array<std::optional<int>, 4> (*)(int, int);

// A way's values, step by step; the way counts when every intermediate is present and below `limit` and the
// final value lies in 1..`highest`.
inline bool below(const std::optional<int>& v, int limit) {
    return v && *v < limit;
}

struct tables {
    result_counts counts{};
    std::array<first_step, highest_target + 1> records{};
};

enum class keep { last, first };

inline void note(tables& t, const std::optional<int>& f, int highest, const first_step& step, keep rule) {
    if (!f || *f <= 0 || *f > highest) return;
    if (rule == keep::last || t.records[*f][0] == 0) t.records[*f] = step;
    ++t.counts[*f];
}

// Three numbers: (pair, o1, o2) with the first step in 0..first_limit-1 and the result in 1..49.
inline tables three_numbers(std::span<const int> n, int first_limit) {
    tables t;
    const int pairs[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
    for (int code = 1; code <= 3; ++code)
        for (int o1 = 1; o1 <= 4; ++o1)
            for (int o2 = 1; o2 <= 4; ++o2) {
                const auto [x, y, z] = pairs[code - 1];
                const auto r1 = board_results(n[x], n[y])[o1 - 1];
                if (!below(r1, first_limit)) continue;
                note(t, board_results(n[z], *r1)[o2 - 1], 49, {code, n[x], o1, n[y], 0}, keep::first);
            }
    return t;
}

// Four numbers: the chain ((a b) c) d, then the two pairs (a b)(c d), for every first pair and order of the
// rest.
inline tables four_numbers(std::span<const int> n, rules op, int limit) {
    tables t;
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            for (int k = 1; k <= 4; ++k) {
                if (k == i || k == j) continue;
                const int l = 10 - i - j - k;
                const int a = n[i - 1], b = n[j - 1], c = n[k - 1], d = n[l - 1];
                for (int o = 0; o < 64; ++o) {
                    const int o1 = o / 16, o2 = o / 4 % 4, o3 = o % 4;
                    const auto r1 = op(a, b)[o1];
                    if (!below(r1, limit)) continue;
                    const auto r2 = op(*r1, c)[o2];
                    if (!below(r2, limit)) continue;
                    note(t, op(*r2, d)[o3], 50, {a, b, *r1, i, j}, keep::last);
                }
                for (int o = 0; o < 64; ++o) {
                    const int o1 = o / 16, o2 = o / 4 % 4, o3 = o % 4;
                    const auto r1 = op(a, b)[o1];
                    const auto s = op(c, d)[o2];
                    if (!below(r1, limit) || !below(s, limit)) continue;
                    note(t, op(*r1, *s)[o3], 50, {a, b, *r1, i, j}, keep::first);
                }
            }
    return t;
}

// Five numbers: four shapes for every first pair and order of the rest, each allowed by rules on the
// positions. `shapes` can leave shapes out.
inline tables five_numbers(std::span<const int> n, rules op,
                           std::array<bool, 4> shapes = {true, true, true, true}) {
    tables t;
    const int limit = 51;
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            for (int k = 1; k <= 5; ++k)
                for (int l = 1; l <= 5; ++l)
                    for (int m = 1; m <= 5; ++m) {
                        if (k == i || k == j || l == i || l == j || l == k || m == i || m == j || m == k ||
                            m == l)
                            continue;
                        const int a = n[i - 1], b = n[j - 1], c = n[k - 1], d = n[l - 1], e = n[m - 1];
                        const bool shape_allowed[4] = {
                            2 * k >= i + j && l < m && 3 * (l + m) >= 2 * (i + j + k),
                            2 * k >= i + j && 3 * l >= i + j + k && m >= 3,
                            k < l && i + j <= k + l && m >= 3,
                            k < l && 2 * m >= k + l && 2 * (k + l + m) >= 3 * (i + j),
                        };
                        for (int shape = 0; shape < 4; ++shape) {
                            if (!shapes[shape] || !shape_allowed[shape]) continue;
                            for (int o = 0; o < 256; ++o) {
                                const int o1 = o / 64, o2 = o / 16 % 4, o3 = o / 4 % 4, o4 = o % 4;
                                const auto r1 = op(a, b)[o1];
                                if (!below(r1, limit)) continue;
                                std::optional<int> u, v; // the second and third intermediates
                                std::optional<int> f;
                                switch (shape) {
                                case 0: // ((a b) c)(d e)
                                    u = op(*r1, c)[o2], v = op(d, e)[o3];
                                    if (below(u, limit) && below(v, limit)) f = op(*u, *v)[o4];
                                    break;
                                case 1: // (((a b) c) d) e
                                    u = op(*r1, c)[o2];
                                    if (below(u, limit)) v = op(*u, d)[o3];
                                    if (below(v, limit)) f = op(*v, e)[o4];
                                    break;
                                case 2: // ((a b)(c d)) e
                                    u = op(c, d)[o2];
                                    if (below(u, limit)) v = op(*r1, *u)[o3];
                                    if (below(v, limit)) f = op(*v, e)[o4];
                                    break;
                                default: // (a b)((c d) e)
                                    u = op(c, d)[o2];
                                    if (below(u, limit)) v = op(*u, e)[o3];
                                    if (below(v, limit)) f = op(*r1, *v)[o4];
                                    break;
                                }
                                note(t, f, 50, {a, b, *r1, i, j}, shape == 0 ? keep::last : keep::first);
                            }
                        }
                    }
    return t;
}

} // namespace quorvel::reference
