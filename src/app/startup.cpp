/*
 * Collects the known players' names from the score log and picks what the player is told: a failed
 * creation, with a note that this session's scores may not be saved, is reported ahead of the
 * read's outcome.
 */
#include "app/startup.h"

#include <utility>

namespace quorvel {

log_outcome collect_players(shared_state& state, const score_log& log) {
    auto created = log.ensure_exists();
    return take_players(state, log, std::move(created), log.catch_up());
}

log_outcome take_players(shared_state& state, const score_log& log, log_outcome created,
                         const log_outcome& read) {
    state.player_names = log.player_names();
    if (!created.ok) created.error += "\nScores of this session may not be saved.";
    return created.ok ? read : created;
}

log_outcome start_up(shared_state& state, const score_log& log) {
    // All state is reset before the log work.
    state = shared_state{};
    return collect_players(state, log);
}

} // namespace quorvel
