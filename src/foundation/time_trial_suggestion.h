#pragma once

#include "foundation/shared_state.h"

namespace quorvel {

inline constexpr const char* time_trial_suggestion_title = "Try the time-trial game.";
inline constexpr const char* time_trial_suggestion_text =
    "You haven't tried playing the time-trial game yet.  Many players find that game more exciting than the "
    "ten-problem game.  To play the time trial game, go to 'Options' on the menu bar.";

// Whether a game screen opening now suggests the time trial: to a player with exactly three games who never
// tried it. The suggestion counts as a game, so it is made once.
bool time_trial_suggestion_due(shared_state& state);

} // namespace quorvel
