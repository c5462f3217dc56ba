/*
 * Checks when the two hint offers come due and what opening hints costs. hint_fixture starts a
 * problem as it is built. tick_until then moves a fake clock in whole Timer1 periods of the level
 * and asks hint_offers_due on each tick. Any offer it returns is marked as showing in the view and
 * its elapsed time is recorded, its sound cues are counted as beeps, and the score is updated.
 * Tests change progress or view between tick_until calls to stand for picks, erases, accepted
 * steps and open hints.
 */
#include "puzzle_scoring/hints.h"

#include <gtest/gtest.h>

#include "scoring_fixture.h"

namespace quorvel {
namespace {

// The screen's Timer1 as far as hints go: offers first, shown as they come, then the live score.
struct hint_fixture : testing::scoring_fixture {
    explicit hint_fixture(int game_level, int delay = 15) : scoring_fixture(game_level), delay(delay) {
        start();
    }

    // Only whole periods that end at or before seconds are run, so the clock never passes the
    // target. An offer that falls due in between shows at the next call, as the 20.02 s offer
    // after tick_until(20.1) shows.
    void tick_until(double seconds) {
        const double period = puzzle_variant::for_level(score.game_level).timer1_ms / 1000.0;
        while (elapsed() + period <= seconds) {
            clock.advance(period);
            auto due = hint_offers_due(score.game_level, clock.now(), score.problem_start_time, delay,
                                       progress, view);
            if (due.first) {
                // Marking the offer as showing is what stops hint_offers_due from repeating it, so
                // each offer is recorded once while it stays up.
                view.first_offer = true;
                first_offered_at.push_back(elapsed());
            }
            if (due.second) {
                view.second_offer = true;
                second_offered_at.push_back(elapsed());
            }
            beeps += static_cast<int>(due.sounds.size());
            score.update(clock.now());
        }
    }

    // Seconds of waiting before an offer; no_hint_delay turns offers off.
    int delay;
    solution_progress progress;
    hint_view view;
    std::vector<double> first_offered_at, second_offered_at;
    int beeps = 0;
};

TEST(hint_offers, the_first_comes_after_the_delay_and_again_after_an_erase) {
    hint_fixture f(2);
    f.tick_until(10.0);
    EXPECT_TRUE(f.first_offered_at.empty());
    f.progress.solution_started = true; // a number picked at 10 s hides any offer
    f.tick_until(20.0);
    EXPECT_TRUE(f.first_offered_at.empty());
    f.progress.solution_started = false; // erased at 20 s
    f.tick_until(20.1);
    ASSERT_EQ(f.first_offered_at.size(), 1u);
    EXPECT_NEAR(f.first_offered_at[0], 20.02, 1e-6) << "at the next tick";
    f.tick_until(40.0);
    EXPECT_EQ(f.first_offered_at.size(), 1u) << "an offer showing is not made again";
    EXPECT_EQ(f.beeps, 1);

    EXPECT_FALSE(hint_offers_due(1, 1015.0, 1000.0, 15, {}, {}).first) << "only once the wait is longer";
    EXPECT_TRUE(hint_offers_due(1, 1015.001, 1000.0, 15, {}, {}).first);

    hint_fixture open(1);
    open.view.first_hint = true;
    open.tick_until(30.0);
    EXPECT_TRUE(open.first_offered_at.empty()) << "no offer while the hint itself shows";
}

TEST(hint_offers, no_hint_offers_none_however_long_the_problem_takes) {
    hint_fixture first(1, no_hint_delay);
    first.tick_until(1200.0);
    EXPECT_TRUE(first.first_offered_at.empty());

    hint_fixture second(10, no_hint_delay);
    second.progress.solution_started = true;
    second.tick_until(2.0);
    second.progress.first_step_ok_time = second.clock.now();
    second.tick_until(1100.0);
    EXPECT_TRUE(second.second_offered_at.empty());
    EXPECT_EQ(second.beeps, 0);
}

TEST(hint_offers, the_second_follows_step_one_and_beeps_only_with_five_numbers) {
    struct row {
        int game_level;
        bool offered;
        int beeps;
    };
    // Level 1 gets no second offer, level 6 gets it silently and only level 10 beeps for it.
    for (auto [level, offered, beeps] : {row{1, false, 0}, row{6, true, 0}, row{10, true, 1}}) {
        hint_fixture f(level, 10);
        f.progress.solution_started = true;
        f.tick_until(4.0);
        // Step 1 is accepted at about 4 s, so with a 10 s delay the second offer falls between the
        // 13.9 s and 14.5 s checks.
        f.progress.first_step_ok_time = f.clock.now();
        f.tick_until(13.9);
        EXPECT_TRUE(f.second_offered_at.empty());
        f.tick_until(14.5);
        EXPECT_EQ(f.second_offered_at.size(), offered ? 1u : 0u) << level;
        EXPECT_EQ(f.beeps, beeps) << level;
    }

    hint_fixture started(6, 10);
    // The second field set to true stands for step 2 under way, which keeps the second offer back
    // even long after step 1.
    started.progress = {true, true, 1.0 + started.clock.now()};
    started.tick_until(30.0);
    EXPECT_TRUE(started.second_offered_at.empty()) << "step 2 under way";
}

TEST(hint_clicks, both_hints_on_a_four_number_problem_leave_a_quarter) {
    // Each opened hint halves the base, 100 to 50 to 25, and the bonus is gone, so the caption and
    // the solve at 50 s both give 25.
    hint_fixture f(7);
    f.tick_until(16.0);
    ASSERT_EQ(f.first_offered_at.size(), 1u);
    f.score.hint_opened(hint_kind::first);
    f.progress = {true, false, f.clock.now()};
    f.tick_until(40.0);
    ASSERT_EQ(f.second_offered_at.size(), 1u);
    f.score.hint_opened(hint_kind::second);
    f.tick_until(41.0);
    EXPECT_EQ(f.score.time_bonus_caption, "Time Bonus  0");
    EXPECT_EQ(f.score.score_caption, "Score  25");
    EXPECT_EQ(f.solve_at(50.0), 25);
    EXPECT_TRUE(f.score.hints_used);
}

} // namespace
} // namespace quorvel
