#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/screen_id.h"
#include "foundation/shared_state.h"
#include "records/score_log_file.h"

namespace quorvel {

// Why a typed name is turned away: the message box's title and text.
struct name_refusal {
    std::string title;
    std::string text;
};

// Checks a newly typed name, without the blanks around it, against the known players (names that look alike
// on the screen count as the same, so nobody is mistaken for somebody else later) and against what the score
// log can hold.
std::optional<name_refusal> check_new_name(const std::string& typed,
                                           const std::vector<std::string>& known_names);

// A new player: only the names are set, without the blanks around the typed name; everything else keeps its
// start-up value.
void sign_in_new_player(shared_state& state, const std::string& typed);

// A returning player: the per-player flags and settings are rebuilt from that player's records; the answer is
// the screen to open (the last puzzle game, or the welcome screen after a warm-up or with no puzzle game).
screen_id sign_in_returning_player(shared_state& state, const std::string& name,
                                   const std::vector<score_record>& log);

} // namespace quorvel
