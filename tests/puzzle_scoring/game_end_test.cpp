/*
 * Tests for deciding when a game ends and what the end shows: game_is_over by level and mode,
 * end_of_problem's bonus, record score, sounds and captions, the end_pictures timing, and writing
 * the finished game to the score log. game_fixture plays problems in order, each through start,
 * solve_at and end_of_problem, so the scoring state carries over and every end check sees the
 * totals after the problem just solved.
 */
#include "puzzle_scoring/game_end.h"

#include <gtest/gtest.h>

#include "records/score_log_file.h"
#include "scoring_fixture.h"
#include "support/fakes.h"

namespace quorvel {
namespace {

using testing::fake_random;
using testing::scoring_fixture;

// Fields a row leaves out are zero. A ten-problem game ends at problem 10 whatever the time, a
// time trial once solving seconds reach the limit (150 of 150 ends, 149 does not), and combat once
// a player has 5 points, however many problems were played.
TEST(game_end, over_by_screen_and_mode) {
    struct row {
        int game_level;
        game_mode mode;
        game_progress progress;
        bool over;
    };
    const auto ten = game_mode::ten_problem, trial = game_mode::time_trial, combat = game_mode::combat;
    for (const auto& [level, mode, progress, over] : std::vector<row>{
             {1, ten, {.problem_number = 9}, false},
             {1, ten, {.problem_number = 10}, true},
             {7, ten, {.problem_number = 10, .solving_seconds = 900, .time_trial_seconds = 240}, true},
             {2, trial, {.problem_number = 40, .solving_seconds = 149, .time_trial_seconds = 150}, false},
             {2, trial, {.problem_number = 3, .solving_seconds = 150, .time_trial_seconds = 150}, true},
             {6, trial, {.problem_number = 10, .solving_seconds = 10, .time_trial_seconds = 240}, false},
             {3, combat, {.problem_number = 10, .p_score = 4, .q_score = 4}, false},
             {3, combat, {.p_score = 5, .q_score = -2}, true},
             {8, combat, {.p_score = 3, .q_score = 5}, true},
             {9, ten, {.problem_number = 9}, false},
             {9, ten, {.problem_number = 10}, true},
             {12, trial, {.problem_number = 12, .solving_seconds = 239, .time_trial_seconds = 240}, false},
             {12, trial, {.problem_number = 2, .solving_seconds = 241, .time_trial_seconds = 240}, true},
         }) {
        EXPECT_EQ(game_is_over(level, mode, progress), over)
            << "level " << level << " problem " << progress.problem_number;
    }
}

// A game played problem by problem, each solved after the given seconds, with the game-end check after each.
struct game_fixture : scoring_fixture {
    // time_trial_seconds defaults to 150, the limit the time-trial rows here use unless they pass
    // 240.
    game_fixture(int game_level, game_mode mode, int time_trial_seconds = 150)
        : scoring_fixture(game_level, mode), limit(time_trial_seconds) {}

    // Plays one whole problem and runs the end check with this fixture's sound setting and random
    // source, so scripted draws are spent in play order.
    game_end play(double solved_after, problem_ending how = problem_ending::solved) {
        start();
        solve_at(solved_after);
        return end_of_problem(score, progress(), how, sound_on, random);
    }

    // Combat scores are always 0 here, so these fixtures only exercise the ten-problem and
    // time-trial rules.
    game_progress progress() const { return {problem_number, score.solving_seconds, limit, 0, 0}; }

    int limit;
    bool sound_on = true;
    fake_random random;
};

TEST(game_end, a_time_trial_ends_after_the_problem_that_crosses_the_limit) {
    struct row {
        std::vector<double> times;
        bool over;
    };
    // The third row's raw times sum to 150.9, past the 150 limit, yet the game goes on, so the
    // limit is checked against solving_seconds as the score keeps it, not the raw sum.
    for (const auto& [times, over] : {row{{60.0, 60.0, 45.0}, true}, row{{60.0, 60.0, 29.0}, false},
                                      row{{60.5, 60.5, 29.9}, false}, row{{149.9, 1.0}, true}}) {
        game_fixture f(2, game_mode::time_trial);
        game_end end;
        for (double t : times) {
            // Fails the row if the game reports over before its last listed time, so each row's
            // last problem is the one that decides it.
            ASSERT_FALSE(end.over) << "ended before its last problem";
            end = f.play(t);
        }
        EXPECT_EQ(end.over, over) << times.size() << " problems, " << f.score.solving_seconds << " s";
    }

    game_fixture last_counts(6, game_mode::time_trial, 240);
    last_counts.play(200.0);
    auto end = last_counts.play(50.0); // crosses the limit 10 s into a bonus window of 70 s
    ASSERT_TRUE(end.over);
    ASSERT_TRUE(end.bonus);
    // 0.42 x 20 = 8.4 rounds to 8, so the bonus screen's starting score is 208, before the no-hint
    // bonus is added.
    EXPECT_EQ(end.bonus->score, 100 + 100 + round_half_even(0.42 * 20)) << "the last problem counts in full";
}

TEST(game_end, the_no_hint_bonus_of_a_time_trial) {
    struct row {
        int total, bonus, logged;
    };
    // Each row's bonus is the total divided by 5 with the fraction dropped: 433 gives 86, 4 gives
    // 0. The game total, its caption and the logged record all take the sum.
    for (auto [total, bonus, logged] : {row{433, 86, 519}, row{0, 0, 0}, row{5, 1, 6}, row{4, 0, 4},
                                        row{8400, 1680, 10080}}) { // logged whole
        scoring_fixture f(5, game_mode::time_trial);
        f.score.game_total = total;
        fake_random random;
        // 300 solving seconds against a 240 limit end the game on this problem, so the bonus is
        // decided here.
        auto end = end_of_problem(f.score, {1, 300, 240}, problem_ending::solved, true, random);
        ASSERT_TRUE(end.bonus) << total;
        EXPECT_EQ(*end.bonus, (hint_bonus{total, bonus, total + bonus}));
        EXPECT_EQ(f.score.game_total, total + bonus);
        EXPECT_EQ(f.score.total_caption, "Total Score " + std::string(" ") + std::to_string(total + bonus));
        EXPECT_EQ(end.record_score, logged);
    }

    scoring_fixture f(5, game_mode::time_trial);
    f.score.game_total = 433;
    fake_random random;
    auto end = end_of_problem(f.score, {1, 300, 240}, problem_ending::solved, true, random);
    EXPECT_EQ(end.bonus->score_caption(), " 433");
    EXPECT_EQ(end.bonus->bonus_caption(), " 86");
    EXPECT_EQ(end.bonus->new_score_caption(), " 519");
    EXPECT_EQ(end.start_caption, "show scores");
    EXPECT_FALSE(end.show_game_over) << "the bonus screen comes first";
    EXPECT_EQ(end.sounds, sound_cues{sound_cue::play(sound::applause)});
}

TEST(game_end, any_hint_rules_out_the_bonus_even_a_free_one) {
    game_fixture f(1, game_mode::time_trial);
    f.start();
    f.run_until(20.0);
    f.score.hint_opened(hint_kind::first); // costs nothing on three-number level 1
    f.solve_at(100.0);
    // Solved at 100 s, the first problem leaves the game running; the next, solved after 55 s,
    // takes it past the 150 s limit.
    ASSERT_FALSE(end_of_problem(f.score, f.progress(), problem_ending::solved, true, f.random).over);
    auto end = f.play(55.0);
    ASSERT_TRUE(end.over);
    EXPECT_FALSE(end.bonus);
    EXPECT_TRUE(end.show_game_over);
    EXPECT_EQ(end.record_score, 200) << "the plain total, the last problem included";
    EXPECT_EQ(end.sounds, sound_cues{sound_cue::play(sound::cheer)});
}

TEST(game_end, a_ten_problem_game_goes_on_until_the_tenth_problem) {
    for (int level : {1, 6, 11}) {
        game_fixture f(level, game_mode::ten_problem);
        int records = 0;
        for (int problem = 1; problem <= 10; ++problem) {
            auto end = f.play(70.0);
            records += end.record_score.has_value();
            EXPECT_EQ(end.over, problem == 10) << "level " << level << " problem " << problem;
            if (!end.over) {
                // Only level 6 spells the caption without the trailing space; a claimed ending on
                // level 3 gets that same spelling.
                EXPECT_EQ(end.start_caption, level == 6 ? "Next Problem" : "Next Problem ");
                EXPECT_TRUE(end.show_correct);
            }
        }
        EXPECT_EQ(records, 1);
        EXPECT_EQ(f.score.game_total, 1000);
    }
    game_fixture claimed(3, game_mode::ten_problem);
    EXPECT_EQ(claimed.play(70.0, problem_ending::claimed).start_caption, "Next Problem");
}

TEST(game_end, praise_is_drawn_only_while_sound_is_on) {
    game_fixture on(1, game_mode::ten_problem);
    // A draw of 0.5 picks waytogo and 0.99 picks superb, one draw per solved problem.
    on.random.script({0.5, 0.99});
    EXPECT_EQ(on.play(10.0).sounds, sound_cues{sound_cue::play(sound::waytogo)});
    EXPECT_EQ(on.play(10.0).sounds, sound_cues{sound_cue::play(sound::superb)});

    game_fixture off(1, game_mode::ten_problem);
    off.sound_on = false;
    off.random.script({0.25});
    EXPECT_TRUE(off.play(10.0).sounds.empty());
    EXPECT_EQ(off.random.uniform(), 0.25) << "no draw was made";
}

TEST(game_end, combat_names_the_winner_and_logs_nothing) {
    struct row {
        int p, q;
        std::string winner;
    };
    for (const auto& [p, q, winner] :
         {row{3, 5, "Player Q"}, row{5, 4, "Player P"}, row{5, -1, "Player P"}}) {
        scoring_fixture f(7, game_mode::combat);
        fake_random random;
        // Problem 4 with 0 solving seconds still ends the game, since combat ends on the 5 points
        // alone.
        auto end = end_of_problem(f.score, {4, 0, 240, p, q}, problem_ending::solved, true, random);
        ASSERT_TRUE(end.over);
        EXPECT_EQ(end.well_done, "Well Done, " + winner + "!!! ");
        EXPECT_EQ(end.start_caption, "Play Again");
        EXPECT_EQ(end.prompt, "Click on the Play Again button to start another game.");
        EXPECT_FALSE(end.record_score);
        EXPECT_FALSE(end.bonus);
        EXPECT_TRUE(end.show_game_over);
        EXPECT_EQ(end.sounds, sound_cues{sound_cue::play(sound::cheer)});
    }
}

TEST(end_pictures, each_picture_lasts_its_period_on_every_screen) {
    struct row {
        int game_level, correct, game_over, bonus;
    };
    // Per level, the ticks the correct, game-over and bonus pictures stay up: 20, 80 and 100 on
    // level 2, and 4, 16 and 20 on levels 5 and 9.
    for (auto [level, correct, game_over, bonus] :
         {row{2, 20, 80, 100}, row{5, 4, 16, 20}, row{9, 4, 16, 20}}) {
        end_pictures pictures(level);
        game_end goes_on;
        goes_on.show_correct = true;
        pictures.begin(goes_on);
        int ticks = 0;
        while (pictures.correct_visible() && ticks < 1000)
            pictures.tick(), ++ticks;
        EXPECT_EQ(ticks, correct) << level;

        game_end over;
        over.bonus = hint_bonus{433, 86, 519};
        pictures.begin(over);
        for (ticks = 0; pictures.bonus_visible() && ticks < 1000; ++ticks) {
            EXPECT_FALSE(pictures.game_over_visible());
            auto sounds = pictures.tick();
            // The bonus picture comes first, and only the tick that hides it returns sounds, as
            // GAME_OVER appears.
            EXPECT_EQ(sounds.empty(), pictures.bonus_visible()) << "the cheer comes with GAME_OVER";
        }
        EXPECT_EQ(ticks, bonus) << level;
        ASSERT_TRUE(pictures.game_over_visible());
        for (ticks = 0; pictures.game_over_visible() && ticks < 1000; ++ticks)
            EXPECT_TRUE(pictures.tick().empty());
        EXPECT_EQ(ticks, game_over) << level;
    }
}

TEST(game_record, one_record_with_the_game_and_the_player) {
    testing::fake_services s;
    s.state.player_name = "Kim Lee";
    s.state.game_level = 1; // the menus have moved on; the record keeps the game played
    s.state.time_trial_mode = false;
    s.state.hint_delay_seconds = 1000;
    s.state.games_played = 3;
    s.state.last_game_saved = false; // an earlier game of this run could not be saved
    // The record takes level 5 and time-trial mode from the game passed in, while the player name
    // and hint delay come from the shared state.
    ASSERT_TRUE(log_finished_game(s.log, s.state, {5, play_mode::time_trial, 240}, s.time.today(), 519).ok);
    const auto contents = s.log.read_all();
    ASSERT_EQ(contents.records.size(), 1u);
    EXPECT_EQ(contents.records[0], (score_record{"Kim Lee", "12-13-2026", 5, true, 519, 1000}));
    EXPECT_EQ(s.state.last_game_score, 519);
    EXPECT_TRUE(s.state.last_game_saved);
    // Logging also counts the game and marks the last game saved, replacing the earlier false.
    EXPECT_EQ(s.state.games_played, 4);
}

TEST(game_record, a_failed_write_is_reported) {
    testing::temp_dir folder;
    shared_state state;
    state.player_name = "Kim";
    // The log file sits in a folder that was never created, so the write fails.
    auto outcome = log_finished_game(score_log_file(folder / "missing" / "math.txt"), state,
                                     {1, play_mode::ten_problem, 150}, {2026, 12, 13}, 310);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.error, "");
    EXPECT_EQ(state.last_game_score, 310) << "the report still shows the game just played";
    EXPECT_FALSE(state.last_game_saved) << "and says that it was not saved";
}

} // namespace
} // namespace quorvel
