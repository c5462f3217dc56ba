/*
 * Tests problem choice for the puzzle: choose_problem draws the board numbers, target, no-solution
 * flag and hint from a random source, and decide_no_solution decides when a problem is set without
 * a solution. A scripted fake_random feeds exact draws to worked cases, and each case checks that
 * every scripted draw is consumed in order. Seeded games then check properties over many games
 * against slow reference counts. The count argument is passed by reference and carries the number
 * of no-solution problems set so far in a game from one call to the next.
 */
#include "puzzle_generation/choose_problem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>

#include "puzzle_generation/hint_text.h"
#include "reference_ways.h"
#include "scripted_draws.h"
#include "support/fakes.h"

namespace quorvel {
namespace {

using testing::fake_random;

// A script of draws, each given as the value wanted and the range it is drawn from.
struct wanted {
    // One draw: the value wanted and the range it is drawn from, which script hands to uniform_for
    // to get the uniform that fake_random replays.
    int value, range;
};
std::vector<double> script(std::initializer_list<wanted> draws) {
    std::vector<double> out;
    for (const auto [value, range] : draws)
        out.push_back(testing::uniform_for(value, range));
    return out;
}

// One worked case: board size and level, combat mode, the no-solution count before the call, the
// scripted uniforms, and the expected numbers, target, flag and hint.
struct scripted_case {
    const char* name;
    int size, level;
    bool combat;
    int count_before;
    std::vector<double> uniforms;
    std::vector<int> want_numbers;
    int want_target;
    bool want_no_solution;
    std::string want_hint;
};

TEST(choose_problem, sets_the_worked_examples) {
    // In the first case, 1 + 2 + 3 = 6 falls short of the sum of 18 that expect_numbers_suit_level
    // also requires at levels 2 and 3, while 4 + 6 + 9 = 19 passes. In the level-1 case, 6 - 4 + 1
    // = 3 makes 3 a sign-marked target for {1, 4, 6}. The no-solution case with count 1 leaves
    // count at 2, and the case with count 2 gets a solvable problem despite the same chance draw.
    const scripted_case cases[] = {
        {"three numbers: a draw adding up to less than 18 is thrown away at once",
         3,
         2,
         false,
         0,
         script({{1, 15}, {2, 15}, {3, 15}, {4, 15}, {6, 15}, {9, 15}, {1, 5}, {8, 8}}),
         {4, 6, 9},
         19,
         false,
         "HINT    A + B =  10"},
        {"three numbers: a draw with 7 results up to 30 (and 31 besides) is thrown away after its index "
         "draws",
         3,
         2,
         false,
         0,
         script({{3, 15}, {7, 15}, {10, 15}, {1, 5}, {1, 8}, {4, 15}, {6, 15}, {9, 15}, {1, 5}, {1, 8}}),
         {4, 6, 9},
         1,
         false,
         "HINT    A + B =  10"},
        {"three numbers at level 4: only 2 results up to 30 of one way is thrown away; the target has one "
         "way",
         3,
         4,
         false,
         0,
         script({{1, 18},
                 {6, 18},
                 {18, 18},
                 {1, 4},
                 {1, 5},
                 {1, 3},
                 {3, 18},
                 {9, 18},
                 {14, 18},
                 {1, 4},
                 {1, 5},
                 {1, 3}}),
         {3, 9, 14},
         11,
         false,
         "HINT    B / A =  3"},
        {"three numbers at level 1: targets come from the sign marks, hints from the full records",
         3,
         1,
         false,
         0,
         script({{1, 10}, {4, 10}, {6, 10}, {5, 5}, {3, 3}}),
         {1, 4, 6},
         3,
         false,
         "HINT    B - A =  3"},
        {"combat writes the first step as such",
         3,
         1,
         true,
         0,
         script({{1, 10}, {4, 10}, {6, 10}, {5, 5}, {3, 3}}),
         {1, 4, 6},
         3,
         false,
         "First step of problem:  B - A =  3"},
        {"four numbers at level 2: the walk counts every reached result",
         4,
         2,
         false,
         0,
         script({{9, 12}, {2, 12}, {7, 12}, {5, 12}, {4, 5}, {1, 11}}),
         {2, 5, 7, 9},
         1,
         false,
         "HINT    D - C =  2"},
        {"four numbers at level 2, the last index",
         4,
         2,
         false,
         0,
         script({{9, 12}, {2, 12}, {7, 12}, {5, 12}, {4, 5}, {11, 11}}),
         {2, 5, 7, 9},
         13,
         false,
         "HINT    C + D =  16"},
        {"four numbers at level 2 where every result has an easy way: the smallest reached result",
         4,
         2,
         false,
         0,
         script({{1, 12}, {2, 12}, {11, 12}, {12, 12}, {2, 5}, {1, 1}}),
         {1, 2, 11, 12},
         1,
         false,
         "HINT    D - C =  1"},
        {"four numbers at level 4: only results without an easy way; none there means a new draw",
         4,
         4,
         false,
         0,
         script({{1, 12},
                 {2, 12},
                 {11, 12},
                 {12, 12},
                 {1, 4},
                 {1, 5},
                 {1, 1},
                 {2, 12},
                 {5, 12},
                 {7, 12},
                 {9, 12},
                 {1, 4},
                 {1, 5},
                 {1, 11}}),
         {2, 5, 7, 9},
         17,
         false,
         "HINT    A x D =  18"},
        {"four numbers at level 3: the chance draw gives a result no way reaches",
         4,
         3,
         false,
         0,
         script({{2, 12}, {5, 12}, {7, 12}, {9, 12}, {3, 4}, {2, 5}, {1, 1}}),
         {2, 5, 7, 9},
         11,
         true,
         "Oops - there is no solution!"},
        {"no-solution text in combat too; the fifth result no way reaches",
         4,
         3,
         true,
         1,
         script({{2, 12}, {5, 12}, {7, 12}, {9, 12}, {3, 4}, {5, 5}, {1, 1}}),
         {2, 5, 7, 9},
         39,
         true,
         "Oops - there is no solution!"},
        {"after two no-solution problems the chance draw is overruled",
         4,
         3,
         false,
         2,
         script({{2, 12}, {5, 12}, {7, 12}, {9, 12}, {3, 4}, {1, 5}, {1, 11}}),
         {2, 5, 7, 9},
         1,
         false,
         "HINT    D - C =  2"},
        {"five numbers: a draw with no eligible result is thrown away before any index is drawn",
         5,
         2,
         false,
         0,
         script({{1, 18},
                 {2, 18},
                 {3, 18},
                 {6, 18},
                 {18, 18},
                 {17, 18},
                 {3, 18},
                 {11, 18},
                 {5, 18},
                 {8, 18},
                 {1, 6}}),
         {3, 5, 8, 11, 17},
         19,
         false,
         " HINT   C - B =  3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A last value no draw of the case uses: it must be the next one left.
        constexpr double left_over = 0.123456;
        fake_random random(c.uniforms, 99);
        // left_over is queued after the case's draws, so the last check fails if the code drew too
        // few or too many.
        random.script({left_over});
        int count = c.count_before;
        // Problem number 4 is outside problems 9 and 10, where decide_no_solution forces a
        // no-solution problem, so only the chance draw and count decide.
        const puzzle_problem problem = choose_problem(c.size, c.level, 4, c.combat, count, random);
        EXPECT_EQ(problem.puzzle_numbers, c.want_numbers);
        EXPECT_EQ(problem.target, c.want_target);
        EXPECT_EQ(problem.no_solution_puzzle, c.want_no_solution);
        EXPECT_EQ(problem.hint_text, c.want_hint);
        // count rises by one exactly when a no-solution problem is set.
        EXPECT_EQ(count, c.count_before + (c.want_no_solution ? 1 : 0));
        // Only the five-number game reseeds, once, when it has a draw that suits the level.
        EXPECT_EQ(random.reseeds, c.size == 5 ? 1 : 0);
        // Every scripted draw was used, and no more: the draws came in the order the script assumes.
        EXPECT_EQ(random.uniform(), left_over);
    }
}

TEST(decide_no_solution, one_in_four_at_most_two_a_game_forced_at_problems_9_and_10) {
    struct row {
        int chance_draw, count, problem_number;
        bool want;
    };
    // A chance draw of 3 sets a no-solution problem while fewer than two have been set, so (3, 0,
    // 1) yes and (2, 0, 1) no. At count 2 nothing is set, even at problems 9 and 10. At 9 and 10
    // below count 2 it is forced whatever the draw, but not at 11, where draw 1 gives no and draw
    // 3 gives yes.
    for (auto [chance_draw, count, problem_number, want] :
         {row{3, 0, 1, true}, row{2, 0, 1, false}, row{4, 1, 8, false}, row{3, 1, 8, true},
          row{3, 2, 5, false}, row{1, 0, 9, true}, row{1, 1, 10, true}, row{3, 2, 9, false},
          row{3, 2, 10, false}, row{1, 1, 11, false}, row{3, 1, 11, true}}) {
        EXPECT_EQ(decide_no_solution(chance_draw, count, problem_number), want)
            << "draw " << chance_draw << ", count " << count << ", problem " << problem_number;
    }
}

// --- Properties over many seeded games
// -------------------------------------------------------------------------

struct parsed_hint {
    // first and second hold board values looked up from the hint's letters, not the letters
    // themselves.
    int first, second;
    char sign;
    int value;
};

// "<prefix>B - A =  4": the letters' values on the board, the sign and the value.
parsed_hint parse_hint(const std::string& text, const std::string& prefix, const std::vector<int>& numbers) {
    EXPECT_EQ(text.substr(0, prefix.size()), prefix) << text;
    const std::string step = text.substr(prefix.size());
    EXPECT_EQ(step.substr(5, 4), " =  ") << text;
    return {numbers.at(static_cast<std::size_t>(step.at(0) - 'A')),
            numbers.at(static_cast<std::size_t>(step.at(4) - 'A')), step.at(2), std::stoi(step.substr(9))};
}

// The hint's step is one the board accepts (larger value first for minus and divides), and what is left after
// it can still make the target.
void expect_hint_leads_to_target(const puzzle_problem& p) {
    // The prefix is asked for without combat, since the seeded games that call this never pass
    // combat.
    const parsed_hint h = parse_hint(p.hint_text, hint_prefix(p.size, false), p.puzzle_numbers);
    switch (h.sign) {
    case '+':
        EXPECT_EQ(h.first + h.second, h.value) << p.hint_text;
        break;
    case '-':
        EXPECT_EQ(h.first - h.second, h.value) << p.hint_text;
        break;
    case 'X':
    case 'x':
        // Multiplication is written 'X' on three-number boards and 'x' on larger ones.
        EXPECT_EQ(h.sign, p.size == 3 ? 'X' : 'x') << p.hint_text;
        EXPECT_EQ(h.first * h.second, h.value) << p.hint_text;
        break;
    case '/':
        // Divides is checked by multiplying back, so a step with a remainder cannot pass through
        // integer truncation.
        EXPECT_EQ(h.second * h.value, h.first) << p.hint_text;
        break;
    default:
        ADD_FAILURE() << "no operation in " << p.hint_text;
    }
    // One copy of each operand value is removed; numbers are distinct, as
    // expect_numbers_suit_level checks, so find reaches the square the hint named.
    std::vector<int> rest = p.puzzle_numbers;
    rest.erase(std::find(rest.begin(), rest.end(), h.first));
    rest.erase(std::find(rest.begin(), rest.end(), h.second));
    rest.push_back(h.value);
    EXPECT_TRUE(reference::can_make(rest, p.target)) << p.hint_text << " toward " << p.target;
}

// True when v is a signed sum ±a ±b ±c of the three numbers, or when one number is 1 and the sum
// or absolute difference of the other two is v.
bool sign_marked(const std::vector<int>& n, int v) {
    for (const int sa : {1, -1})
        for (const int sb : {1, -1})
            for (const int sc : {1, -1})
                if (sa * n[0] + sb * n[1] + sc * n[2] == v) return true;
    for (int one = 0; one < 3; ++one) {
        const int x = n[(one + 1) % 3], y = n[(one + 2) % 3];
        if (n[one] == 1 && (x + y == v || std::abs(x - y) == v)) return true;
    }
    return false;
}

// Whether the target suits the level, judged on counts made by the slow references.
void expect_target_suits_level(const puzzle_problem& p) {
    const auto& n = p.puzzle_numbers;
    const int v = p.target;
    // Three numbers: level 1 needs a sign-marked target, levels 2 and 3 at least one way, and
    // level 4 exactly one way, on counts taken with limit 50.
    if (p.size == 3) {
        const result_counts counts = reference::three_numbers(n, 50).counts;
        if (p.level == 1) {
            EXPECT_TRUE(sign_marked(n, v)) << v;
        }
        if (p.level == 2 || p.level == 3) {
            EXPECT_GE(counts[v], 1) << v;
        }
        if (p.level == 4) {
            EXPECT_EQ(counts[v], 1) << v;
        }
        return;
    }
    // Larger boards compare full board counts with easy-result counts, and level 1 is judged on
    // the easy counts.
    const auto full = p.size == 4 ? reference::four_numbers(n, reference::board_results, 51).counts
                                  : reference::five_numbers(n, reference::board_results).counts;
    const auto easy = p.size == 4 ? reference::four_numbers(n, reference::easy_results, 51).counts
                                  : reference::five_numbers(n, reference::easy_results).counts;
    const int level_counts = p.level == 1 ? easy[v] : full[v];
    // Four numbers need at least one way at every level, and at level 4 none of the ways may be
    // easy.
    if (p.size == 4) {
        EXPECT_GE(level_counts, 1) << v;
        if (p.level == 4) {
            EXPECT_EQ(easy[v], 0) << v;
        }
        return;
    }
    // Five numbers: level 2 needs more than five ways and none easy, level 3 at least one and none
    // easy, and level 4 one to four with none easy.
    switch (p.level) {
    case 1:
        EXPECT_GE(level_counts, 1) << v;
        break;
    case 2:
        EXPECT_GT(level_counts, 5) << v;
        EXPECT_EQ(easy[v], 0) << v;
        break;
    case 3:
        EXPECT_GE(level_counts, 1) << v;
        EXPECT_EQ(easy[v], 0) << v;
        break;
    default:
        EXPECT_GE(level_counts, 1) << v;
        EXPECT_LE(level_counts, 4) << v;
        EXPECT_EQ(easy[v], 0) << v;
    }
}

// Three numbers at levels 2 to 4: at least 8 results up to 30, and at level 4 at least 3 of them with one
// way, on the counts the target was chosen from (for a problem without a solution, those with no limit).
void expect_spread_suits_level(const puzzle_problem& p) {
    if (p.size != 3 || p.level == 1) return;
    const result_counts counts =
        reference::three_numbers(p.puzzle_numbers, p.no_solution_puzzle ? INT_MAX : 50).counts;
    int spread = 0, unique = 0;
    // spread counts results 1 to 30 with any way; unique counts those with exactly one.
    for (int v = 1; v <= 30; ++v) {
        spread += counts[v] > 0 ? 1 : 0;
        unique += counts[v] == 1 ? 1 : 0;
    }
    EXPECT_GE(spread, 8);
    if (p.level == 4) {
        EXPECT_GE(unique, 3);
    }
}

// Numbers must be distinct and within a range by size and level, sorted for four and five, and
// three numbers above level 1 must sum to at least 18, or 24 at level 4; the level-4 case {3, 9,
// 14} is within 18 and sums to 26.
void expect_numbers_suit_level(const puzzle_problem& p) {
    const auto& n = p.puzzle_numbers;
    ASSERT_EQ(n.size(), static_cast<std::size_t>(p.size));
    EXPECT_EQ(std::set<int>(n.begin(), n.end()).size(), n.size());
    const int range = p.size == 5    ? 18
                      : p.size == 4  ? (p.level == 1 ? 10 : 12)
                      : p.level == 1 ? 10
                      : p.level == 4 ? 18
                                     : 15;
    for (const int x : n)
        EXPECT_TRUE(x >= 1 && x <= range) << x;
    if (p.size > 3) {
        EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
    }
    if (p.size == 3 && p.level > 1) {
        EXPECT_GE(n[0] + n[1] + n[2], p.level == 4 ? 24 : 18);
    }
}

class seeded_games : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(seeded_games, set_problems_that_suit_the_level) {
    const auto [size, level] = GetParam();
    // Only boards of three or four numbers at levels 3 and 4 may set no-solution problems; one set
    // anywhere else fails the ASSERT at once.
    const bool with_no_solution = size < 5 && level >= 3;
    // Each size and level has its own fixed seed, e.g. 3002 for three numbers at level 2, so
    // failures repeat.
    fake_random random({}, static_cast<unsigned>(1000 * size + level));
    int games_with_a_chance_one = 0;
    for (int game = 0; game < 200; ++game) {
        int count = 0;
        // Indexed by problem number 1 to 10; slot 0 is never set.
        std::vector<bool> no_solution_at(11, false);
        for (int problem_number = 1; problem_number <= 10; ++problem_number) {
            const puzzle_problem p = choose_problem(size, level, problem_number, false, count, random);
            SCOPED_TRACE(::testing::Message()
                         << "game " << game << ", problem " << problem_number << ", target " << p.target
                         << ", hint \"" << p.hint_text << "\"");
            expect_numbers_suit_level(p);
            expect_spread_suits_level(p);
            ASSERT_TRUE(p.target >= 1 && p.target <= 50);
            no_solution_at[problem_number] = p.no_solution_puzzle;
            if (p.no_solution_puzzle) {
                ASSERT_TRUE(with_no_solution);
                EXPECT_EQ(p.hint_text, "Oops - there is no solution!");
                EXPECT_FALSE(reference::can_make(p.puzzle_numbers, p.target));
            } else {
                EXPECT_TRUE(reference::can_make(p.puzzle_numbers, p.target));
                expect_target_suits_level(p);
                expect_hint_leads_to_target(p);
            }
            // Ends the whole run at the first failing problem, so one fault does not repeat over
            // 200 games.
            if (HasFailure()) return;
        }
        if (!with_no_solution) continue;
        // A game that reaches problem 10 has exactly two; with none by chance before problem 9 they are 9
        // and 10.
        EXPECT_EQ(count, 2);
        EXPECT_EQ(std::count(no_solution_at.begin(), no_solution_at.end(), true), 2);
        // Indexes 0 to 8 cover problems 1 to 8, since slot 0 stays false.
        if (std::count(no_solution_at.begin(), no_solution_at.begin() + 9, true) == 0) {
            EXPECT_TRUE(no_solution_at[9] && no_solution_at[10]);
        } else {
            ++games_with_a_chance_one;
        }
    }
    // With one chance in four at each of problems 1 to 8, about 9 games in 10 have one before problem 9.
    if (with_no_solution) {
        // 1 - (3/4)^8 is about 0.9, so about 180 of 200 games are expected, and the bounds allow
        // for chance spread around that.
        EXPECT_GT(games_with_a_chance_one, 160);
        EXPECT_LT(games_with_a_chance_one, 196);
    }
}

// Each instance is named from its pair, e.g. "3_numbers_level_2".
INSTANTIATE_TEST_SUITE_P(every_size_and_level, seeded_games,
                         ::testing::Values(std::pair{3, 1}, std::pair{3, 2}, std::pair{3, 3}, std::pair{3, 4},
                                           std::pair{4, 1}, std::pair{4, 2}, std::pair{4, 3}, std::pair{4, 4},
                                           std::pair{5, 1}, std::pair{5, 2}, std::pair{5, 3},
                                           std::pair{5, 4}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "_numbers_level_" +
                                    std::to_string(info.param.second);
                         });

// Problems 9 and 10 are forced while count is below 2, so count is 2 by problem 10 whatever the
// chance draws; after that decide_no_solution refuses every further one, leaving exactly two in 40
// problems.
TEST(choose_problem, never_sets_more_than_two_unsolvable_problems_in_a_long_combat_game) {
    fake_random random({}, 7);
    int count = 0, unsolvable = 0;
    for (int problem_number = 1; problem_number <= 40; ++problem_number)
        unsolvable += choose_problem(3, 3, problem_number, true, count, random).no_solution_puzzle ? 1 : 0;
    EXPECT_EQ(unsolvable, 2);
    EXPECT_EQ(count, 2);
}

} // namespace
} // namespace quorvel
