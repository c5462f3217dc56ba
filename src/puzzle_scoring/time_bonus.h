#pragma once

#include <optional>

namespace quorvel {

// Nearest integer, ties to the even neighbour (12.5 gives 12, 37.5 gives 38), whatever the floating-point
// mode.
int round_half_even(double x);

// Half a score, rounded as above: 100, 50, 25, 12, 6, 3, 2, 1, 0.
int halved(int score);

// Whole seconds of an elapsed time, the fraction dropped.
int whole_seconds(double seconds);

// The bonus is factor × (window − elapsed) while the window is open. Three-number levels 3 and 4 use 0.41666
// as the game always has, not 5/12.
struct time_bonus_window {
    double seconds = 0;
    double factor = 0;
};

// For a puzzle `game_level` (1 to 12).
time_bonus_window time_bonus_window_for(int game_level);

// The bonus shown `elapsed` seconds into a problem; nothing once the window has closed, when the bonus is 0.
std::optional<int> time_bonus_at(int game_level, double elapsed);

// Picture durations of each puzzle screen, counted in ticks of its second timer (the periods themselves
// belong to the screen's puzzle_variant), so their lengths in seconds are the same on every screen.
struct screen_timing {
    int correct_ticks = 0;   // correct_image, 2 s
    int game_over_ticks = 0; // GAME_OVER, 8 s
    int bonus_ticks = 0;     // hint_bonus_screen, 10 s
};

screen_timing timing_for(int game_level);

} // namespace quorvel
