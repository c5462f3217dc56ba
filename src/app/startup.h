#pragma once

#include "foundation/score_log.h"
#include "foundation/shared_state.h"

namespace quorvel {

// What the title screen does as it opens: start-up values, a score log that exists, the known players.
// The outcome is for the player: a log that could not be created or written, or one not read whole.
log_outcome start_up(shared_state& state, const score_log& log);

} // namespace quorvel
