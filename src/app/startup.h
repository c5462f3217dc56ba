#pragma once

#include "foundation/score_log.h"
#include "foundation/shared_state.h"

namespace quorvel {

// The title screen's work on the score log: a log that exists, and the known players collected from it. The
// outcome is for the player: a log that could not be created or written, or one not read whole.
log_outcome collect_players(shared_state& state, const score_log& log);

// What the title screen does as it opens, all at once: start-up values, then the work on the log.
log_outcome start_up(shared_state& state, const score_log& log);

} // namespace quorvel
