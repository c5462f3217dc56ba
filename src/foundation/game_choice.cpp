/*
 * Derives from the shared state the mode a screen shows and the choice fixed when its game starts.
 */
#include "foundation/game_choice.h"

namespace quorvel {

play_mode mode_shown(const shared_state& state, bool screen_has_combat) {
    // Combat outranks the time-trial flag, but only on a screen that offers combat.
    if (screen_has_combat && state.combat_mode) return play_mode::combat;
    return state.time_trial_mode ? play_mode::time_trial : play_mode::ten_problem;
}

game_choice game_choice_from(const shared_state& state, bool screen_has_combat) {
    return {state.game_level, mode_shown(state, screen_has_combat), state.time_trial_seconds};
}

} // namespace quorvel
