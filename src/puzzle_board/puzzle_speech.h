#pragma once

#include <optional>
#include <string>
#include <string_view>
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
    // Combat: the players' calls to press their keys that show, and each player's points.
    std::vector<std::string> calls;
    std::vector<std::string> points;
};

// The sentences that tell what appeared between two moments, in the order the screen shows it: a new problem,
// the steps' results, the verdict, the prompt, the combat players' calls and points, the hints, the end of
// the game.
std::vector<std::string> puzzle_news(const puzzle_sight& before, const puzzle_sight& now);

// What a step row shows, part by part; a part not yet entered is empty.
struct step_row_parts {
    std::optional<int> first;
    std::optional<step_operation> operation;
    std::optional<int> second;
    std::optional<int> result;
};

// A step row read as one line, as a sighted child reads it: "First step: 10 minus 1 equals 9". What is not
// entered yet is left out ("First step: 10 minus"); an empty row reads "First step".
std::string step_row_reading(int step, const step_row_parts& row);

// A number the player may pick, read with the key that picks it and the name the hint gives it: a square by
// its letter ("A, 4, available"), a step's result by its step ("Result 1, 9, in use").
std::string square_reading(std::string_view letter, int value, bool available);
std::string result_reading(int step, int value, bool available);

} // namespace quorvel
