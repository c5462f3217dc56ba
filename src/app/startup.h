#pragma once

#include "foundation/score_log.h"
#include "foundation/shared_state.h"

namespace quorvel {

// What the title screen does as it opens: start-up values, a score log that exists, the known players.
// The outcome tells whether the log could be created.
log_outcome start_up(shared_state& state, const score_log& log);

} // namespace quorvel
