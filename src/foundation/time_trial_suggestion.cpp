/*
 * Suggests the time trial once: raising games_played from three to four makes every later check
 * fail.
 */
#include "foundation/time_trial_suggestion.h"

namespace quorvel {

bool time_trial_suggestion_due(shared_state& state) {
    if (state.time_trial_tried || state.games_played != 3) return false;
    ++state.games_played;
    return true;
}

} // namespace quorvel
