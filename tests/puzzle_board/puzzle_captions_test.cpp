/*
 * Checks the pure set-up functions of a puzzle screen across the three variants threeDM, threeD4
 * and threeDS. open_puzzle_screen turns a shared_state and a variant into captions, menu check
 * marks and labels, and it also changes the state it is given, so several tests read the state
 * back after the call. problem_caption, opening_prompt, start_click_action and
 * five_number_game_end_at_set_up decide the text and action for each problem. Each test starts
 * from signed_in, changes only the flags under test and walks a table of rows.
 */
#include "puzzle_board/puzzle_captions.h"

#include <gtest/gtest.h>

#include "puzzle_board/board_model.h"

namespace quorvel {
namespace {

// Builds a signed-in state in which only the level varies between callers; the 30-second hint
// delay is the value the menu-check rows expect to see kept and marked as item 5.
shared_state signed_in(int game_level) {
    shared_state s;
    s.player_name = "Ann Lee";
    s.player_first_name = "Ann";
    s.game_level = game_level;
    s.hint_delay_seconds = 30;
    s.games_played = 7;
    return s;
}

// Each row is one variant, level and combat combination. The level label counts within the
// screen's own range: four-number level 6 reads "Level  2" and level 8 reads "Level  4" (4 lower),
// and five-number level 12 reads "Level  4" (8 lower). Spacing is compared literally, and it
// differs per variant ("Score  0" on the four-number P label, "Score 0" elsewhere).
TEST(puzzle_opening, writes_each_screens_captions) {
    struct row {
        puzzle_variant variant;
        int game_level;
        bool combat;
        std::string window, level, p_total, q_bonus;
        std::optional<std::string> p_score, q_score;
    };
    const auto three = puzzle_variant::threeDM(), four = puzzle_variant::threeD4(),
               five = puzzle_variant::threeDS();
    for (const auto& [variant, game_level, combat, window, level, p_total, q_bonus, p_score, q_score] : {
             row{three, 3, false, "Quorvel / Three-Number Puzzle Game / Ann Playing", "Level  3", "", "",
                 "Score 0", "Score 0"},
             row{three, 2, true, "Quorvel / Three-Number Puzzle Game /  Players P and Q Playing", "Level  2",
                 "P's Score  0", "Q's Score  0", "Score 0", "Score 0"},
             row{four, 6, false, "Quorvel / Four-Number Puzzle Game / Ann Playing", "Level  2", "", "",
                 "Score  0", "Score 0"},
             row{four, 8, true, "Quorvel / Four-Number Puzzle Game /  Players P and Q Playing", "Level  4",
                 "P's Score  0", "Q's Score  0", "Score  0", "Score 0"},
             // The five-number screen has no combat, whatever the shared flag says.
             row{five, 12, true, "Quorvel / Five-Number Puzzle Game / Ann Playing", "Level  4", "", "",
                 std::nullopt, std::nullopt},
         }) {
        // Tags any failure with the expected window caption, so the failing row can be told apart.
        SCOPED_TRACE(window);
        shared_state state = signed_in(game_level);
        // Set after signed_in so that the same base state serves both modes; the five-number row
        // shows that the screen overrides this flag.
        state.combat_mode = combat;
        const puzzle_opening o = open_puzzle_screen(state, variant);
        EXPECT_EQ(o.window_caption, window);
        EXPECT_EQ(o.game_level_label, level);
        EXPECT_EQ(o.total_game_score_label, p_total);
        EXPECT_EQ(o.time_bonus, q_bonus);
        // Optional: nullopt means the screen has no per-player score label at all, which is the
        // case on the five-number screen.
        EXPECT_EQ(o.p_player_score_label, p_score);
        EXPECT_EQ(o.q_player_score_label, q_score);
        EXPECT_EQ(o.congratulations_label, "Congratulations, Ann!!!");
        // The trailing blank is part of the expected label.
        EXPECT_EQ(o.advanced_well_done_label, "Well Done, Ann!!! ");
    }
}

// Besides the menu marks, checks what the call writes back into the state: the ten-problem flag is
// switched on when neither time trial nor combat is chosen, except on the five-number screen. The
// level item is the level minus 1 on the three-number screen (2 → 1, 4 → 3) and the level minus 5
// on the four-number screen (5 → 0, 7 → 2). UNSOLVABLE is enabled from three-number level 3 and is
// not enabled at four-number level 5.
TEST(puzzle_opening, checks_the_menus_and_brings_the_shared_state_in_line) {
    struct mode {
        bool time_trial, combat;
    };
    struct row {
        puzzle_variant variant;
        int game_level;
        mode m;
        bool ten_was;
        // wanted
        std::optional<int> level_item;
        bool ten, trial, combat;
        std::optional<int> hint_item;
        std::optional<bool> no_solution_menu;
        bool ten_problem_mode;
        int hint_delay;
    };
    const auto three = puzzle_variant::threeDM(), four = puzzle_variant::threeD4(),
               five = puzzle_variant::threeDS();
    for (const auto& [variant, game_level, m, ten_was, level_item, ten, trial, combat, hint_item,
                      no_solution_menu, ten_problem_mode, hint_delay] : {
             // A ten-problem game sets the flag even when it was off; "30 seconds" is item 5.
             row{three, 2, {false, false}, false, 1, true, false, false, 5, false, true, 30},
             row{three, 3, {true, false}, false, 2, false, true, false, 5, true, false, 30},
             // Combat shows "No Hint" and offers none, but the player's own delay stays for the next game.
             row{three, 4, {false, true}, false, 3, false, false, true, 12, true, false, 30},
             // The four-number screen shows its menu's own "15 seconds" outside combat and leaves the flag.
             row{four, 5, {false, false}, false, 0, true, false, false, 2, false, true, 30},
             row{four, 7, {false, true}, false, 2, false, false, true, 12, true, false, 30},
             // The five-number screen has no level marks and never changes the ten-problem flag.
             row{five,
                 10,
                 {true, false},
                 false,
                 std::nullopt,
                 false,
                 true,
                 false,
                 5,
                 std::nullopt,
                 false,
                 30},
             row{five, 9, {false, true}, false, std::nullopt, true, false, false, 5, std::nullopt, false, 30},
         }) {
        // Names the row by its screen and level, because several rows share a variant.
        SCOPED_TRACE(variant.screen_name + " " + std::to_string(game_level));
        shared_state state = signed_in(game_level);
        state.time_trial_mode = m.time_trial;
        state.combat_mode = m.combat;
        // These presets differ from what the call should leave behind, so each reset or change
        // becomes visible: ten flag off, problem 6, sound off.
        state.ten_problem_mode = ten_was;
        state.problem_number = 6;
        state.sound_on = false;
        const puzzle_opening o = open_puzzle_screen(state, variant);
        EXPECT_EQ(o.level_item_checked, level_item);
        EXPECT_EQ(o.ten_problem_checked, ten);
        EXPECT_EQ(o.time_trial_checked, trial);
        EXPECT_EQ(o.combat_checked, combat);
        // Other games are disabled exactly in the rows where combat ends up checked.
        EXPECT_EQ(o.other_games_disabled, combat);
        // In the combat rows the checked item is 12 while the stored delay stays 30, so the menu
        // mark changes without overwriting the player's setting.
        EXPECT_EQ(o.hint_delay_item_checked, hint_item);
        EXPECT_EQ(o.no_solution_menu_enabled, no_solution_menu);
        // Expected to be 1 in every row, even though sound_on was set to false above.
        EXPECT_EQ(o.sound_item_checked, 1);
        EXPECT_EQ(state.ten_problem_mode, ten_problem_mode);
        EXPECT_EQ(state.hint_delay_seconds, hint_delay);
        // Every opening restarts the problem count from 0, whatever it was before (6 here).
        EXPECT_EQ(state.problem_number, 0);
    }
}

// Only some delays have a menu item: 5 → 0, 15 → 2, 60 → 11 and 1000 → 12 (the item the combat
// rows check). A delay with no item, such as 17, leaves no item checked.
TEST(puzzle_opening, hint_delay_marks_follow_the_setting) {
    for (const auto& [delay, item] : std::vector<std::pair<int, std::optional<int>>>{
             {5, 0}, {15, 2}, {60, 11}, {1000, 12}, {17, std::nullopt}}) {
        shared_state state = signed_in(1);
        state.hint_delay_seconds = delay;
        EXPECT_EQ(open_puzzle_screen(state, puzzle_variant::threeDM()).hint_delay_item_checked, item)
            << delay;
    }
}

// The first opening with three games played and no time trial tried suggests the time trial and
// raises games_played to 4, so the next opening no longer qualifies. When the trial was already
// tried, nothing is suggested and the count stays at 3.
TEST(puzzle_opening, suggests_the_time_trial_once_to_a_player_with_three_games_who_never_tried_it) {
    shared_state state = signed_in(1);
    state.games_played = 3;
    EXPECT_TRUE(open_puzzle_screen(state, puzzle_variant::threeDS()).suggest_time_trial);
    EXPECT_EQ(state.games_played, 4);
    EXPECT_FALSE(open_puzzle_screen(state, puzzle_variant::threeDM()).suggest_time_trial);

    shared_state tried = signed_in(1);
    tried.games_played = 3;
    tried.time_trial_tried = true;
    EXPECT_FALSE(open_puzzle_screen(tried, puzzle_variant::threeD4()).suggest_time_trial);
    EXPECT_EQ(tried.games_played, 3);
}

// Ten-problem play reads "Problem  1 of 10", combat drops the "of 10", and time trial shows no
// problem caption. The five-number row with the combat flag still gets the ten-problem caption.
TEST(problem_set_up, writes_the_problem_caption_of_the_mode) {
    struct row {
        puzzle_variant variant;
        bool time_trial, combat;
        std::optional<std::string> problem;
    };
    const auto three = puzzle_variant::threeDM(), five = puzzle_variant::threeDS();
    for (const auto& [variant, time_trial, combat, problem] : {
             row{three, false, false, "Problem  1 of 10"},
             row{three, false, true, "Problem  1"},
             row{three, true, false, std::nullopt},
             row{five, false, true, "Problem  1 of 10"},
         }) {
        shared_state state = signed_in(1);
        state.time_trial_mode = time_trial;
        state.combat_mode = combat;
        // Passing the variant's has_combat is what drops the combat flag for the five-number
        // screen.
        const game_choice game = game_choice_from(state, variant.has_combat);
        EXPECT_EQ(problem_caption(game, 1), problem) << variant.screen_name << time_trial << combat;
    }
}

// The UNSOLVABLE wording appears at three-number level 3 and four-number level 8, but not at
// three-number level 2 or five-number level 11; this matches the no_solution menu rows above.
TEST(problem_set_up, opens_with_the_unsolvable_prompt_only_on_levels_that_offer_it) {
    EXPECT_EQ(opening_prompt(puzzle_variant::threeDM(), 2),
              "Now click on the first number from your solution.");
    EXPECT_EQ(opening_prompt(puzzle_variant::threeDM(), 3),
              "Now click on the first number from your solution or on UNSOLVABLE.");
    EXPECT_EQ(opening_prompt(puzzle_variant::threeD4(), 8),
              "Now click on the first number from your solution or on UNSOLVABLE.");
    EXPECT_EQ(opening_prompt(puzzle_variant::threeDS(), 11),
              "Now click on the first number from your solution.");
}

// The caption must match exactly: "show scores" with a trailing blank falls back to setting up a
// problem, and "Next Problem " with its blank also sets one up. The five-number screen sets up a
// problem for every caption shown.
TEST(problem_set_up, reads_the_start_buttons_caption_on_the_three_and_four_number_screens) {
    struct row {
        puzzle_variant variant;
        std::string caption;
        start_click want;
    };
    const auto three = puzzle_variant::threeDM(), four = puzzle_variant::threeD4(),
               five = puzzle_variant::threeDS();
    for (const auto& [variant, caption, want] : {
             row{three, "start", start_click::set_up_problem},
             row{three, "Next Problem ", start_click::set_up_problem},
             row{three, "Play Again", start_click::play_again},
             row{four, "show scores", start_click::show_scores},
             row{four, "show scores ", start_click::set_up_problem},
             row{five, "show scores", start_click::set_up_problem},
             row{five, "Play Again", start_click::set_up_problem},
         }) {
        EXPECT_EQ(start_click_action(variant, caption), want)
            << variant.screen_name << " '" << caption << "'";
    }
}

// A ten-problem game ends when problem 11 is set up, even with 0 seconds spent, and goes on at
// problem 10 even after 500 seconds. A time-trial game ends once solving_seconds reaches the 240
// given in game_choice (239 goes on), and only then shows "Time Left 0".
TEST(problem_set_up, the_five_number_game_ends_when_the_problem_after_the_last_is_set_up) {
    struct row {
        bool time_trial;
        int problem_number;
        int solving_seconds;
        bool over;
        std::optional<std::string> label;
    };
    for (const auto& [time_trial, problem_number, solving_seconds, over, label] : {
             row{false, 10, 500, false, std::nullopt},
             row{false, 11, 0, true, std::nullopt},
             row{true, 14, 239, false, std::nullopt},
             row{true, 3, 240, true, "Time Left 0"},
         }) {
        const game_choice game{9, time_trial ? play_mode::time_trial : play_mode::ten_problem, 240};
        const auto end = five_number_game_end_at_set_up(game, problem_number, solving_seconds);
        EXPECT_EQ(end.over, over) << problem_number << " " << solving_seconds;
        EXPECT_EQ(end.problem_label, label);
    }
}

} // namespace
} // namespace quorvel
