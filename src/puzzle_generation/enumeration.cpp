/*
 * Builds the reach tables for puzzle numbers by running the generic way loops, or the lookup-based
 * tally for small operands, with callbacks that count ways and keep first steps. Three numbers
 * always use the full rules; four and five pick easy or full rules by level and may add an
 * easy-only counting pass. sign_marks and recount_all give the special counts for the first
 * three-number level and for no-solution problems.
 */
#include "puzzle_generation/enumeration.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "puzzle_generation/enumeration_loops.h"
#include "puzzle_generation/looked_up_ways.h"

namespace quorvel {
namespace {

struct full_rules {
    pair_results operator()(int x, int y) const { return combine(x, y); }
};
struct easy_rules {
    pair_results operator()(int x, int y) const { return combine_easy(x, y); }
};

// Counts every way and keeps a first step under the loops' record rule.
auto counting_and_recording(reach_tables& tables) {
    // Every way adds one to the count, whether or not its first step is kept.
    return [&tables](int f, const first_step& step, ways::record_rule rule) {
        first_step& record = tables.first_step_record[f];
        if (rule == ways::record_rule::replace || is_empty(record)) record = step;
        ++tables.reach_count[f];
    };
}

auto counting_only(result_counts& counts) {
    return [&counts](int f, const first_step&, ways::record_rule) { ++counts[f]; };
}

// Three numbers limit only the first step, to below 50; four and five numbers let intermediates
// reach 50 itself, since passes tests value < limit.
constexpr int three_number_first_limit = highest_target;
constexpr int larger_game_limit = highest_target + 1;

reach_tables enumerate_three(int level, std::span<const int> n) {
    reach_tables tables;
    ways::three_numbers(n, full_rules{}, three_number_first_limit, counting_and_recording(tables));
    if (level == 1) tables.reach_count = sign_marks(n);
    return tables;
}

// The four- and five-number ways of the generic loops, one pass per rules: for numbers beyond the lookup.
template <class levels_rules>
void enumerate_larger(std::span<const int> n, reach_tables& tables, bool easy_pass) {
    const auto run = [n](auto rules, auto&& found) {
        if (n.size() == 4)
            ways::four_numbers(n, rules, larger_game_limit, found);
        else
            ways::five_numbers(n, rules, larger_game_limit, found);
    };
    run(levels_rules{}, counting_and_recording(tables));
    // The easy pass writes only easy_reach_count, so the records stay those of the rules chosen
    // for the level.
    if (easy_pass) run(easy_rules{}, counting_only(tables.easy_reach_count));
}

void check_size(std::span<const int> numbers, std::size_t low, std::size_t high) {
    if (numbers.size() < low || numbers.size() > high)
        throw std::invalid_argument("a puzzle has three, four or five numbers (recounts: three or four)");
}

} // namespace

reach_tables enumerate(int level, std::span<const int> numbers) {
    check_size(numbers, 3, 5);
    if (numbers.size() == 3) return enumerate_three(level, numbers);
    reach_tables tables;
    // The five-number game always counts the easy ways: its level 1 targets are chosen among them anyway, and
    // its higher levels refuse them. At level 1 of four numbers the counts are the easy ones already.
    const bool count_easy = numbers.size() == 5 || level >= 2;
    // The lookup path is taken only when every number is below lookup_operands; one larger number
    // sends the whole set through the generic loops.
    const bool looked_up = std::all_of(numbers.begin(), numbers.end(), [](int v) { return v < lookup_operands; });
    if (!looked_up) {
        if (level == 1)
            enumerate_larger<easy_rules>(numbers, tables, count_easy);
        else
            enumerate_larger<full_rules>(numbers, tables, count_easy);
        return tables;
    }
    enumerate_looked_up(numbers, level == 1 ? step_rules::easy : step_rules::full, count_easy, tables);
    return tables;
}

result_counts sign_marks(std::span<const int> n) {
    result_counts marks{};
    const auto mark = [&marks](int s) {
        // Only positive sums up to highest_target are marked; a combination such as 2 - 5 - 1 is
        // dropped.
        if (s > 0 && s <= highest_target) marks[s] = 1;
    };
    for (const int sa : {1, -1})
        for (const int sb : {1, -1})
            for (const int sc : {1, -1})
                mark(sa * n[0] + sb * n[1] + sc * n[2]);
    for (int one = 0; one < 3; ++one) {
        if (n[one] != 1) continue;
        // With numbers 4, 1, 9 the 1 sits at index 1, so x is 9 and y is 4, marking 13 and 5.
        const int x = n[(one + 1) % 3], y = n[(one + 2) % 3];
        mark(x + y);
        mark(std::abs(x - y));
    }
    return marks;
}

result_counts recount_all(std::span<const int> numbers) {
    check_size(numbers, 3, 4);
    result_counts counts{};
    // ways::no_limit lets every nonnegative intermediate value through.
    if (numbers.size() == 3)
        ways::three_numbers(numbers, full_rules{}, ways::no_limit, counting_only(counts));
    else
        ways::four_numbers(numbers, full_rules{}, ways::no_limit, counting_only(counts));
    return counts;
}

} // namespace quorvel
