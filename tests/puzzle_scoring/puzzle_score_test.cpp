/*
 * Tests the score of a single problem and of a game: the rounding and halving helpers, the time
 * bonus by level and elapsed time, and the caption strings. It also covers penalties for wrong
 * entries and hints, counted solving time, the status-bar totals and the combat and five-number
 * cases. Each case builds a scoring_fixture for a level and mode and starts a problem. It then
 * either runs the clock with run_until and solve_at, or calls update, wrong_entry, hint_opened and
 * problem_done on its score directly.
 */
#include "puzzle_scoring/puzzle_score.h"

#include <gtest/gtest.h>

#include "foundation/shared_state.h"
#include "puzzle_scoring/time_bonus.h"
#include "scoring_fixture.h"

namespace quorvel {
namespace {

using testing::scoring_fixture;

TEST(rounding, goes_to_the_even_neighbour_on_ties) {
    struct row {
        double x;
        int want;
    };
    // Exact halves go to the even integer, negatives included (-0.5 to 0, -1.5 to -2); anything
    // off a half goes to the nearest integer.
    for (auto [x, want] :
         {row{12.5, 12}, row{37.5, 38}, row{0.5, 0}, row{1.5, 2}, row{2.4999, 2}, row{2.5001, 3},
          row{22.9163, 23}, row{25.2, 25}, row{-0.5, 0}, row{-1.5, -2}, row{-2.6, -3}}) {
        EXPECT_EQ(round_half_even(x), want) << x;
    }
    int score = 100;
    std::vector<int> halvings;
    // Each halving rounds half to even: 25 halves to 12.5 and gives 12, 3 halves to 1.5 and gives
    // 2, and 1 halves to 0.5 and gives 0, so eight halvings take 100 to 0.
    for (int i = 0; i < 8; ++i)
        halvings.push_back(score = halved(score));
    EXPECT_EQ(halvings, (std::vector<int>{50, 25, 12, 6, 3, 2, 1, 0}));
}

TEST(time_bonus, problem_scores_at_the_worked_times) {
    struct row {
        int game_level;
        double solved_after;
        int score;
    };
    for (auto [level, seconds, want] : {
             row{1, 5.0, 125},  // 1.25 x 20
             row{7, 10.0, 125}, // 0.42 x 60 = 25.2
             row{3, 10.0, 123}, // 0.41666 x 55 = 22.9
             row{11, 70.0, 100},
             row{2, 30.0, 100},
             row{8, 69.0, 100},
             // Solved before the first tick: the bonus at the very start of each window.
             row{1, 0.0, 131},
             row{4, 0.0, 127},
             row{5, 0.0, 138}, // 37.5 rounds up to the even 38
             row{6, 0.0, 129},
             row{12, 0.0, 127},
         }) {
        // The score is 100 plus the level's factor times the seconds left in its bonus window,
        // rounded half to even; at 0 s level 1 gives 1.25 x 25 = 31.25, so 131.
        scoring_fixture f(level);
        f.start();
        EXPECT_EQ(f.solve_at(seconds), want) << "level " << level << " after " << seconds << " s";
        // The first problem's score is also the whole game total.
        EXPECT_EQ(f.score.game_total, want);
    }
}

TEST(time_bonus, three_number_levels_three_and_four_use_the_factor_as_written) {
    // 58.8005 s before the window closes: 0.41666 gives 24.4998, exactly five twelfths would give 24.5002.
    EXPECT_EQ(time_bonus_at(3, 6.1995), 24);
    EXPECT_EQ(time_bonus_at(4, 6.1995), 24);
    // At exactly 65 s the window is over and there is no bonus at all; 0.01 s earlier the bonus
    // still exists and rounds to 0.
    EXPECT_EQ(time_bonus_at(3, 65.0), std::nullopt);
    EXPECT_EQ(time_bonus_at(3, 64.99), 0);
}

TEST(time_bonus, captions_while_the_window_runs_and_after_it_closes) {
    scoring_fixture three(1);
    three.start();
    EXPECT_EQ(three.score.time_bonus_caption, "Time Bonus 25") << "the literal, not the computed 31";
    three.run_until(5.0);
    // Captions written on a tick put two spaces before the number, unlike the start caption.
    EXPECT_EQ(three.score.time_bonus_caption, "Time Bonus  25");
    EXPECT_EQ(three.score.score_caption, "Score  125");
    three.run_until(40.0);
    EXPECT_EQ(three.score.time_bonus_caption, "Time Bonus  0") << "the last bonus shown stays";
    EXPECT_EQ(three.score.score_caption, "Score  100");

    scoring_fixture four(6);
    four.start();
    four.run_until(80.0);
    EXPECT_EQ(four.score.time_bonus_caption, "Time Bonus 0") << "the four-number screen clears to a bare 0";
    EXPECT_EQ(four.score.score_caption, "Score  100");
}

// Ticks can come late (a busy machine, or held back while a question is open): the last one inside the
// window may still show a bonus of 1 when the next one, or the solving click, comes after it closed.
TEST(time_bonus, is_0_once_its_window_is_over_whatever_the_last_tick_showed) {
    struct row {
        int game_level;
        double last_tick, then;
        bool tick_after;
        const char* bonus_caption;
    };
    for (auto [level, last_tick, then, tick_after, bonus_caption] :
         {row{1, 24.5, 25.1, true, "Time Bonus  0"}, row{1, 24.5, 25.05, false, "Time Bonus  0"},
          row{5, 29.5, 30.2, true, "Time Bonus 0"}, row{9, 63.8, 65.0, true, "Time Bonus  0"}}) {
        scoring_fixture f(level);
        f.start();
        // The last tick lands inside the window where the bonus rounds to 1 (1.25 x 0.5 on level
        // 1), which the Score 101 assertion confirms.
        f.clock.advance(last_tick);
        f.score.update(f.clock.now());
        ASSERT_EQ(f.score.score_caption, "Score  101") << level;
        // The clock is set relative to the problem start, so then is a time from the start rather
        // than a step past last_tick.
        f.clock.seconds = f.score.problem_start_time + then;
        if (tick_after) f.score.update(f.clock.now());
        // The 100 is expected whether or not a tick ran after the window closed, so problem_done
        // takes the bonus from the current time, not the 1 last shown.
        EXPECT_EQ(f.score.problem_done(f.clock.now(), 1), 100) << level << " at " << then;
        EXPECT_EQ(f.score.time_bonus_caption, bonus_caption) << level;
        EXPECT_EQ(f.score.score_caption, "Score  100") << level;
    }
}

TEST(penalties, wrong_entries_and_hints_halve_the_base) {
    enum action { wrong, first_hint, second_hint };
    struct row {
        int game_level;
        std::vector<action> actions;
        int score;
    };
    // On level 1 the first hint is free, even after a wrong entry, while on level 2 each opening
    // of it halves again.
    for (const auto& [level, actions, want] : std::vector<row>{
             {1, {first_hint}, 100}, // the first hint on three-number level 1 only stops the bonus
             {1, {first_hint, first_hint}, 100},
             {2, {first_hint}, 50},
             {2, {first_hint, first_hint}, 25}, // offered again after an erase, and it costs again
             {5, {wrong, wrong, first_hint}, 12},
             {6, {first_hint, second_hint}, 25},
             {1, {wrong}, 50},
             {1, {wrong, first_hint}, 50},
             {9, {second_hint}, 50},
             {3, {wrong, wrong, wrong, wrong, wrong, wrong, wrong, wrong}, 0},
         }) {
        scoring_fixture f(level);
        f.start();
        // Every row has at least one wrong entry or hint, and each of these ends the bonus, so the
        // expected scores are the halved base alone; level 5 with two wrong entries and a hint
        // goes 100, 50, 25, 12.
        f.run_until(2.0);
        for (auto a : actions) {
            if (a == wrong)
                EXPECT_EQ(f.score.wrong_entry(), sound_cues{sound_cue::play(sound::m_error)});
            else
                EXPECT_EQ(f.score.hint_opened(a == first_hint ? hint_kind::first : hint_kind::second),
                          sound_cues{sound_cue::play(sound::Musica)});
            f.run_until(f.elapsed() + 0.5);
        }
        EXPECT_EQ(f.solve_at(f.elapsed() + 0.5), want)
            << "level " << level << ", " << actions.size() << " actions";
    }
}

TEST(penalties, a_wrong_entry_freezes_the_captions_and_a_hint_shows_a_zero_bonus) {
    scoring_fixture wrong(7);
    wrong.start();
    wrong.run_until(3.0);
    wrong.score.wrong_entry();
    // A wrong entry sets the bonus caption to a bare 0 and halves the score caption at once,
    // without waiting for a tick.
    EXPECT_EQ(wrong.score.time_bonus_caption, "Time Bonus 0");
    EXPECT_EQ(wrong.score.score_caption, "Score  50");
    EXPECT_TRUE(wrong.score.score_frozen);
    wrong.run_until(6.0);
    // With score_frozen set, later ticks leave both captions as the wrong entry wrote them.
    EXPECT_EQ(wrong.score.time_bonus_caption, "Time Bonus 0");
    EXPECT_EQ(wrong.score.score_caption, "Score  50");

    scoring_fixture hint(2);
    hint.start();
    hint.run_until(3.0);
    hint.score.hint_opened(hint_kind::first);
    // A hint halves the score caption at once but does not freeze it; the bonus caption turns to 0
    // only on the next tick.
    EXPECT_FALSE(hint.score.score_frozen);
    EXPECT_TRUE(hint.score.hints_used);
    EXPECT_EQ(hint.score.score_caption, "Score  50");
    hint.run_until(3.1);
    EXPECT_EQ(hint.score.time_bonus_caption, "Time Bonus  0");
    EXPECT_EQ(hint.score.score_caption, "Score  50");
}

TEST(solving_time, counts_whole_seconds_of_each_problem_only) {
    scoring_fixture f(5, game_mode::time_trial);
    f.start();
    f.solve_at(14.8);
    EXPECT_EQ(f.score.solving_seconds, 14);
    f.clock.advance(30.0); // the pause before "Next Problem" is not solving time
    f.start();
    f.solve_at(0.9);
    // Solving time is whole seconds per problem, rounded down: 14.8 adds 14, 0.9 adds 0 and 20.5
    // adds 20, for 34. The 30 s between problems is not counted because each problem counts from
    // its own start.
    EXPECT_EQ(f.score.solving_seconds, 14);
    f.start();
    f.solve_at(20.5);
    EXPECT_EQ(f.score.solving_seconds, 34);
}

TEST(status_bar, total_and_average_after_each_problem) {
    scoring_fixture ten(2);
    ten.start();
    ten.solve_at(30.0); // 100
    ten.start();
    ten.solve_at(30.0); // 100
    ten.start();
    ten.run_until(1.0);
    ten.score.hint_opened(hint_kind::first);
    ten.solve_at(2.0); // 50
    EXPECT_EQ(ten.score.total_caption, "Total Score  250");
    EXPECT_EQ(ten.score.average_caption, "Average Score 83") << "the whole part of 250 / 3";

    scoring_fixture trial(2, game_mode::time_trial);
    trial.start();
    trial.solve_at(30.0);
    EXPECT_EQ(trial.score.total_caption, "Total Score  100");
    // A time trial leaves the average caption empty.
    EXPECT_EQ(trial.score.average_caption, "");
}

TEST(status_bar, time_left_in_a_time_trial) {
    scoring_fixture f(5, game_mode::time_trial);
    f.start();
    f.solve_at(100.4);
    EXPECT_EQ(f.score.time_left_caption(f.clock.now(), 150), std::nullopt) << "between problems it stays";
    f.start();
    f.run_until(20.7);
    // 150 less the 100 whole seconds of the first problem and the 20 of the running one leaves 30;
    // later the result is held at 0.
    EXPECT_EQ(f.score.time_left_caption(f.clock.now(), 150), "Time Left 30");
    f.run_until(50.0);
    EXPECT_EQ(f.score.time_left_caption(f.clock.now(), 150), "Time Left 0");
    f.run_until(75.0);
    EXPECT_EQ(f.score.time_left_caption(f.clock.now(), 150), "Time Left 0") << "never negative";

    scoring_fixture ten(5);
    ten.start();
    // Outside a time trial there is no time-left caption even while a problem runs.
    EXPECT_EQ(ten.score.time_left_caption(ten.clock.now(), 150), std::nullopt);
}

TEST(status_bar, combat_leaves_the_bonus_and_total_labels_to_the_players_points) {
    scoring_fixture f(3, game_mode::combat);
    f.score.time_bonus_caption = f.score.total_caption = "kept";
    f.start();
    f.run_until(5.0);
    f.score.wrong_entry();
    f.score.hint_opened(hint_kind::first);
    f.run_until(6.0);
    // Points are still scored: on level 3 the wrong entry halves 100 to 50 and the hint halves
    // again to 25, with no bonus.
    EXPECT_EQ(f.solve_at(7.0), 25);
    EXPECT_EQ(f.score.time_bonus_caption, "kept");
    EXPECT_EQ(f.score.total_caption, "kept");
    EXPECT_EQ(f.score.game_total, 25);
}

TEST(five_numbers, a_solved_problem_keeps_its_score_while_the_rest_is_shown) {
    scoring_fixture f(10);
    f.start();
    // 0.42 x 45 = 18.9 rounds to 19, so the problem scores 119; problem_running stays true after
    // solving while problem_solved is set.
    EXPECT_EQ(f.solve_at(20.0), 100 + round_half_even(0.42 * 45));
    EXPECT_TRUE(f.score.problem_running);
    EXPECT_TRUE(f.score.problem_solved);
    const auto shown = f.score.score_caption;
    f.run_until(30.0);
    EXPECT_EQ(f.score.score_caption, shown);

    f.start();
    EXPECT_FALSE(f.score.problem_solved);
    EXPECT_EQ(f.solve_at(64.0), 100);
    // At 64 s the bonus 0.42 x 1 rounds to 0, so the second problem scores 100 and the game total
    // is 119 + 100.
    EXPECT_EQ(f.score.game_total, 219);
}

} // namespace
} // namespace quorvel
