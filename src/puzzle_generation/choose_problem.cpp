/*
 * Sets up one puzzle problem by drawing numbers until a draw suits the size and level, enumerating
 * what they reach, then walking results 1 to 50 to a drawn index. decide_no_solution may switch to
 * a result no way reaches, target_index_range sizes the draw, and is_eligible and
 * passes_spread_rules filter it; the caller's no_solution_count grows only when a no-solution
 * problem is returned.
 */
#include "puzzle_generation/choose_problem.h"

#include <optional>

#include "foundation/services.h"
#include "puzzle_generation/enumeration.h"
#include "puzzle_generation/hint_text.h"
#include "puzzle_generation/number_draw.h"

namespace quorvel {
namespace {

// Counts results 1 to highest_target whose reach count and easy count satisfy the predicate; slot
// 0 is never asked.
int count_results(const reach_tables& tables, auto&& predicate) {
    int n = 0;
    for (int v = 1; v <= highest_target; ++v)
        n += predicate(tables.reach_count[v], tables.easy_reach_count[v]) ? 1 : 0;
    return n;
}

// The `index`-th result (from 1) of the walk over 1 to 50 that `counts` accepts; nothing when there are
// fewer.
std::optional<int> walk_to(int index, auto&& counts) {
    // With 7, 12 and 20 accepted, index 2 returns 12; index 0 never matches because ++seen starts
    // at 1, so it returns nothing.
    int seen = 0;
    for (int v = 1; v <= highest_target; ++v)
        if (counts(v) && ++seen == index) return v;
    return std::nullopt;
}

} // namespace

bool has_no_solution_problems(int size, int level) {
    return size < 5 && level >= 3;
}

bool decide_no_solution(int chance_draw, int no_solution_count, int problem_number) {
    if (no_solution_count >= 2) return false;
    if (problem_number == 9 || problem_number == 10) return true;
    return chance_draw == 3;
}

int target_index_range(int size, int level, const reach_tables& tables) {
    // Three numbers use a fixed range, 8 at levels 2 and 3 and 3 otherwise, whatever the tables
    // hold.
    if (size == 3) return level == 2 || level == 3 ? 8 : 3;
    if (size == 4) {
        if (level == 1) return count_results(tables, [](int reach, int) { return reach >= 1; });
        return count_results(tables, [](int reach, int easy) { return reach >= 1 && easy == 0; });
    }
    int eligible = 0;
    for (int v = 1; v <= highest_target; ++v)
        eligible += is_eligible(size, level, tables, v) ? 1 : 0;
    return eligible;
}

bool is_eligible(int size, int level, const reach_tables& tables, int v) {
    const int reach = tables.reach_count[v], easy = tables.easy_reach_count[v];
    if (size == 3) return level == 4 ? reach == 1 : reach >= 1;
    if (size == 4) return level == 4 ? reach >= 1 && easy == 0 : reach >= 1;
    switch (level) {
    case 1:
        return reach >= 1;
    case 2:
        // Level 2 of five numbers wants well-reached targets: more than five ways and none of them
        // easy.
        return reach > 5 && easy == 0;
    case 3:
        return reach >= 1 && easy == 0;
    default:
        return reach >= 1 && reach <= 4 && easy == 0;
    }
}

bool passes_spread_rules(int level, const result_counts& counts) {
    int spread = 0, unique = 0;
    // Only results up to 30 count: at least 8 distinct reached values, and at level 4 at least 3
    // reached by exactly one way.
    for (int v = 1; v <= 30; ++v) {
        spread += counts[v] > 0 ? 1 : 0;
        unique += counts[v] == 1 ? 1 : 0;
    }
    return spread >= 8 && (level != 4 || unique >= 3);
}

puzzle_problem choose_problem(int size, int level, int problem_number, bool combat_mode,
                              int& no_solution_count, random_source& random) {
    puzzle_problem problem;
    problem.size = size;
    problem.level = level;
    for (;;) {
        problem.puzzle_numbers = draw_numbers(size, level, random);
        if (!passes_sum_rule(level, problem.puzzle_numbers)) continue;
        problem.tables = enumerate(level, problem.puzzle_numbers);

        problem.no_solution_puzzle = false;
        if (has_no_solution_problems(size, level))
            problem.no_solution_puzzle =
                decide_no_solution(random.draw(4), no_solution_count, problem_number);
        // The unlimited recount means a 0 left in the counts is a result no way builds at all, not
        // just none within the limit.
        if (problem.no_solution_puzzle) problem.tables.reach_count = recount_all(problem.puzzle_numbers);

        int no_solution_index = 0, target_index = 0;
        if (size < 5) {
            no_solution_index = random.draw(5);
            target_index = random.draw(target_index_range(size, level, problem.tables));
        } else {
            const int eligible = target_index_range(size, level, problem.tables);
            // Five numbers retry at once when nothing is eligible, before the spread rules and the
            // walk.
            if (eligible == 0) continue;
            random.reseed_from_clock();
            target_index = random.draw(eligible);
        }

        if (size == 3 && level >= 2 && !passes_spread_rules(level, problem.tables.reach_count)) continue;

        const result_counts& counts = problem.tables.reach_count;
        const std::optional<int> target =
            problem.no_solution_puzzle
                ? walk_to(no_solution_index, [&](int v) { return counts[v] == 0; })
                : walk_to(target_index, [&](int v) { return is_eligible(size, level, problem.tables, v); });
        // The walk comes up empty when the drawn index exceeds the accepted results, such as index
        // 4 with only three unreachable values; the whole draw is retried.
        if (!target) continue;

        problem.target = *target;
        if (problem.no_solution_puzzle) {
            problem.hint_text = no_solution_hint;
            ++no_solution_count;
        } else {
            problem.hint_text = first_step_hint(size, problem.tables.first_step_record[problem.target],
                                                hint_prefix(size, combat_mode));
        }
        return problem;
    }
}

} // namespace quorvel
