/*
 * Tests how the score report ranks players, averages their last ten games, detects a promotion,
 * words its captions, animates its ladder and restarts a level. log_of builds a log where only one
 * player's games at one level and mode should count, and mixes in near-miss records, so every
 * report built through report_of also checks that make_score_report filters them out. report_of
 * passes the last listed score as the game just played. ladder_frames drives ladder_animation tick
 * by tick and turns each state into a string, so the animation can be compared frame by frame.
 */
#include "records/score_report.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/shared_state.h"

namespace quorvel {
namespace {

// Both ladders whole: each step's threshold T, with T - 1 still on the step below, and its caption as the
// game shows it.
TEST(ranks, every_step_of_both_ladders_from_its_threshold_and_its_caption) {
    struct row {
        bool time_trial;
        int rank;
        int threshold;
        std::string_view caption;
    };
    // Each row checks three things: the threshold reaches its step, one point less stays on the
    // step below, and the caption matches the game's text, spacing included.
    for (auto [time_trial, rank, threshold, caption] : {
             row{false, 0, 0, "   0   NOVICE"},
             row{false, 1, 800, "  800   LEARNER"},
             row{false, 2, 900, "  900   VETERAN"},
             row{false, 3, 1000, "  1000   CALCULATOR"},
             row{false, 4, 1100, "  1100   MATH PRO"},
             row{false, 5, 1150, "  1150   MATH WHIZ"},
             row{false, 6, 1200, "  1200   MATH GENIUS"},
             row{false, 7, 1230, "  1230   EINSTEIN"},
             row{true, 0, 0, "   0   NOVICE"},
             row{true, 1, 150, "  150   LEARNER"},
             row{true, 2, 300, "  300   VETERAN"},
             row{true, 3, 450, "    450   CALCULATOR"},
             row{true, 4, 600, "    600   MATH PRO"},
             row{true, 5, 750, "    750   MATH WHIZ"},
             row{true, 6, 1000, "  1000   MATH GENIUS"},
             row{true, 7, 1250, "  1250   EINSTEIN"},
         }) {
        const auto ladder = time_trial ? " time trial" : " ten-problem";
        EXPECT_EQ(rank_of(threshold, time_trial), rank) << threshold << ladder;
        // For step 0 the threshold is 0, so this asks about -1; std::max keeps the expected rank
        // at 0, so a negative score still ranks NOVICE.
        EXPECT_EQ(rank_of(threshold - 1, time_trial), std::max(rank - 1, 0)) << threshold - 1 << ladder;
        EXPECT_EQ(ladder_caption(rank, time_trial), caption) << rank << ladder;
    }
    // The promotion name for rank 1 is PLAYER, although the ladder caption for that step reads
    // LEARNER.
    EXPECT_EQ(promotion_name(1), "PLAYER");
    EXPECT_EQ(promotion_name(7), "EINSTEIN");
}

TEST(ranks, averages_rank_unrounded_and_the_top_step_has_no_ceiling) {
    struct row {
        double value;
        bool time_trial;
        int rank;
    };
    // 1229.5, 799.95 and 1149.9 each sit just under a threshold and must not round up into the
    // next step; 9999 and 12345 show that step 7 takes any higher value.
    for (auto [value, time_trial, rank] : {
             row{9999, false, 7},
             row{12345, true, 7},
             row{1229.5, false, 6},
             row{799.95, false, 0},
             row{1149.9, false, 4},
             row{999.5, true, 5},
         }) {
        EXPECT_EQ(rank_of(value, time_trial), rank) << value << (time_trial ? " time trial" : "");
    }
}

// A log in which Kim's four-number level 1 ten-problem games are mixed with games that must not count.
std::vector<score_record> log_of(const std::vector<int>& kims_scores, int level = 5,
                                 bool time_trial = false) {
    // Per score, only the first record matches; the other four differ by name case, a trailing
    // blank, level + 1 or the other mode. Each carries 1300, so counting any of them would raise
    // the average and the highest score.
    std::vector<score_record> log;
    for (int score : kims_scores) {
        log.push_back({"Kim", "12-13-2026", level, time_trial, score, 15});
        log.push_back({"kim", "12-13-2026", level, time_trial, 1300, 15});
        log.push_back({"Kim ", "12-13-2026", level, time_trial, 1300, 15});
        log.push_back({"Kim", "12-13-2026", level + 1, time_trial, 1300, 15});
        log.push_back({"Kim", "12-13-2026", level, !time_trial, 1300, 15});
    }
    return log;
}

// An empty list passes 0 as the score of the game just played.
score_report report_of(const std::vector<int>& scores, bool time_trial = false) {
    return make_score_report(log_of(scores, 5, time_trial), "Kim", 5, time_trial,
                             scores.empty() ? 0 : scores.back());
}

std::vector<int> repeat(int score, int times) {
    return std::vector<int>(static_cast<std::size_t>(times), score);
}

// Lets the tables write a run of equal scores followed by a few others, as in repeat(790, 10) +
// std::vector{900}.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(score_report, promotion_when_the_average_climbs_a_rank) {
    // Eleven games: the ten before the last average 790 (NOVICE, under 800). The last ten are nine
    // 790s and the 900, 8010 / 10 = 801.0 (rank 1), and the 900 alone is rank 2.
    auto report = report_of(repeat(790, 10) + std::vector{900});
    EXPECT_EQ(report.games, 11);
    EXPECT_EQ(report.previous_average, 790);
    EXPECT_DOUBLE_EQ(report.average, 801.0);
    EXPECT_EQ(report.previous_rank, 0);
    EXPECT_EQ(report.average_rank, 1);
    EXPECT_EQ(report.game_rank, 2);
    EXPECT_TRUE(report.promoted);
    auto texts = promotion_texts_for(report, "Kim");
    EXPECT_EQ(texts.congratulations, "Congratulations, Kim!!!!");
    EXPECT_EQ(texts.old_rank, "Your old rank was NOVICE.");
    EXPECT_EQ(texts.new_rank, "Your new rank is PLAYER.");
    // A promotion adds the sting after the applause, played with play_always.
    EXPECT_EQ(report_opening_sounds(report),
              (sound_cues{sound_cue::play(sound::applause), sound_cue::play_always(sound::ds9sting)}));
}

TEST(score_report, no_promotion_without_a_climb_across_ranks) {
    struct row {
        const char* why;
        std::vector<int> scores;
    };
    // Worked cases: ten games have no ten before the last, so the previous average is 0. Both
    // Einstein averages are 1260 then 1270, both on step 7. The fall is 900 to 810. The same rank
    // is 800 to 809, both step 1.
    for (const auto& [why, scores] : std::vector<row>{
             {"exactly ten games", repeat(100, 9) + std::vector{1300}},
             {"both Einstein", repeat(1260, 10) + std::vector{1360}},
             {"the average fell", repeat(900, 10) + std::vector{0}},
             {"the same rank", repeat(800, 10) + std::vector{890}},
             {"a first game", {1250}},
         }) {
        auto report = report_of(scores);
        EXPECT_FALSE(report.promoted) << why;
        EXPECT_EQ(report_opening_sounds(report), sound_cues{sound_cue::play(sound::applause)}) << why;
    }
    EXPECT_EQ(report_of(repeat(1260, 10) + std::vector{1360}).previous_average, 1260);
    EXPECT_DOUBLE_EQ(report_of(repeat(1260, 10) + std::vector{1360}).average, 1270.0);
}

TEST(score_report, previous_average_rounds_to_even_from_the_ten_before_the_last) {
    struct row {
        std::vector<int> scores;
        int previous;
    };
    // 9 × 790 + 795 = 7905, so 790.5 rounds to the even 790, while 7915 gives 791.5, which rounds
    // to 792. In the third row the 5000 is the twelfth game from the end, so it falls outside the
    // ten before the last.
    for (const auto& [scores, previous] : std::vector<row>{
             {repeat(790, 9) + std::vector{795, 0}, 790}, // 790.5
             {repeat(790, 9) + std::vector{805, 0}, 792}, // 791.5
             {std::vector{5000} + repeat(10, 10) + std::vector{7}, 10},
             {repeat(10, 10), 0},
         }) {
        EXPECT_EQ(report_of(scores).previous_average, previous) << scores.size() << " games";
    }
}

TEST(score_report, the_first_game_at_a_level) {
    auto report = report_of({640});
    EXPECT_EQ(report.games, 1);
    EXPECT_EQ(report.highest, 640);
    EXPECT_EQ(report.average_shown(), 640);
    EXPECT_FALSE(report.shows_average());
    EXPECT_EQ(report.best_scores, std::vector{640});
    EXPECT_EQ(last_games_caption(report.last_games()), "YOUR LAST  1 GAME");

    // A log without the game just played still yields a report: the game count is 0, and the
    // average stays 0 instead of dividing by zero.
    auto none = make_score_report({}, "Kim", 5, false, 300);
    EXPECT_EQ(none.games, 0);
    EXPECT_EQ(none.average, 0.0) << "a log that lost the game must not divide by zero";
    EXPECT_FALSE(none.shows_average());
    EXPECT_EQ(none.game_rank, 0);
}

TEST(score_report, highest_scores_and_the_last_ten) {
    // Thirteen games, so the last ten start at 17 and sum to 4807, an average of 480.7.
    // best_scores keeps both 1000s and sorts from the highest down.
    auto report = report_of({5, 900, 1201, 17, 300, 880, 1000, 1000, 64, 512, 700, 333, 1});
    EXPECT_EQ(report.highest, 1201);
    EXPECT_EQ(report.best_scores, (std::vector{1201, 1000, 1000, 900, 880, 700, 512, 333, 300, 64}));
    EXPECT_EQ(best_scores_caption({1201, 64, 5}), "Your Highest Scores:   1201    64    5   ");
    EXPECT_DOUBLE_EQ(report.average, (17 + 300 + 880 + 1000 + 1000 + 64 + 512 + 700 + 333 + 1) / 10.0);
    EXPECT_EQ(report.average_shown(), 480) << "480.7, the whole part";
    EXPECT_EQ(report.last_games(), 10);
}

TEST(score_report, the_last_games_captions_agree_with_their_count) {
    struct row {
        int games;
        const char *last, *rank;
    };
    for (auto [games, last, rank] : {row{1, "YOUR LAST  1 GAME", "For Your Last  1 Game"},
                                     row{2, "YOUR LAST  2 GAMES", "For Your Last  2 Games"},
                                     row{10, "YOUR LAST  10 GAMES", "For Your Last  10 Games"}}) {
        EXPECT_EQ(last_games_caption(games), last);
        EXPECT_EQ(rank_for_last_games_caption(games), rank);
    }
}

TEST(score_report, the_average_ranks_unrounded) {
    // 9 × 1230 + 1225 = 12295, so 1229.5 is still below EINSTEIN's 1230. Likewise 7999 / 10 =
    // 799.9 stays NOVICE.
    auto einstein_not_yet = report_of(repeat(1230, 9) + std::vector{1225});
    EXPECT_DOUBLE_EQ(einstein_not_yet.average, 1229.5);
    EXPECT_EQ(einstein_not_yet.average_rank, 6);
    EXPECT_EQ(report_of(repeat(800, 9) + std::vector{799}).average_rank, 0) << "799.9";
}

TEST(score_report, time_trials_rank_on_their_own_ladder) {
    // On the time-trial ladder 290 is step 1 (150 to 299), and (9 × 290 + 410) / 10 = 302 reaches
    // step 2 at 300.
    auto report = report_of(repeat(290, 10) + std::vector{410}, true);
    EXPECT_EQ(report.previous_rank, 1);
    EXPECT_EQ(report.average_rank, 2);
    EXPECT_EQ(report.game_rank, 2);
    EXPECT_TRUE(report.promoted);
    EXPECT_EQ(promotion_texts_for(report, "Kim").new_rank, "Your new rank is VETERAN.");
}

TEST(score_report, holds_far_more_than_ten_thousand_games) {
    // 12002 games. The last ten are eight 100s, then 1234 and 1100, giving 2334 / 10. The ten
    // before the last are nine 100s and 1234, giving 213.4, which rounds to 213.
    auto scores = repeat(100, 12000) + std::vector{1234, 1100};
    std::vector<score_record> log;
    for (int s : scores)
        log.push_back({"Kim", "12-13-2026", 9, false, s, 15});
    auto report = make_score_report(log, "Kim", 9, false, 1100);
    EXPECT_EQ(report.games, 12002);
    EXPECT_EQ(report.highest, 1234);
    EXPECT_DOUBLE_EQ(report.average, (8 * 100 + 1234 + 1100) / 10.0);
    EXPECT_EQ(report.previous_average, 213) << "the ten before the last: 2134 / 10";
}

TEST(score_report, the_game_named_in_the_report) {
    struct row {
        int game_level;
        report_game_names names;
    };
    // Positive levels map to a count of numbers and a level within it (5 is the 4 Numbers game's
    // LEVEL 1). Levels 0 and below map to warm-up games, and from -2 down to the basic warm-up's
    // operation.
    for (const auto& [level, names] : std::vector<row>{
             {3, {"3 Numbers Game", " LEVEL 3", "3 Numbers Puzzle Game"}},
             {5, {"4 Numbers Game", " LEVEL 1", "4 Numbers Puzzle Game"}},
             {12, {"5 Numbers Game", " LEVEL 4", "5 Numbers Puzzle Game"}},
             {0, {"Warm-up Game", "Advanced", "Warm-up Game"}},
             {-1, {"Warm-up Game", "Intermediate ", "Intermediate Warm-up Game"}},
             {-2, {"Basic Warm-up Game", " Addition", "Basic Warm-up Game  - Addition"}},
             {-5, {"Basic Warm-up Game", " Division", "Basic Warm-up Game  - Division"}},
         }) {
        EXPECT_EQ(report_game_names_for(level), names) << level;
    }
    EXPECT_EQ(report_window_caption(7, false, "Kim"),
              "Quorvel / 4 Numbers Puzzle Game / Ten Problem Game / Kim Playing");
    EXPECT_EQ(report_window_caption(-4, true, "Jo"),
              "Quorvel / Basic Warm-up Game  - Multiplication / Time Trial Game / Jo Playing");
}

// The ladder's labels after each tick, '#' shown and '.' hidden.
std::vector<std::string> ladder_frames(int rank, int ticks) {
    // The animation ticks before each sample, so frames[0] already shows the state after the first
    // tick.
    ladder_animation ladder(rank);
    std::vector<std::string> frames;
    for (int t = 0; t < ticks; ++t) {
        ladder.tick();
        std::string frame;
        for (int label = 0; label < rank_count; ++label)
            frame += ladder.visible(label) ? '#' : '.';
        frames.push_back(frame);
    }
    return frames;
}

TEST(ladder_animation, a_gap_walks_down_to_the_rank_which_then_blinks) {
    // For rank 3 the hidden label steps from 0 down to 3, one per tick, then the frames alternate
    // between all shown and rank 3 hidden. Rank 0 starts blinking at once.
    EXPECT_EQ(ladder_frames(3, 7), (std::vector<std::string>{".#######", "#.######", "##.#####", "###.####",
                                                             "########", "###.####", "########"}));
    EXPECT_EQ(ladder_frames(0, 3), (std::vector<std::string>{"########", ".#######", "########"}));
    EXPECT_EQ(ladder_frames(7, 8).back(), "#######.");
    EXPECT_EQ(ladder_frames(7, 9)[6], "######.#");
}

TEST(ladder_animation, stands_still_with_every_step_shown_after_five_seconds) {
    for (int rank : {0, 3, 7}) {
        // Two ticks per second over five seconds is ten ticks. Frames 7 and 8 must still differ,
        // and from index 10 on, every label stays shown.
        const auto frames = ladder_frames(rank, 2 * 5 + 3);
        EXPECT_NE(frames[7], frames[8]) << "rank " << rank << " still blinks in the fifth second";
        for (std::size_t tick = 10; tick < frames.size(); ++tick)
            EXPECT_EQ(frames[tick], "########") << "rank " << rank << " after tick " << tick + 1;
    }
}

TEST(score_report, says_the_rank_as_the_ladder_beside_it_names_it) {
    EXPECT_EQ(rank_sentence(0, false), "Your rank is NOVICE.");
    EXPECT_EQ(rank_sentence(1, false), "Your rank is LEARNER.");
    EXPECT_EQ(rank_sentence(4, false), "Your rank is MATH PRO.");
    EXPECT_EQ(rank_sentence(6, true), "Your rank is MATH GENIUS.");
}

TEST(score_report, play_same_level_again_reopens_the_game_from_its_start) {
    struct row {
        int game_level;
        screen_id screen;
    };
    for (auto [level, screen] :
         {row{-3, screen_id::Multiple_Choice_form}, row{0, screen_id::Multiple_Choice_form},
          row{2, screen_id::threeDM}, row{8, screen_id::threeD4}, row{9, screen_id::threeDS}}) {
        // Each case starts from a fresh state in the middle of a game (problem 10). Replaying must
        // reset the problem number to 0, restart the music and choose the screen by level: levels
        // 0 and below use the multiple-choice form.
        shared_state state;
        state.game_level = level;
        state.problem_number = 10;
        auto again = play_same_level_again(state);
        EXPECT_EQ(again.screen, screen) << level;
        EXPECT_EQ(again.sounds, sound_cues{sound_cue::play(sound::Musica)});
        EXPECT_EQ(state.problem_number, 0);
    }
}

} // namespace
} // namespace quorvel
