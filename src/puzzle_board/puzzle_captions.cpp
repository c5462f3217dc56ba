/*
 * Works out what a puzzle screen shows when it opens and when each new problem is set up, as
 * strings and check-mark indexes that the screen applies. open_puzzle_screen also writes to the
 * shared state: it may turn on the ten-problem flag, and it sets the problem count to zero.
 */
#include "puzzle_board/puzzle_captions.h"
#include "foundation/number_text.h"

#include "puzzle_board/step_rules.h"

namespace quorvel {
namespace {

bool in_combat(const shared_state& state, const puzzle_variant& variant) {
    return variant.has_combat && state.combat_mode;
}

// Index of the "No Hint" menu item, one past the twelve delay items.
constexpr int no_hint_item = 12;

// Item i stands for (i + 1) * 5 seconds, so 15 seconds checks item 2 and 60 checks item 11. A
// delay that is not one of these multiples gives nullopt, so no item is checked.
std::optional<int> hint_delay_item(int hint_delay_seconds) {
    if (hint_delay_seconds == no_hint_delay) return no_hint_item;
    for (int i = 0; i < no_hint_item; ++i)
        if ((i + 1) * 5 == hint_delay_seconds) return i;
    return std::nullopt;
}

} // namespace

puzzle_opening open_puzzle_screen(shared_state& state, const puzzle_variant& variant) {
    puzzle_opening o;
    const bool combat = in_combat(state, variant);

    o.suggest_time_trial = time_trial_suggestion_due(state);

    if (variant.has_combat) {
        // The level menu counts from the variant's first level code, so a code two past it checks
        // item 2.
        o.level_item_checked = state.game_level - variant.first_level_code;
        if (combat) {
            o.combat_checked = true;
            o.other_games_disabled = true;
        } else if (state.time_trial_mode) {
            o.time_trial_checked = true;
        } else {
            // When neither combat nor a time trial is on, the game falls back to ten problems, and
            // the state is changed to match.
            state.ten_problem_mode = true;
            o.ten_problem_checked = true;
        }
        o.no_solution_menu_enabled = variant.level_of(state.game_level) >= 3;
        o.p_player_score_label = player_score_caption(variant, combat_player::p, 0);
        o.q_player_score_label = player_score_caption(variant, combat_player::q, 0);
    } else {
        o.time_trial_checked = state.time_trial_mode;
        o.ten_problem_checked = !state.time_trial_mode;
    }

    // Combat offers no hint, but leaves the player's own delay in the state for the games after it (and their
    // score records).
    if (combat)
        o.hint_delay_item_checked = no_hint_item;
    else if (variant.hint_delay_marks_from_design)
        o.hint_delay_item_checked = 2;
    else
        o.hint_delay_item_checked = hint_delay_item(state.hint_delay_seconds);
    o.sound_item_checked = state.sound_on ? 0 : 1;

    const std::string title = "Quorvel / " + variant.game_title + " / ";
    o.window_caption =
        combat ? title + " Players P and Q Playing" : title + state.player_first_name + " Playing";
    o.game_level_label = "Level " + signed_text(variant.level_of(state.game_level));
    // In combat, the status bar's total-score and time-bonus labels show P's and Q's points
    // instead.
    if (combat) {
        o.total_game_score_label = "P's Score  0";
        o.time_bonus = "Q's Score  0";
    }
    o.congratulations_label = "Congratulations, " + state.player_first_name + "!!!";
    o.advanced_well_done_label = "Well Done, " + state.player_first_name + "!!! ";

    // A new game starts with no problem counted.
    state.problem_number = 0;
    return o;
}

// The words come from the variant and carry their own spacing, so each screen sets how the points
// follow them.
std::string player_score_caption(const puzzle_variant& variant, combat_player who, int points) {
    return (who == combat_player::p ? variant.p_player_score_words : variant.q_player_score_words) +
           plain_text(points);
}

start_click start_click_action(const puzzle_variant& variant, const std::string& start_caption) {
    // Only a variant that tests its start caption can play again or show scores; any other caption
    // or variant sets up a problem.
    if (variant.tests_start_caption) {
        if (start_caption == "Play Again") return start_click::play_again;
        if (start_caption == "show scores") return start_click::show_scores;
    }
    return start_click::set_up_problem;
}

std::optional<std::string> problem_caption(const game_choice& game, int problem_number) {
    // Returns nothing, so a time trial's label keeps showing the time left.
    if (game.time_trial()) return std::nullopt;
    const std::string caption = "Problem " + signed_text(problem_number);
    return game.combat() ? caption : caption + " of 10";
}

five_number_game_end five_number_game_end_at_set_up(const game_choice& game, int problem_number,
                                                    int solving_seconds) {
    five_number_game_end end;
    if (game.time_trial()) {
        // For example, a 120-second trial ends at the first set-up once 120 or more seconds are
        // spent.
        end.over = solving_seconds >= game.time_trial_seconds;
        if (end.over) end.problem_label = "Time Left 0";
    } else {
        // Outside a time trial only the count ends the game: setting up problem 11 means ten have
        // been played.
        end.over = problem_number == 11;
    }
    return end;
}

} // namespace quorvel
