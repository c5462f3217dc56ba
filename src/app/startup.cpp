#include "app/startup.h"

#include "records/score_log_file.h"

namespace quorvel {

log_outcome collect_players(shared_state& state, const score_log& log) {
    auto created = log.ensure_exists();
    auto contents = log.read_all();
    state.player_names = distinct_names(contents.records);
    if (!created.ok) created.error += "\nScores of this session may not be saved.";
    return created.ok ? contents.outcome : created;
}

log_outcome start_up(shared_state& state, const score_log& log) {
    state = shared_state{};
    return collect_players(state, log);
}

} // namespace quorvel
