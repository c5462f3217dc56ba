#pragma once

#include "foundation/score_log.h"
#include "foundation/shared_state.h"

namespace quorvel {

// The title screen's work on the score log: a log that exists, and the known players collected from it. The
// outcome is for the player: a log that could not be created or written, or one not read whole.
log_outcome collect_players(shared_state& state, const score_log& log);

// The end of that work once the log has been read (the game reads it off the window's thread): the known
// players, and what the player is told of the creation and the read.
log_outcome take_players(shared_state& state, const score_log& log, log_outcome created,
                         const log_outcome& read);

// What the title screen does as it opens, all at once: start-up values, then the work on the log.
log_outcome start_up(shared_state& state, const score_log& log);

} // namespace quorvel
