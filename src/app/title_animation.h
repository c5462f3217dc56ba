#pragma once

#include <optional>

#include "foundation/rgb.h"

namespace quorvel {

// A caption fading from the background blue to yellow while its shadow fades from blue to black.
struct fade_colours {
    rgb text;
    rgb shadow;
    bool operator==(const fade_colours&) const = default;
};

// s = tenths / 10; each channel rounded to nearest with ties to even.
fade_colours fade_at_tenths(int tenths);

// What the title screen does on the tick that brings its counter to `tick`.
struct title_step {
    bool play_drumroll = false;
    std::optional<fade_colours> presenter;
    bool show_bulbs = false;
    bool show_title = false;
    std::optional<fade_colours> title;
    bool hand_over = false;
};

title_step title_step_at(int tick);

inline constexpr int title_timer_ms = 100;

} // namespace quorvel
