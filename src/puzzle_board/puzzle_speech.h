#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/step_operation.h"

namespace quorvel {

// What a sighted player sees of a puzzle at one moment, as far as a screen reader has to tell it.
struct puzzle_sight {
    struct step {
        bool done = false; // its result shows
        int first = 0, second = 0, result = 0;
        std::optional<step_operation> operation;
        std::string wrong; // the wrong-step mark's text while it shows
    };
    int problem = 0; // a new number: a new problem, whose target and numbers are read
    int target = 0;
    std::vector<int> numbers;
    std::vector<step> steps; // step 1 first
    bool correct = false;
    std::string prompt;            // empty while none shows
    std::string hint, second_hint; // empty while hidden
    bool game_over = false;
};

// The sentences that tell what appeared between two moments, in the order the screen shows it: a new problem,
// the steps' results, the verdict, the prompt, the hints, the end of the game.
std::vector<std::string> puzzle_news(const puzzle_sight& before, const puzzle_sight& now);

} // namespace quorvel
