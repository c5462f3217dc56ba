#pragma once

#include "foundation/screen_id.h"
#include "foundation/shared_state.h"

namespace quorvel {

// Every way into a game goes through these rules, which change the shared state and say which screen opens.
// The caller plays the click sound and closes itself quietly before opening the returned screen.

// Time-trial length of a puzzle level: 150 s for three numbers, 240 s for four and five.
int time_trial_seconds_for(int code);

// The game screen of a level code: the warm-up screen for 0 and below, else the puzzle screen of its size.
screen_id game_screen_for(int code);

// The intermediate (-1) or advanced (0) warm-up: its tutorial the first time, the game after that.
screen_id open_warmup_game(shared_state& state, int kind);

// A puzzle level chosen from a menu: the puzzle tutorial first, then the no-solution explanation the first
// time a level with unsolvable problems is chosen, else the game.
screen_id open_puzzle_level(shared_state& state, int code);

// The same without the tutorial check, for a returning player sent straight back to the last puzzle game.
screen_id resume_puzzle_level(shared_state& state, int code);

// The welcome screen's "Main Puzzle Games": three-number level 1, through the tutorial the first time.
screen_id open_main_puzzle_games(shared_state& state);

// What the puzzle tutorial's Play and Skip buttons do.
screen_id leave_puzzle_tutorial(shared_state& state);

} // namespace quorvel

namespace quorvel {

// Where the no-solution explanation's "Play!!!" leads. It always leads on: a button that does nothing would
// leave the child only the close box, which asks to quit the game.
struct explanation_exit {
    enum class kind {
        close_only, // no level chosen yet, or none with no-solution problems: back to the screen below
        open_game,  // the puzzle screen of `game_level`, the level the player chose
    } what = kind::close_only;
    screen_id next = screen_id::welcome_form;
};

explanation_exit leave_no_solution_explanation(const shared_state& state);

} // namespace quorvel
