#pragma once

#include <string>

#include "foundation/services.h"

namespace quorvel {
class puzzle_screen;
}

namespace quorvel::testing_tools {

// Time that moves only when the tool says so.
class manual_clock : public clock {
public:
    double now() override { return seconds; }
    calendar_date today() override { return {2026, 12, 13}; }
    double seconds = 1000.0;
};

// Plays a freshly opened puzzle screen into a named state by clicking its controls and ticking its timers:
// open, rest, glide, operation, wrong, erase, midway, offer, hint, solved, reveal, revealed, claim, gameover,
// bonus; and in a combat game (mode=combat) buzz (Q answering), steal (Q missed, P may steal), closed (P let
// the steal pass: the first step shows), point (P buzzed and solved: the badge shows) and winner. False when
// the state cannot be reached on this screen or with this problem.
bool play_into(puzzle_screen& screen, manual_clock& time, const std::string& state);

} // namespace quorvel::testing_tools
