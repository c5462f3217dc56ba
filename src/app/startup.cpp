#include "app/startup.h"

#include "records/score_log_file.h"

namespace quorvel {

log_outcome start_up(shared_state& state, const score_log& log) {
    state = shared_state{};
    auto created = log.ensure_exists();
    auto contents = log.read_all();
    state.player_names = distinct_names(contents.records);
    if (!created.ok) created.error += "\nScores of this session may not be saved.";
    return created.ok ? contents.outcome : created;
}

} // namespace quorvel
