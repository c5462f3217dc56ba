#pragma once

#include "foundation/shared_state.h"

namespace quorvel {

enum class play_mode { ten_problem, time_trial, combat };

// The game a screen plays, fixed when the game starts. Menus, tutorials and help screens opened over a
// running game change the shared state for the next game only; the running one keeps its level, mode and time
// limit to the end and into its score record.
struct game_choice {
    int game_level = 0;
    play_mode mode = play_mode::ten_problem;
    int time_trial_seconds = 0;

    bool time_trial() const { return mode == play_mode::time_trial; }
    bool combat() const { return mode == play_mode::combat; }
    bool operator==(const game_choice&) const = default;
};

// The mode the Options menu of a screen shows: combat only on a screen that offers it, then the time-trial
// flag, else a ten-problem game.
play_mode mode_shown(const shared_state& state, bool screen_has_combat);

// The choice a screen takes from the shared state when its game starts.
game_choice game_choice_from(const shared_state& state, bool screen_has_combat);

} // namespace quorvel
