/*
 * Holds the rounding rules and the per-level time windows behind problem scores and picture
 * timings.
 */
#include "puzzle_scoring/time_bonus.h"

#include <cmath>

#include "foundation/shared_state.h"

namespace quorvel {

int round_half_even(double x) {
    const double below = std::floor(x);
    const double rest = x - below;
    auto whole = static_cast<long long>(below);
    // Rounds up when the rest is above one half, or exactly one half only from an odd floor: 12.5
    // has floor 12 and stays 12; 37.5 has floor 37 and becomes 38.
    if (rest > 0.5 || (rest == 0.5 && whole % 2 != 0)) ++whole;
    return static_cast<int>(whole);
}

int halved(int score) {
    return round_half_even(0.5 * score);
}

int whole_seconds(double seconds) {
    return static_cast<int>(std::trunc(seconds));
}

time_bonus_window time_bonus_window_for(int game_level) {
    const int level = level_within_size(game_level);
    switch (puzzle_size_of(game_level)) {
    case 3:
        return level <= 2 ? time_bonus_window{25, 1.25} : time_bonus_window{65, 0.41666};
    case 4:
        return level == 1 ? time_bonus_window{30, 1.25} : time_bonus_window{70, 0.42};
    default:
        return {65, 0.42};
    }
}

std::optional<int> time_bonus_at(int game_level, double elapsed) {
    const auto window = time_bonus_window_for(game_level);
    if (elapsed >= window.seconds) return std::nullopt;
    // For a window of {30, 1.25}, 10 s elapsed gives 1.25 × 20 = 25; at 30 s or later there is
    // nothing.
    return round_half_even(window.factor * (window.seconds - elapsed));
}

screen_timing timing_for(int game_level) {
    switch (puzzle_size_of(game_level)) {
    case 3:
        return {20, 80, 100};
    default: // the four- and five-number screens tick every 500 ms
        return {4, 16, 20};
    }
}

} // namespace quorvel
