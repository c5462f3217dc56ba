/*
 * Tests the routing rules on shared_state. The checks cover the fresh defaults, which screen each
 * entry point returns and what it writes back into the state, the close policy of each screen id,
 * the praise sound picked by one random draw, and the sound gate. The routing functions are called
 * on a plain state value without any screens; only the sound gate goes through fake services. A
 * second namespace block checks what leave_no_solution_explanation decides for each level.
 */
#include "navigation/routing.h"

#include <gtest/gtest.h>

#include "foundation/sounds.h"
#include "support/fakes.h"

namespace quorvel {
namespace {

TEST(start_up_values, are_those_of_a_fresh_state) {
    const shared_state s;
    EXPECT_EQ(s.game_level, -1);
    EXPECT_TRUE(s.ten_problem_mode);
    EXPECT_EQ(s.game_mode, 1);
    EXPECT_FALSE(s.time_trial_mode);
    EXPECT_FALSE(s.combat_mode);
    EXPECT_EQ(s.hint_delay_seconds, 15);
    EXPECT_TRUE(s.sound_on);
    EXPECT_TRUE(s.no_level_menu_yet);
    EXPECT_FALSE(s.puzzle_tutorial_seen || s.no_solution_explained || s.intermediate_warmup_played ||
                 s.advanced_warmup_played || s.time_trial_tried);
    EXPECT_EQ(s.time_trial_seconds, 0);
    EXPECT_EQ(s.player_count(), 0);
}

// An unseen tutorial opens instructions_form whatever the code and leaves trial seconds at 0. Once
// the tutorial is seen, codes 3 and 8 open the explanation one time and set its flag, while codes
// 1, 6 and 11 go straight to a game. Trial seconds are 150 for codes 1 and 3 and 240 for codes 6,
// 8 and 11.
TEST(open_puzzle_level, goes_through_tutorial_and_explanation_the_first_time) {
    struct row {
        bool tutorial_seen, explained;
        int code;
        screen_id opens;
        int trial_seconds;
        bool explained_after;
    };
    for (const auto& r : {
             row{false, false, 11, screen_id::instructions_form, 0, false},
             row{false, false, 3, screen_id::instructions_form, 0, false},
             row{true, false, 3, screen_id::no_solution_form, 150, true},
             row{true, false, 8, screen_id::no_solution_form, 240, true},
             row{true, true, 3, screen_id::threeDM, 150, true},
             row{true, false, 1, screen_id::threeDM, 150, false},
             row{true, false, 6, screen_id::threeD4, 240, false},
             row{true, false, 11, screen_id::threeDS, 240, false}, // five numbers never explain
         }) {
        shared_state s;
        s.puzzle_tutorial_seen = r.tutorial_seen;
        s.no_solution_explained = r.explained;
        EXPECT_EQ(open_puzzle_level(s, r.code), r.opens) << r.code;
        // In every row the level is stored and the level-menu flag is cleared, even when the
        // tutorial is what opens.
        EXPECT_EQ(s.game_level, r.code);
        EXPECT_FALSE(s.no_level_menu_yet);
        EXPECT_EQ(s.time_trial_seconds, r.trial_seconds) << r.code;
        EXPECT_EQ(s.no_solution_explained, r.explained_after) << r.code;
    }
}

// The first call sets no_solution_explained, so the second call with the same code goes straight
// to the game.
TEST(open_puzzle_level, explanation_shows_once) {
    shared_state s;
    s.puzzle_tutorial_seen = true;
    EXPECT_EQ(open_puzzle_level(s, 4), screen_id::no_solution_form);
    EXPECT_EQ(open_puzzle_level(s, 4), screen_id::threeDM);
}

// Leaving the tutorial after first choosing code 11 lands on threeDM at level 1 with 150 seconds,
// not on the five-number game.
TEST(open_puzzle_level, a_first_choice_of_five_numbers_ends_in_three_number_level_1) {
    shared_state s;
    EXPECT_EQ(open_puzzle_level(s, 11), screen_id::instructions_form);
    EXPECT_EQ(leave_puzzle_tutorial(s), screen_id::threeDM);
    EXPECT_EQ(s.game_level, 1);
    EXPECT_EQ(s.time_trial_seconds, 150);
    EXPECT_TRUE(s.puzzle_tutorial_seen);
}

TEST(main_puzzle_games, tutorial_first_then_level_1) {
    shared_state s;
    // A negative level is planted to show that the tutorial route sets 150 seconds anyway, and
    // that once the tutorial is seen the level becomes 1.
    s.game_level = -3;
    EXPECT_EQ(open_main_puzzle_games(s), screen_id::instructions_form);
    EXPECT_EQ(s.time_trial_seconds, 150);
    s.puzzle_tutorial_seen = true;
    EXPECT_EQ(open_main_puzzle_games(s), screen_id::threeDM);
    EXPECT_EQ(s.game_level, 1);
}

// Levels -1 and 0 each have their own played flag, so each kind shows its instructions on the
// first call only.
TEST(open_warmup_game, tutorial_once_per_kind) {
    shared_state s;
    EXPECT_EQ(open_warmup_game(s, -1), screen_id::multple_choice_instructions_form);
    EXPECT_EQ(s.game_level, -1);
    EXPECT_TRUE(s.intermediate_warmup_played);
    EXPECT_FALSE(s.advanced_warmup_played);
    EXPECT_EQ(open_warmup_game(s, -1), screen_id::Multiple_Choice_form);
    EXPECT_EQ(open_warmup_game(s, 0), screen_id::multple_choice_instructions_form);
    EXPECT_EQ(s.game_level, 0);
    EXPECT_EQ(open_warmup_game(s, 0), screen_id::Multiple_Choice_form);
}

// The seven help screens only close, Good_bye_form cannot close, and every other listed screen
// asks the quit question.
TEST(close_policies, follow_the_screen) {
    const auto ask = close_policy::ask_quit_question, close = close_policy::close_only;
    struct row {
        screen_id id;
        close_policy want;
    };
    for (auto [id, want] :
         {row{screen_id::startup_form, ask}, row{screen_id::name_form, ask},
          row{screen_id::welcome_form, ask}, row{screen_id::basic_warmup_selection_form, ask},
          row{screen_id::Multiple_Choice_form, ask}, row{screen_id::threeDM, ask},
          row{screen_id::threeD4, ask}, // a game in progress is not lost without a question
          row{screen_id::threeDS, ask}, row{screen_id::show_scores_form, ask},
          row{screen_id::instructions_form, ask}, row{screen_id::multple_choice_instructions_form, ask},
          row{screen_id::no_solution_form, ask}, row{screen_id::grand_overview_form, close},
          row{screen_id::overview_form, close}, row{screen_id::scoring_form, close},
          row{screen_id::why_play_form, close}, row{screen_id::suggestions_form, close},
          row{screen_id::combat_instructions_form, close}, row{screen_id::keyboard_help_form, close},
          row{screen_id::Good_bye_form, close_policy::cannot_close}})
        EXPECT_EQ(close_policy_of(id), want) << name_of(id);
}

TEST(praise, six_sounds_by_one_draw) {
    // The six draws rise through [0, 1) and must give the six praise sounds in this order, one
    // sound per draw.
    testing::fake_random random({0.0, 0.17, 0.34, 0.5, 0.67, 0.99});
    std::vector<sound> got;
    for (int i = 0; i < 6; ++i)
        got.push_back(praise_sound(random));
    EXPECT_EQ(got, (std::vector<sound>{sound::cor_glis, sound::right, sound::greatjob, sound::waytogo,
                                       sound::excelnt, sound::superb}));
}

TEST(sound_gate, plays_only_while_sound_is_on) {
    testing::fake_services f;
    play_if_sound_on(f.bundle, sound::tada);
    // Turning sound off after tada means Musica must not reach the fake, so the log holds tada
    // alone.
    f.state.sound_on = false;
    play_if_sound_on(f.bundle, sound::Musica);
    EXPECT_EQ(f.sound.sounds(), std::vector<sound>{sound::tada});
    EXPECT_EQ(file_name_of(sound::applause), "5applaus.wav");
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

// Play!!! never does nothing: a tutorial opened over a game may have left a warm-up level in the state.
TEST(no_solution_explanation, play_goes_on_to_the_level_chosen_or_back_below) {
    using kind = explanation_exit::kind;
    // Levels 3, 8 and 12 open threeDM, threeD4 and threeDS. A first visit, and the warm-up levels
    // -1 and 0, only close.
    struct row {
        bool no_level_menu_yet;
        int level;
        kind what;
        screen_id next;
    };
    for (const auto& r : {row{true, 3, kind::close_only, screen_id::welcome_form},
                          row{false, 3, kind::open_game, screen_id::threeDM},
                          row{false, 8, kind::open_game, screen_id::threeD4},
                          row{false, 12, kind::open_game, screen_id::threeDS},
                          row{false, -1, kind::close_only, screen_id::welcome_form},
                          row{false, 0, kind::close_only, screen_id::welcome_form}}) {
        shared_state s;
        s.no_level_menu_yet = r.no_level_menu_yet;
        s.game_level = r.level;
        const auto exit = leave_no_solution_explanation(s);
        EXPECT_EQ(exit.what, r.what) << r.level;
        // next is compared only when a game is opened.
        if (r.what == kind::open_game) {
            EXPECT_EQ(exit.next, r.next) << r.level;
        }
    }
}

} // namespace
} // namespace quorvel
