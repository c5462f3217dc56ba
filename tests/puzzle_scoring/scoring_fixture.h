#pragma once

#include <gtest/gtest.h>

#include "puzzle_board/puzzle_variant.h"
#include "puzzle_scoring/puzzle_score.h"
#include "puzzle_scoring/time_bonus.h"
#include "support/fakes.h"

namespace quorvel::testing {

// One puzzle screen's scoring driven the way the screen drives it: the fake clock moves one Timer1 period at
// a time and the scoring tick runs after each step.
struct scoring_fixture {
    scoring_fixture(int game_level, game_mode mode = game_mode::ten_problem) : score(game_level, mode) {}

    void start() {
        ++problem_number;
        score.start_problem(clock.now());
    }

    // Ticks until `seconds` after the problem started; the player's click then lands between two ticks.
    void run_until(double seconds) {
        const double period = puzzle_variant::for_level(score.game_level).timer1_ms / 1000.0;
        const double end = score.problem_start_time + seconds;
        ASSERT_GE(end, clock.now()) << "the clock only moves forward";
        while (clock.now() + period <= end) {
            clock.advance(period);
            score.update(clock.now());
        }
        clock.seconds = end;
    }

    int solve_at(double seconds) {
        run_until(seconds);
        return score.problem_done(clock.now(), problem_number);
    }

    double elapsed() { return clock.now() - score.problem_start_time; }

    fake_clock clock;
    puzzle_score score;
    int problem_number = 0;
};

} // namespace quorvel::testing
