/*
 * Tests for judging a player's claim that a problem has no solution: which levels offer it, and
 * how a right, wrong or ignored claim changes the running score, sounds and captions. Each test
 * drives a scoring_fixture with start and run_until to a clock time, then passes its score, the
 * clock reading and the problem number to judge_claim.
 */
#include "puzzle_scoring/claims.h"

#include <gtest/gtest.h>

#include "puzzle_scoring/game_end.h"
#include "scoring_fixture.h"

namespace quorvel {
namespace {

using testing::scoring_fixture;

TEST(claims, only_on_three_and_four_number_levels_three_and_four) {
    // The range reaches past the playable levels, so every level other than 3, 4, 7 and 8,
    // negative ones included, must report false.
    for (int level = -5; level <= 12; ++level)
        EXPECT_EQ(has_no_solution_claims(level), level == 3 || level == 4 || level == 7 || level == 8)
            << level;
}

TEST(claims, a_right_claim_is_a_done_problem) {
    scoring_fixture f(3);
    f.start();
    f.run_until(10.0);
    auto claim = judge_claim(f.score, true, f.clock.now(), f.problem_number);
    EXPECT_EQ(claim.verdict, claim_verdict::right);
    EXPECT_EQ(claim.problem_score, 123) << "0.41666 x 55 = 22.9";
    EXPECT_EQ(claim.sounds, (sound_cues{sound_cue::play(sound::Musica), sound_cue::play(sound::tada)}));
    // A right claim stops the problem clock and banks the problem score into the game total, which
    // both captions then show.
    EXPECT_FALSE(f.score.problem_running);
    EXPECT_EQ(f.score.solving_seconds, 10);
    EXPECT_EQ(f.score.game_total, 123);
    EXPECT_EQ(f.score.total_caption, "Total Score  123");
    EXPECT_EQ(f.score.average_caption, "Average Score 123");
}

TEST(claims, wrong_claims_cost_like_wrong_steps) {
    scoring_fixture f(8);
    f.start();
    f.run_until(5.0);
    auto first = judge_claim(f.score, false, f.clock.now(), f.problem_number);
    EXPECT_EQ(first.verdict, claim_verdict::wrong);
    EXPECT_EQ(first.prompt, "Oops, there is an answer.  Click on the correct number.");
    EXPECT_EQ(first.sounds, (sound_cues{sound_cue::play(sound::Musica), sound_cue::play(sound::m_error)}));
    // The wrong claim leaves the problem running, but its time bonus now shows 0; the score
    // caption at 8 s reads 50.
    EXPECT_TRUE(f.score.problem_running) << "the player goes on entering steps";
    EXPECT_EQ(f.score.time_bonus_caption, "Time Bonus 0");
    f.run_until(8.0);
    EXPECT_EQ(f.score.score_caption, "Score  50");

    EXPECT_EQ(judge_claim(f.score, false, f.clock.now(), f.problem_number).verdict, claim_verdict::wrong);
    // After a second wrong claim the solve at 9 s is worth 25, half the 50 shown after the first.
    EXPECT_EQ(f.solve_at(9.0), 25);
}

TEST(claims, a_right_claim_on_the_tenth_problem_ends_the_game_once) {
    scoring_fixture f(4);
    testing::fake_random random;
    int records = 0;
    for (int problem = 1; problem <= 10; ++problem) {
        f.start();
        f.run_until(70.0);
        auto claim = judge_claim(f.score, true, f.clock.now(), f.problem_number);
        ASSERT_EQ(claim.verdict, claim_verdict::right);
        auto end = end_of_problem(f.score, {f.problem_number, f.score.solving_seconds, 150, 0, 0},
                                  problem_ending::claimed, true, random);
        EXPECT_EQ(end.over, problem == 10);
        records += end.record_score.has_value();
    }
    // Each of the ten right claims adds 100, and only the tenth end_of_problem ends the game and
    // yields a record score.
    EXPECT_EQ(records, 1);
    EXPECT_EQ(f.score.game_total, 1000);
}

TEST(claims, before_a_combat_buzz) {
    scoring_fixture three(3, game_mode::combat);
    three.start();
    three.run_until(4.0);
    // With the last argument true, the level-3 combat screen ignores the claim: a beep only, the
    // problem keeps running and nothing is scored.
    auto ignored = judge_claim(three.score, true, three.clock.now(), 1, true);
    EXPECT_EQ(ignored.verdict, claim_verdict::ignored);
    EXPECT_EQ(ignored.sounds, sound_cues{sound_cue::beep_always()});
    EXPECT_TRUE(three.score.problem_running);
    EXPECT_EQ(three.score.game_total, 0);

    scoring_fixture four(7, game_mode::combat);
    four.start();
    four.run_until(4.0);
    EXPECT_EQ(judge_claim(four.score, false, four.clock.now(), 1, true).verdict, claim_verdict::wrong)
        << "the four-number screen judges it like any claim";
}

} // namespace
} // namespace quorvel
