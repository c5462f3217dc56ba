#pragma once

#include <string>
#include <vector>

#include "warmup/warmup_game.h"

namespace quorvel {

// The sentences that tell what appeared on the warm-up screen between two moments, in the order the screen
// shows it: a new problem's numbers and choices, crossed-out choices, the verdict, the sums written on the
// chalk board, the instruction, the end of the game. `problem` counts the problems set up, so a problem
// with the same numbers as the last is still read as new.
std::vector<std::string> warmup_news(const warmup_view& before, int problem_before, const warmup_view& now,
                                     int problem_now);

// A choice read with the letter that picks it, in reading order: "A, 12, choice", "B, 9, crossed out".
std::string choice_reading(int square, int value, bool crossed_out);

// A sum written on the chalk board, read whole: "3 plus 6 equals 9".
std::string chalk_sum(const chalk_row& row);

// The five choices with the letters a keyboard player picks them by, in reading order, saying which are
// crossed out; nothing while no problem shows.
std::string choices_with_letters(const warmup_view& view);

} // namespace quorvel
