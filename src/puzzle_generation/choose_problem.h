#pragma once

#include <string>
#include <vector>

#include "puzzle_generation/reach_tables.h"

namespace quorvel {

class random_source;

// One problem as the puzzle screen sets it up.
struct puzzle_problem {
    int size = 0;                    // 3, 4 or 5 numbers
    int level = 0;                   // 1 to 4 within the size
    std::vector<int> puzzle_numbers; // square order: A first
    int target = 0;                  // 1 to 50
    bool no_solution_puzzle = false; // the target cannot be built; the player should say so
    std::string hint_text;           // the first step of one way, or the no-solution text
    reach_tables tables;             // those the target was chosen from (recounted for a no-solution problem)
};

// Whether the game at this size and level sets problems without a solution.
bool has_no_solution_problems(int size, int level);

// The one-in-four chance (the draw 1 to 4 came up 3), overruled by the game's count: never more than two
// problems without a solution, and problems 9 and 10 have none while fewer than two have come.
bool decide_no_solution(int chance_draw, int no_solution_count, int problem_number);

// Index range C of the target draw: the k-th eligible result (1 to C) becomes the target.
int target_index_range(int size, int level, const reach_tables& tables);

// Whether the walk over the results counts `v` toward the target index.
bool is_eligible(int size, int level, const reach_tables& tables, int v);

// Three numbers at levels 2 to 4: enough different results up to 30 (spread), and at level 4 enough reached
// by one way only (unique), or the draw is thrown away.
bool passes_spread_rules(int level, const result_counts& counts);

// Draws and enumerates until a draw suits the level, then picks the target (or a result no way reaches) and
// writes the hint text. `problem_number` is the number of the problem being set up (1 for the first);
// `no_solution_count` is the game's count of problems without a solution so far and goes up by one when this
// is another. The caller seeds `random` from the clock before the call; the five-number game reseeds once
// more before it draws the target.
puzzle_problem choose_problem(int size, int level, int problem_number, bool combat_mode,
                              int& no_solution_count, random_source& random);

} // namespace quorvel
