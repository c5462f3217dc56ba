#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "puzzle_generation/scripted_draws.h"
#include "support/fakes.h"
#include "warmup/warmup_game.h"

namespace quorvel::testing {

// Uniforms that make the default draw give this pair at its first try (first >= second).
inline std::vector<double> default_pair(int first, int second) {
    return {uniform_for(first, 12), uniform_for(second, 12)};
}

// Int(n r) giving `value`, 0 to n - 1.
inline double from_zero(int value, int n) {
    return uniform_for(value + 1, n);
}

inline std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A warm-up game on a fake clock and a scripted random source, driven through its click and tick handlers.
struct warmup_play {
    explicit warmup_play(int game_level, bool time_trial = false) {
        state.player_name = "Ann Lee";
        state.player_first_name = "Ann";
        state.game_level = game_level;
        state.time_trial_mode = time_trial;
        state.time_trial_tried = true;
        game = std::make_unique<warmup_game>(state);
    }

    warmup_game::start_result start(const std::vector<double>& script) {
        random.script(script);
        return game->click_start(now, random);
    }
    warmup_game::tick_result tick(double seconds = 0.07) {
        now += seconds;
        return game->tick1(now, state.hint_delay_seconds);
    }
    int square_of(int value) const {
        for (int i = first_choice_square; i < warmup_squares; ++i)
            if (view().square_shown[static_cast<std::size_t>(i)] &&
                view().square_value[static_cast<std::size_t>(i)] == value)
                return i;
        ADD_FAILURE() << "no choice shows " << value;
        return 0;
    }
    sound_cues choose(int value) { return game->click_square(square_of(value), state.sound_on, random, now); }
    // The first choice that is not right.
    int wrong_value() const {
        for (int i = first_choice_square; i < warmup_squares; ++i) {
            const int v = view().square_value[static_cast<std::size_t>(i)];
            if (game->kind().advanced() ? !game->problem().is_result(v) : v != game->problem().correct_answer)
                return v;
        }
        return -1;
    }
    // Every right choice of the problem on the screen.
    void answer() {
        if (!game->kind().advanced()) {
            choose(game->problem().correct_answer);
            return;
        }
        for (int i = first_choice_square; i < warmup_squares; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (view().square_shown[k] && game->problem().is_result(view().square_value[k]))
                game->click_square(i, state.sound_on, random, now);
        }
    }
    // A problem from the start click to its closing tick, answered right `seconds` after its start.
    warmup_game::tick_result play_problem(double seconds = 1.0) {
        game->click_start(now, random);
        tick();
        now += seconds - 0.07;
        answer();
        return tick(0.0);
    }
    const warmup_view& view() const { return game->view(); }

    shared_state state;
    fake_random random;
    double now = 5000.0;
    std::unique_ptr<warmup_game> game;
};

} // namespace quorvel::testing
