#pragma once

#include <optional>
#include <string>

#include "foundation/game_choice.h"
#include "foundation/shared_state.h"
#include "foundation/time_trial_suggestion.h"
#include "puzzle_board/puzzle_variant.h"
#include "puzzle_scoring/combat_match.h"

namespace quorvel {

// ---- a puzzle screen opening ----

// What a puzzle screen shows when it opens, and its menus' check marks. Labels not listed here open empty.
struct puzzle_opening {
    std::string window_caption;
    std::string game_level_label;
    std::string total_game_score_label;
    std::string time_bonus;
    std::optional<std::string> p_player_score_label; // none on the five-number screen
    std::optional<std::string> q_player_score_label;
    std::string congratulations_label;
    std::string advanced_well_done_label;

    std::optional<int> level_item_checked; // the screen's own level menu; none on the five-number screen
    bool ten_problem_checked = false;
    bool time_trial_checked = false;
    bool combat_checked = false;
    std::optional<int> hint_delay_item_checked;   // 0 to 11 for 5 to 60 seconds, 12 for "No Hint"
    int sound_item_checked = 0;                   // 0 "On", 1 "Off"
    bool other_games_disabled = false;            // combat: Five_game and the three warm-up items
    std::optional<bool> no_solution_menu_enabled; // none on the five-number screen

    bool suggest_time_trial = false; // show the suggestion box once, before anything else
};

// Opens a puzzle screen for a new game: brings the shared state in line (the ten-problem flag, the suggestion
// counted once, `problem_number` 0) and says what to show.
puzzle_opening open_puzzle_screen(shared_state& state, const puzzle_variant& variant);

// A combat player's score label: "Score " and the points with no blank before them (on the four-number screen
// P's label reads "Score  " with two blanks).
std::string player_score_caption(const puzzle_variant& variant, combat_player who, int points);

// ---- a new problem ----

// What a click on the start button does with the caption it shows.
enum class start_click { set_up_problem, play_again, show_scores };
start_click start_click_action(const puzzle_variant& variant, const std::string& start_caption);

// "Problem  3 of 10" (no " of 10" in combat); nothing in a time trial, where the label shows the time left.
std::optional<std::string> problem_caption(const game_choice& game, int problem_number);

// The five-number screen ends its game when it sets up the problem after the last: problem 11 of a
// ten-problem game, or any problem once a time trial's seconds are spent. The problem just set up is never
// played.
struct five_number_game_end {
    bool over = false;
    std::optional<std::string> problem_label; // "Time Left 0" in a time trial
};
five_number_game_end five_number_game_end_at_set_up(const game_choice& game, int problem_number,
                                                    int solving_seconds);

} // namespace quorvel
