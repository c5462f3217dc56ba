/*
 * Decides which screen a request for a game opens, updating shared_state on the way. A level
 * chosen from a menu passes through open_puzzle_level, which may divert to the puzzle tutorial,
 * and then through resume_puzzle_level, which may divert once to the no-solution explanation
 * before game_screen_for picks the puzzle screen by size. Each warm-up kind opens its tutorial the
 * first time and the game after that, and leave_no_solution_explanation decides where the
 * explanation's Play leads.
 */
#include "navigation/routing.h"

namespace quorvel {

// Codes 1 to 4 give 150 s; code 5, the first four-number level (level_code_for(1, 0)), gives 240.
int time_trial_seconds_for(int code) { return code <= 4 ? 150 : 240; }

screen_id game_screen_for(int code) {
    if (code <= 0) return screen_id::Multiple_Choice_form;
    switch (puzzle_size_of(code)) {
    case 3: return screen_id::threeDM;
    case 4: return screen_id::threeD4;
    default: return screen_id::threeDS;
    }
}

screen_id open_warmup_game(shared_state& state, int kind) {
    state.game_level = kind;
    // Kind -1 uses the intermediate flag and every other kind uses the advanced one. The flag is
    // set on the first visit, so the tutorial shows once for each kind.
    bool& played = kind == -1 ? state.intermediate_warmup_played : state.advanced_warmup_played;
    if (played) return screen_id::Multiple_Choice_form;
    played = true;
    return screen_id::multple_choice_instructions_form;
}

namespace {
// By level_code_for, codes 3 and 4 are levels 3 and 4 of the three-number group, and codes 7 and 8
// are the same levels of the four-number group.
bool has_no_solution_problems(int code) { return code == 3 || code == 4 || code == 7 || code == 8; }
} // namespace

screen_id resume_puzzle_level(shared_state& state, int code) {
    state.game_level = code;
    state.time_trial_seconds = time_trial_seconds_for(code);
    // The explanation is shown once; later choices of any of these levels go straight to the game.
    if (has_no_solution_problems(code) && !state.no_solution_explained) {
        state.no_solution_explained = true;
        return screen_id::no_solution_form;
    }
    return game_screen_for(code);
}

screen_id open_puzzle_level(shared_state& state, int code) {
    state.no_level_menu_yet = false;
    state.game_level = code;
    // game_level is already set, so the tutorial's exit path knows the chosen level;
    // resume_puzzle_level then sets the level and the time-trial length again.
    if (!state.puzzle_tutorial_seen) return screen_id::instructions_form;
    return resume_puzzle_level(state, code);
}

screen_id open_main_puzzle_games(shared_state& state) {
    state.time_trial_seconds = time_trial_seconds_for(1);
    if (!state.puzzle_tutorial_seen) return screen_id::instructions_form;
    state.game_level = 1;
    return screen_id::threeDM;
}

screen_id leave_puzzle_tutorial(shared_state& state) {
    state.puzzle_tutorial_seen = true;
    state.game_level = 1;
    state.time_trial_seconds = time_trial_seconds_for(1);
    return screen_id::threeDM;
}

} // namespace quorvel

namespace quorvel {

explanation_exit leave_no_solution_explanation(const shared_state& state) {
    using kind = explanation_exit::kind;
    // If no level has been chosen from a menu, or game_level is not a puzzle level, the
    // explanation only closes.
    if (state.no_level_menu_yet || !is_puzzle_level(state.game_level)) return {kind::close_only};
    return {kind::open_game, game_screen_for(state.game_level)};
}

} // namespace quorvel
