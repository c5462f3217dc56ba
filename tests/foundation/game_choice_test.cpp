#include <gtest/gtest.h>

#include "foundation/game_choice.h"

using namespace quorvel;

// The flags as the menus leave them: the five-number and warm-up screens' mode items change only the
// time-trial flag, so a combat choice made on a three-number screen is still set when they open.
TEST(game_choice, takes_the_mode_the_screen_shows) {
    struct row {
        bool ten, trial, combat;
        bool screen_has_combat;
        play_mode want;
    };
    for (auto [ten, trial, combat, has_combat, want] : {
             row{true, false, false, true, play_mode::ten_problem},
             row{false, true, false, true, play_mode::time_trial},
             row{false, false, true, true, play_mode::combat},
             row{false, false, true, false, play_mode::ten_problem}, // combat chosen elsewhere, none here
             row{false, true, true, false,
                 play_mode::time_trial}, // time trial chosen on the five-number screen
             row{true, true, false, false, play_mode::time_trial}, // ten-problem flag left set by that item
         }) {
        shared_state state;
        state.ten_problem_mode = ten;
        state.time_trial_mode = trial;
        state.combat_mode = combat;
        state.game_level = 6;
        state.time_trial_seconds = 240;
        const auto choice = game_choice_from(state, has_combat);
        EXPECT_EQ(choice.mode, want) << ten << trial << combat << has_combat;
        EXPECT_EQ(choice.game_level, 6);
        EXPECT_EQ(choice.time_trial_seconds, 240);
    }
}
