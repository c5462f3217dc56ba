#include "puzzle_generation/looked_up_ways.h"

#include <array>
#include <bit>
#include <cstdint>

namespace quorvel {
namespace {

// The orders of five positions, first pair (i < j) first, that some shape's position rules allow, and which
// shapes they allow. Each rule compares the position joining next with the mean of those already combined, so
// most orders of the same numbers are tried once.
struct five_positions {
    int i, j, k, l, m;
    std::array<bool, 4> shape;
};

constexpr std::size_t five_order_count = 22;

constexpr std::array<five_positions, five_order_count> five_number_orders = [] {
    std::array<five_positions, five_order_count> out{};
    std::size_t count = 0;
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            for (int k = 1; k <= 5; ++k)
                for (int l = 1; l <= 5; ++l) {
                    if (k == i || k == j || l == i || l == j || l == k) continue;
                    const int m = 15 - i - j - k - l;
                    const std::array<bool, 4> shape{
                        2 * k >= i + j && l < m && 3 * (l + m) >= 2 * (i + j + k), // ((a b) c)(d e)
                        // (((a b) c) d) e: d joins at or after the mean of the three already combined.
                        2 * k >= i + j && 3 * l >= i + j + k && m >= 3,
                        k < l && i + j <= k + l && m >= 3,                         // ((a b)(c d)) e
                        k < l && 2 * m >= k + l && 2 * (k + l + m) >= 3 * (i + j), // (a b)((c d) e)
                    };
                    if (!(shape[0] || shape[1] || shape[2] || shape[3])) continue;
                    if (count == out.size()) throw "more orders than the table holds";
                    out[count++] = {i, j, k, l, m, shape};
                }
    if (count != out.size()) throw "fewer orders than the table holds";
    return out;
}();

// Positions i < j of n numbers (at most five), numbered 0 to 9.
constexpr int pair_index(int i, int j) {
    return (i - 1) * (10 - i) / 2 + (j - i - 1);
}

// What the loops keep while they run, and how it becomes the tables.
//
// Counting. The last step of every way combines a value with a partner, and the partners of many ways are the
// same: the number at one position, the results of one pair of positions, or the first steps of one pair. So
// the loops only add up, per group of partners and per value, how many ways (and easy ways) arrive; the end
// combines each value once with each partner of its group. A value reached by several operations is followed
// once and counts for all of them; the easy ways are the ways whose every operation is also easy, counted
// beside the others instead of in a pass of their own.
//
// Records. A record is the first step of the way the generic loops would have met last (chains) or first (the
// other shapes), and every way from one first step shares it. So the loops give, per first step, the set of
// results it reaches, in the generic loops' order, and the end settles the records.
class way_tally {
public:
    explicit way_tally(std::span<const int> n, step_rules rules)
        : n_(n), lookup_(pair_lookup_for(rules)), outcomes_(lookup_.outcomes),
          final_results_(lookup_.final_results) {
        for (int i = 1; i <= static_cast<int>(n.size()); ++i)
            for (int j = i + 1; j <= static_cast<int>(n.size()); ++j)
                note_first_steps(i, j);
    }

    enum class record_rule { replace, keep_first };

    struct first_step_choice {
        int value, ways, easy_ways;
        int step; // index into steps_
    };

    // The distinct first steps of one pair of positions, in the order of the first operation giving each
    // value and in the order of the last.
    struct first_steps {
        std::array<first_step_choice, 4> by_first, by_last;
        int size = 0;
        std::span<const first_step_choice> first_wins() const { return {by_first.data(), std::size_t(size)}; }
        std::span<const first_step_choice> last_wins() const { return {by_last.data(), std::size_t(size)}; }
    };

    // Values waiting for the same partners in their last step.
    struct partner_group {
        std::array<int, lookup_operands> ways, easy_ways;
        result_set waiting = 0;
        std::array<pair_outcome, 4> partners;
        int partner_count = 0;

        void add(int value, int value_ways, int value_easy_ways) {
            ways[value] += value_ways;
            easy_ways[value] += value_easy_ways;
            waiting |= result_set{1} << value;
        }
    };

    const pair_outcomes& outcomes(int x, int y) const { return outcomes_[x][y]; }
    result_set final_results(int x, int y) const { return final_results_[x][y]; }
    const first_steps& first_steps_of(int i, int j) const { return first_steps_[pair_index(i, j)]; }

    // The last step joins the number at position m.
    partner_group& number_at(int m) {
        partner_group& group = group_at(m - 1);
        if (group.partner_count == 0) group.partners[group.partner_count++] = {to_value(n_[m - 1]), 1, 1};
        return group;
    }

    // The last step joins a result of the numbers at positions l < m.
    partner_group& results_of(int l, int m) {
        partner_group& group = group_at(5 + pair_index(l, m));
        if (group.partner_count == 0)
            for (const pair_outcome& t : outcomes(n_[l - 1], n_[m - 1]))
                group.partners[group.partner_count++] = t;
        return group;
    }

    // The last step joins a first step of the numbers at positions i < j.
    partner_group& first_steps_at(int i, int j) {
        partner_group& group = group_at(15 + pair_index(i, j));
        if (group.partner_count == 0)
            for (const first_step_choice& r1 : first_steps_of(i, j).first_wins())
                group.partners[group.partner_count++] = {to_value(r1.value), to_value(r1.ways),
                                                         to_value(r1.easy_ways)};
        return group;
    }

    void record(result_set reached, const first_step_choice& r1, record_rule rule) {
        if (rule == record_rule::replace) {
            replaced_[replaced_count_++] = {reached, r1.step};
            return;
        }
        const result_set fresh = reached & ~kept_;
        for_each_result(fresh, [&](int v) { kept_step_[v] = r1.step; });
        kept_ |= fresh;
    }

    void finish(reach_tables& tables, bool count_easy) const {
        // Local counters: the compiler then knows that adding to them changes no table entry.
        result_counts counts{}, easy_counts{};
        for (int g = 0; g < group_count; ++g) {
            if (!(used_groups_ & (1u << g))) continue;
            const partner_group& group = groups_[g];
            if (g < 5) { // a number: one partner, one way
                const int number = group.partners[0].value;
                for_each_result(group.waiting, [&](int x) {
                    const int ways = group.ways[x], easy_ways = group.easy_ways[x];
                    for (const pair_outcome& f : outcomes(x, number)) {
                        counts[f.value] += ways * f.ways;
                        easy_counts[f.value] += easy_ways * f.easy_ways;
                    }
                });
                continue;
            }
            for_each_result(group.waiting, [&](int x) {
                const int x_ways = group.ways[x], x_easy_ways = group.easy_ways[x];
                for (int p = 0; p < group.partner_count; ++p) {
                    const pair_outcome partner = group.partners[p];
                    const int ways = x_ways * partner.ways, easy_ways = x_easy_ways * partner.easy_ways;
                    for (const pair_outcome& f : outcomes(x, partner.value)) {
                        counts[f.value] += ways * f.ways;
                        easy_counts[f.value] += easy_ways * f.easy_ways;
                    }
                }
            });
        }
        // A final 0 is no result: it went to slot 0 so that the loop above need not ask.
        counts[0] = easy_counts[0] = 0;
        tables.reach_count = counts;
        if (count_easy) tables.easy_reach_count = easy_counts;

        // The last way with the replacing rule to reach a result keeps its first step; a result no such way
        // reaches keeps the first step of the first other way.
        result_set settled = 0;
        for (int r = replaced_count_ - 1; r >= 0; --r) {
            for_each_result(replaced_[r].reached & ~settled,
                            [&](int v) { tables.first_step_record[v] = steps_[replaced_[r].step]; });
            settled |= replaced_[r].reached;
        }
        for_each_result(kept_ & ~settled,
                        [&](int v) { tables.first_step_record[v] = steps_[kept_step_[v]]; });
    }

private:
    static constexpr int group_count = 25; // five positions, ten pairs' results, ten pairs' first steps

    struct replaced_record {
        result_set reached;
        int step;
    };

    template <class fn> static void for_each_result(result_set set, fn&& each) {
        for (; set != 0; set &= set - 1)
            each(std::countr_zero(set));
    }

    static std::uint8_t to_value(int v) { return static_cast<std::uint8_t>(v); }

    partner_group& group_at(int g) {
        partner_group& group = groups_[g];
        if (!(used_groups_ & (1u << g))) {
            used_groups_ |= 1u << g;
            group.ways.fill(0);
            group.easy_ways.fill(0);
        }
        return group;
    }

    void note_first_steps(int i, int j) {
        const int a = n_[i - 1], b = n_[j - 1];
        first_steps& out = first_steps_[pair_index(i, j)];
        const pair_outcomes& r1s = outcomes(a, b);
        for (const pair_outcome& r1 : r1s) {
            steps_[step_count_] = {a, b, r1.value, i, j};
            out.by_first[out.size++] = {r1.value, r1.ways, r1.easy_ways, step_count_++};
        }
        for (int r = 0; r < out.size; ++r)
            out.by_last[r] = out.by_first[r1s.by_last[r]];
    }

    std::span<const int> n_;
    const pair_lookup& lookup_;
    const decltype(pair_lookup::outcomes)& outcomes_;
    const decltype(pair_lookup::final_results)& final_results_;

    std::array<first_steps, 10> first_steps_;
    std::array<first_step, 10 * 4> steps_; // four first steps at most for each pair of positions
    int step_count_ = 0;

    std::array<partner_group, group_count> groups_;
    unsigned used_groups_ = 0;

    std::array<replaced_record, 12 * 4> replaced_; // four-number chains: twelve orders, four first steps each
    int replaced_count_ = 0;
    result_set kept_ = 0;
    std::array<int, highest_target + 1> kept_step_;
};

using rule = way_tally::record_rule;
using first_step_choice = way_tally::first_step_choice;

void four_numbers(std::span<const int> n, way_tally& tally) {
    for (int i = 1; i <= 4; ++i) {
        for (int j = i + 1; j <= 4; ++j) {
            const auto& p = tally.first_steps_of(i, j);
            for (int k = 1; k <= 4; ++k) {
                if (k == i || k == j) continue;
                const int l = 10 - i - j - k;
                const int c = n[k - 1], d = n[l - 1];

                // The chain ((a b) c) d.
                auto& chain_end = tally.number_at(l);
                for (const first_step_choice& r1 : p.last_wins()) {
                    result_set reached = 0;
                    for (const pair_outcome& r2 : tally.outcomes(r1.value, c)) {
                        chain_end.add(r2.value, r1.ways * r2.ways, r1.easy_ways * r2.easy_ways);
                        reached |= tally.final_results(r2.value, d);
                    }
                    tally.record(reached, r1, rule::replace);
                }

                // The two pairs (a b)(c d) give the same ways in either order of c and d, and with either
                // pair first: counted four times at the first order of the first of the two, whose records
                // the second order could not change. The other pair first still has records to give.
                if (k > l) continue;
                if (i < k) {
                    auto& pairs_end = tally.first_steps_at(i, j);
                    for (const pair_outcome& s : tally.outcomes(c, d))
                        pairs_end.add(s.value, 4 * s.ways, 4 * s.easy_ways);
                }
                for (const first_step_choice& r1 : p.first_wins()) {
                    result_set reached = 0;
                    for (const pair_outcome& s : tally.outcomes(c, d))
                        reached |= tally.final_results(r1.value, s.value);
                    tally.record(reached, r1, rule::keep_first);
                }
            }
        }
    }
}

void five_numbers(std::span<const int> n, way_tally& tally) {
    for (const five_positions& at : five_number_orders) {
        const int c = n[at.k - 1], d = n[at.l - 1], e = n[at.m - 1];
        const auto& p = tally.first_steps_of(at.i, at.j);

        if (at.shape[0]) { // ((a b) c)(d e)
            auto& end = tally.results_of(at.l, at.m);
            const pair_outcomes& t = tally.outcomes(d, e);
            for (const first_step_choice& r1 : p.last_wins()) {
                result_set reached = 0;
                for (const pair_outcome& r2 : tally.outcomes(r1.value, c)) {
                    end.add(r2.value, r1.ways * r2.ways, r1.easy_ways * r2.easy_ways);
                    for (const pair_outcome& tv : t)
                        reached |= tally.final_results(r2.value, tv.value);
                }
                tally.record(reached, r1, rule::replace);
            }
        }

        if (at.shape[1]) { // (((a b) c) d) e
            auto& end = tally.number_at(at.m);
            for (const first_step_choice& r1 : p.first_wins()) {
                result_set reached = 0;
                for (const pair_outcome& r2 : tally.outcomes(r1.value, c)) {
                    const int ways = r1.ways * r2.ways, easy_ways = r1.easy_ways * r2.easy_ways;
                    for (const pair_outcome& r3 : tally.outcomes(r2.value, d)) {
                        end.add(r3.value, ways * r3.ways, easy_ways * r3.easy_ways);
                        reached |= tally.final_results(r3.value, e);
                    }
                }
                tally.record(reached, r1, rule::keep_first);
            }
        }

        if (at.shape[2]) { // ((a b)(c d)) e
            auto& end = tally.number_at(at.m);
            for (const first_step_choice& r1 : p.first_wins()) {
                result_set reached = 0;
                for (const pair_outcome& s : tally.outcomes(c, d)) {
                    const int ways = r1.ways * s.ways, easy_ways = r1.easy_ways * s.easy_ways;
                    for (const pair_outcome& w : tally.outcomes(r1.value, s.value)) {
                        end.add(w.value, ways * w.ways, easy_ways * w.easy_ways);
                        reached |= tally.final_results(w.value, e);
                    }
                }
                tally.record(reached, r1, rule::keep_first);
            }
        }

        if (at.shape[3]) { // (a b)((c d) e)
            auto& end = tally.first_steps_at(at.i, at.j);
            std::array<int, 16> xs;
            int x_count = 0;
            for (const pair_outcome& s : tally.outcomes(c, d))
                for (const pair_outcome& x : tally.outcomes(s.value, e)) {
                    end.add(x.value, s.ways * x.ways, s.easy_ways * x.easy_ways);
                    xs[x_count++] = x.value;
                }
            for (const first_step_choice& r1 : p.first_wins()) {
                result_set reached = 0;
                for (int x = 0; x < x_count; ++x)
                    reached |= tally.final_results(r1.value, xs[x]);
                tally.record(reached, r1, rule::keep_first);
            }
        }
    }
}

} // namespace

void enumerate_looked_up(std::span<const int> numbers, step_rules rules, bool count_easy,
                         reach_tables& tables) {
    way_tally tally(numbers, rules);
    if (numbers.size() == 4)
        four_numbers(numbers, tally);
    else
        five_numbers(numbers, tally);
    tally.finish(tables, count_easy);
}

} // namespace quorvel
