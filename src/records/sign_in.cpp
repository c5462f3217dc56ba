/*
 * Signs players in. check_new_name vets a typed name and returns the first refusal it meets.
 * sign_in_new_player stores just the names. sign_in_returning_player rebuilds the per-player state
 * from the score log and picks the screen to open. A typed name is trimmed with trimmed_name, but
 * a returning player's name is used exactly as given, so it must match the log records byte for
 * byte.
 */
#include "records/sign_in.h"

#include "foundation/sentence.h"
#include "foundation/translation.h"
#include "navigation/routing.h"
#include "records/player_names.h"

namespace quorvel {

std::optional<name_refusal> check_new_name(const std::string& typed,
                                           const std::vector<std::string>& known_names) {
    // Leading and trailing blanks never count: the empty check and both comparisons use the
    // trimmed name.
    const std::string name = trimmed_name(typed);
    // TRANSLATORS: the titles and texts of the boxes that refuse a name at sign-in.
    if (name.empty()) return name_refusal{translate("Name"), translate("You must enter your name to play!")};
    if (!sign_in_takes_name(name))
        return name_refusal{translate("Name"),
                            translate("Sorry, a name cannot contain quotation marks or control characters.")};
    // Look-alike keys are compared, not the names themselves, so a name identical or only similar
    // on screen to a known player's is refused; the first match ends the search.
    const std::string key = look_alike_key(name);
    for (const auto& known : known_names) {
        if (look_alike_key(known) == key)
            return name_refusal{translate("Name Error"),
                                translate("Sorry, your first name is already being used by another player.  "
                                          "Please enter your first and last name.")};
    }
    return std::nullopt;
}

void sign_in_new_player(shared_state& state, const std::string& typed) {
    state.player_name = trimmed_name(typed);
    state.player_first_name = first_name_of(state.player_name);
}

// time_trial_mode and hint_delay_seconds are not reset here, so with no records for this name they
// keep the values already in the state.
screen_id sign_in_returning_player(shared_state& state, const std::string& name,
                                   const std::vector<score_record>& log) {
    state.player_name = name;
    state.player_first_name = first_name_of(name);
    // Every flag starts false and the count starts at zero, so only this player's records can set
    // them.
    state.puzzle_tutorial_seen = false;
    state.no_solution_explained = false;
    state.advanced_warmup_played = false;
    state.intermediate_warmup_played = false;
    state.time_trial_tried = false;
    state.games_played = 0;

    int last_level = 0;
    // Records are taken in log order, so the last matching one decides the level, time trial and
    // hint delay, while each flag turns true on any one matching record.
    for (const auto& r : log) {
        if (r.player_name != name) continue;
        last_level = r.game_level;
        state.time_trial_mode = r.time_trial;
        state.hint_delay_seconds = r.hint_delay_seconds;
        ++state.games_played;
        if (r.game_level > 0) state.puzzle_tutorial_seen = true;
        if (r.time_trial) state.time_trial_tried = true;
        if (r.game_level == 0) state.advanced_warmup_played = true;
        if (r.game_level == -1) state.intermediate_warmup_played = true;
        if (r.game_level == 3 || r.game_level == 4 || r.game_level == 7 || r.game_level == 8)
            state.no_solution_explained = true;
    }

    // With no matching record last_level stays 0; ten-problem mode and a game_mode of 2 or 1
    // follow the time trial setting just restored.
    state.game_level = last_level;
    state.ten_problem_mode = !state.time_trial_mode;
    state.game_mode = state.time_trial_mode ? 2 : 1;

    // A level beyond the puzzle codes can only come from an edited log; such a player starts at the welcome
    // screen.
    if (!is_puzzle_level(last_level)) return screen_id::welcome_form;
    return resume_puzzle_level(state, last_level);
}

} // namespace quorvel
