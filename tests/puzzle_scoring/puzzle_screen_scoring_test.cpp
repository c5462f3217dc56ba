/*
 * Plays the puzzle screen end to end through puzzle_game and checks what the player sees and
 * hears: label texts, shown controls, cursors, sounds, and the score records written to the log.
 * Each test opens a screen for a level and mode and starts problems. It drives them with enter,
 * pick, click, wait and timer ticks on a fake clock, so bonus, hint-offer and game-end timings can
 * be hit exactly. The helpers here solve a problem at a chosen second, read back the log and start
 * a problem that has, or lacks, a solution.
 */
#include <algorithm>
#include <filesystem>

#include "app/screen_catalogue.h"
#include "puzzle_board/puzzle_screen_driver.h"
#include "puzzle_scoring/claims.h"
#include "records/show_scores_form.h"

namespace quorvel {
namespace {

using namespace testing;
using sounds = std::vector<sound>;

// True if any praise sound played; which one is not checked.
bool praised(const sounds& played) {
    return std::any_of(played.begin(), played.end(), [](sound s) {
        return s == sound::cor_glis || s == sound::right || s == sound::greatjob || s == sound::waytogo ||
               s == sound::excelnt || s == sound::superb;
    });
}

// Enters the solution with the timers running; the landing that completes it comes exactly `at` seconds
// after the problem started.
void solve_at(puzzle_game& g, double at) {
    // All steps but the last are entered whole; the last is built by hand so the moment of its
    // completing landing can be placed.
    const auto steps = g.solution();
    for (std::size_t i = 0; i + 1 < steps.size(); ++i)
        g.enter(static_cast<int>(i) + 1, steps[i]);
    const entered_step& last = steps.back();
    const int step = static_cast<int>(steps.size());
    g.pick(last.first_item);
    g.click(g.operation_name(step, last.operation));
    const double start = g.screen->score().problem_start_time;
    const double tick = g.variant().timer1_ms / 1000.0;
    // The wait ends three Timer1 periods before the target, measured from the current fake time,
    // leaving room for the two glide ticks and the landing.
    g.wait(start + at - 3 * tick - g.f.time.seconds);
    g.click(g.item_name(last.second_item));
    g.tick1(); // the glide
    g.tick1();
    // The time is set directly before the landing instead of ticking, so it falls on start + at
    // even when the period does not divide the wait.
    g.f.time.seconds = start + at;
    g.screen->on_timer1(); // the landing
    if (g.variant().system_finishes()) {
        g.reveal();
        g.reveal();
    }
}

std::vector<score_record> records(puzzle_game& g) {
    return g.f.log.read_all().records;
}

TEST(puzzle_screen_scoring, the_time_bonus_counts_down_from_the_start_of_the_problem) {
    struct row {
        int game_level;
        double solved_at;
        std::string score;
    };
    for (const auto& [game_level, solved_at, score] : {
             row{1, 5.0, "Score  125"},  // 1.25 x 20
             row{7, 10.0, "Score  125"}, // 0.42 x 60 = 25.2
             row{9, 70.0, "Score  100"}, // the window closed at 65 s
         }) {
        SCOPED_TRACE(game_level);
        puzzle_game g({game_level});
        g.open();
        g.start();
        solve_at(g, solved_at);
        EXPECT_EQ(g.text("score_label"), score);
        // After one problem the game total and average both equal that problem's score; substr(7)
        // drops the "Score  " prefix.
        EXPECT_EQ(g.text("total_game_score_label"), "Total Score  " + score.substr(7));
        EXPECT_EQ(g.text("average_score_label"), "Average Score " + score.substr(7));
    }
}

TEST(puzzle_screen_scoring, the_status_bar_shows_the_running_problem) {
    puzzle_game g({1});
    g.open();
    g.start();
    EXPECT_EQ(g.text("time_bonus"), "Time Bonus 25");
    g.wait(8.0);
    EXPECT_EQ(g.text("time_bonus"), "Time Bonus  21"); // 1.25 x (25 - 7.98)
    EXPECT_EQ(g.text("score_label"), "Score  121");
    EXPECT_EQ(g.text("Problem_number_label"), "Problem  1 of 10");
    EXPECT_EQ(g.text("game_level_label"), "Level  1");

    puzzle_game trial({5, game_mode::time_trial});
    trial.open();
    trial.start();
    // The time-trial screen reuses the problem label for the time left; after 10.6 s, counted as
    // 10 whole seconds, 230 remain.
    EXPECT_EQ(trial.text("Problem_number_label"), "") << "a time trial shows the time left instead";
    trial.wait(10.6);
    EXPECT_EQ(trial.text("Problem_number_label"), "Time Left 230");
}

TEST(puzzle_screen_scoring, a_wrong_step_halves_the_base_and_stops_the_bonus_for_good) {
    for (const int game_level : {1, 5, 9}) {
        puzzle_game g({game_level});
        g.open();
        g.start();
        SCOPED_TRACE(g.variant().screen_name);
        // The test needs dead_end_first_step to supply a wrong first step for each of these
        // levels.
        const auto wrong = dead_end_first_step(g.variant(), g.board().numbers(), g.board().target());
        ASSERT_TRUE(wrong);
        g.enter(1, *wrong);
        EXPECT_EQ(g.text("score_label"), "Score  50");
        // The bonus caption drops to a bare 0 as the wrong step is entered and stays so after a
        // further second of ticks.
        EXPECT_EQ(g.text("time_bonus"), "Time Bonus 0");
        g.wait(1);
        EXPECT_EQ(g.text("time_bonus"), "Time Bonus 0");
        g.click("first_step_error_image");
        g.solve();
        // With the bonus stopped, the finished problem adds only the halved base of 50.
        EXPECT_EQ(g.text("total_game_score_label"), "Total Score  50");
    }
}

TEST(puzzle_screen_hints, the_first_hint_is_offered_after_the_delay_and_costs_when_opened) {
    struct row {
        int game_level;
        std::string score_after; // level 1 of three numbers gives its first hint free of the halving
    };
    for (const auto& [game_level, score_after] :
         {row{1, "Score  100"}, row{2, "Score  50"}, row{9, "Score  50"}}) {
        SCOPED_TRACE(game_level);
        puzzle_game g({game_level});
        g.open();
        g.start();
        // The offer needs a wait longer than the 15 s delay, so it is absent at exactly 15 s and
        // shown with one beep 0.1 s later.
        g.wait(15.0);
        EXPECT_FALSE(g.shown("SHOW_FIRST_HINT_IMAGE")) << "not before the 15 seconds have passed";
        EXPECT_EQ(g.f.sound.beeps(), 0);
        g.wait(0.1);
        EXPECT_TRUE(g.shown("SHOW_FIRST_HINT_IMAGE"));
        EXPECT_EQ(g.text("SHOW_FIRST_HINT_LABEL"), "SEE HINT");
        EXPECT_EQ(g.f.sound.beeps(), 1);
        EXPECT_FALSE(g.shown("HINT_LABEL"));

        g.f.sound.clear();
        g.click("SHOW_FIRST_HINT_IMAGE");
        EXPECT_EQ(g.f.sound.sounds(), sounds{sound::Musica});
        EXPECT_TRUE(g.shown("HINT_LABEL"));
        EXPECT_EQ(g.text("HINT_LABEL"), g.screen->problem().hint_text);
        EXPECT_FALSE(g.shown("SHOW_FIRST_HINT_IMAGE"));
        // Opening the hint halves the base to 50 except on level 1, and the bonus caption becomes
        // 0 on the next Timer1 tick.
        EXPECT_EQ(g.text("score_label"), score_after);
        g.tick1();
        EXPECT_EQ(g.text("time_bonus"), "Time Bonus  0");
        EXPECT_TRUE(g.screen->score().hints_used);
        g.solve();
        EXPECT_EQ(g.text("total_game_score_label"), "Total Score  " + score_after.substr(7));
        EXPECT_FALSE(g.shown("HINT_LABEL"));
    }
}

TEST(puzzle_screen_hints, a_changed_delay_counts_for_the_running_problem_and_a_number_click_hides_the_offer) {
    puzzle_game g({5});
    g.f.state.hint_delay_seconds = 30;
    g.open();
    g.start();
    g.wait(10);
    EXPECT_FALSE(g.shown("SHOW_FIRST_HINT_IMAGE"));
    // The delay is read from the shared state on each tick, so lowering it to 5 s after 10 s have
    // passed brings the offer at the next tick.
    g.f.state.hint_delay_seconds = 5; // "5 seconds" chosen from the menu
    g.tick1();
    EXPECT_TRUE(g.shown("SHOW_FIRST_HINT_IMAGE"));
    // Clicking a number square hides the offer at once, and no offer comes while a step is under
    // way; erasing makes it due again on the next tick.
    g.click("puzzle_square_0");
    EXPECT_FALSE(g.shown("SHOW_FIRST_HINT_IMAGE"));
    g.wait(10);
    EXPECT_FALSE(g.shown("SHOW_FIRST_HINT_IMAGE")) << "no offer once the solution has started";
    g.click("erase_image");
    g.tick1();
    EXPECT_TRUE(g.shown("SHOW_FIRST_HINT_IMAGE")) << "back once the step is erased";
}

TEST(puzzle_screen_hints, both_hints_of_a_four_number_problem_leave_a_base_of_25) {
    puzzle_game g({6});
    g.open();
    g.start();
    g.wait(16);
    g.click("SHOW_FIRST_HINT_IMAGE");
    EXPECT_EQ(g.text("score_label"), "Score  50");
    const auto steps = g.solution();
    // Entering step 1 removes the first hint, and the second offer comes only after the delay
    // counted from that step.
    g.enter(1, steps[0]);
    EXPECT_FALSE(g.shown("HINT_LABEL")) << "the first hint goes once step 1 is computed";
    EXPECT_FALSE(g.shown("show_second_hint_image"));
    g.wait(16);
    EXPECT_TRUE(g.shown("show_second_hint_image"));
    // The one beep is still the first offer's.
    EXPECT_EQ(g.f.sound.beeps(), 1) << "the four-number screen offers the second hint without a beep";
    g.click("show_second_hint_image");
    EXPECT_TRUE(g.shown("second_hint_label"));
    EXPECT_EQ(g.text("second_hint_label").substr(0, 6), "HINT  ");
    // Opening the second hint halves again, so the finished problem scores 25.
    EXPECT_EQ(g.text("score_label"), "Score  25");
    g.enter(2, steps[1]);
    g.enter(3, steps[2]);
    EXPECT_EQ(g.text("total_game_score_label"), "Total Score  25");
}

// Plays problems of a claiming level until one with (or without) a solution is set up.
void start_problem_where_no_solution_is(puzzle_game& g, bool no_solution) {
    // At most ten problems are tried; each that does not match is finished so the next start sets
    // up a new one.
    for (int i = 0; i < 10; ++i) {
        g.start();
        if (g.screen->problem().no_solution_puzzle == no_solution) return;
        g.finish();
    }
    FAIL() << "no such problem in ten";
}

TEST(puzzle_screen_claims, a_right_claim_is_a_done_problem) {
    for (const int game_level : {3, 7}) {
        puzzle_game g({game_level});
        g.open();
        SCOPED_TRACE(g.variant().screen_name);
        start_problem_where_no_solution_is(g, true);
        const std::string total_before = g.text("total_game_score_label");
        const int problem = g.f.state.problem_number;
        g.wait(10);
        g.f.sound.clear();
        g.click("no_solution_image");
        const sounds played = g.f.sound.sounds();
        ASSERT_GE(played.size(), 3u);
        EXPECT_EQ(played[0], sound::Musica);
        EXPECT_EQ(played[1], sound::tada);
        EXPECT_TRUE(praised(played));
        // 100 plus the bonus 10 s in: 0.41666 x 55 = 22.9 on three numbers, 0.42 x 60 = 25.2 on four.
        EXPECT_EQ(g.text("score_label"), game_level == 3 ? "Score  123" : "Score  125");
        // A right claim ends the problem like a solve: the total moves on, the start control
        // offers the next problem, the number squares refuse clicks, and starting again moves to
        // the next problem number.
        EXPECT_NE(g.text("total_game_score_label"), total_before);
        EXPECT_EQ(g.text("start_label"), "Next Problem");
        EXPECT_TRUE(g.shown("start_image"));
        EXPECT_TRUE(g.shown("correct_image"));
        EXPECT_FALSE(g.shown("no_solution_image"));
        EXPECT_EQ(g.pointer("puzzle_square_0"), Qt::ForbiddenCursor);
        g.start();
        EXPECT_EQ(g.f.state.problem_number, problem + 1);
    }
}

TEST(puzzle_screen_claims,
     a_right_claim_after_a_tried_and_erased_step_leaves_no_empty_row_beside_the_praise) {
    for (const int game_level : {3, 7}) {
        puzzle_game g({game_level});
        g.open();
        SCOPED_TRACE(g.variant().screen_name);
        start_problem_where_no_solution_is(g, true);
        g.pick(0);
        g.click(g.operation_name(1, step_operation::plus));
        // Picking a number and an operation opens the first step panel, and erasing that row
        // closes it again.
        EXPECT_TRUE(g.shown("first_step_panel"));
        g.click("erase_image");
        EXPECT_FALSE(g.shown("first_step_panel")) << "the panel goes with its row";
        g.click("no_solution_image");
        EXPECT_TRUE(g.shown("correct_image"));
        EXPECT_FALSE(g.shown("first_step_panel"));
        // Only the three-number screen is checked for its cleared step-one labels.
        if (game_level == 3) {
            EXPECT_FALSE(g.shown("step_one_label")) << "the three-number screen clears the first step";
            EXPECT_FALSE(g.shown("step_one_black_label"));
        }
    }
}

TEST(puzzle_screen_claims, a_wrong_claim_costs_like_a_wrong_step_and_the_button_returns_with_an_empty_board) {
    for (const int game_level : {3, 8}) {
        puzzle_game g({game_level});
        g.open();
        SCOPED_TRACE(g.variant().screen_name);
        start_problem_where_no_solution_is(g, false);
        g.f.sound.clear();
        g.click("no_solution_image");
        // A wrong claim plays Musica and then the error cue, with no praise.
        EXPECT_EQ(g.f.sound.sounds(), (sounds{sound::Musica, sound::m_error}));
        EXPECT_EQ(g.text("instruction_label"), wrong_claim_prompt);
        EXPECT_TRUE(g.opaque("instruction_label")) << "warning style";
        EXPECT_EQ(g.text("score_label"), "Score  50");
        EXPECT_EQ(g.text("time_bonus"), "Time Bonus 0");
        // The problem keeps running but the claim button stays hidden until the board is empty
        // again, here by picking a number and erasing it.
        EXPECT_FALSE(g.shown("no_solution_image"));
        EXPECT_TRUE(g.screen->score().problem_running);

        g.pick(0);
        g.click("erase_image");
        EXPECT_TRUE(g.shown("no_solution_image")) << "the board is empty again";
        g.click("no_solution_image");
        // A second wrong claim halves again, to 25, which stays the problem's score once solved.
        EXPECT_EQ(g.text("score_label"), "Score  25");
        g.solve();
        EXPECT_EQ(g.text("total_game_score_label"), "Total Score  25");
    }
}

TEST(puzzle_screen_game_end, a_ten_problem_game_ends_on_the_tenth_problem_with_one_record) {
    for (const int game_level : {1, 5, 9}) {
        puzzle_game g({game_level});
        g.open();
        SCOPED_TRACE(g.variant().screen_name);
        g.play_problem();
        // The captions differ by a trailing space: only four-number screens use "Next Problem"
        // without it.
        EXPECT_EQ(g.text("start_label"), g.variant().numbers == 4 ? "Next Problem" : "Next Problem ");
        EXPECT_TRUE(g.shown("correct_image"));
        EXPECT_TRUE(praised(g.f.sound.sounds()));
        EXPECT_FALSE(g.shown("instruction_label"));
        // Two seconds of Timer2 ticks, 2000 / timer2_ms of them, clear the correct picture.
        for (int i = 0; i < 2 * 1000 / g.variant().timer2_ms; ++i)
            g.tick2();
        EXPECT_FALSE(g.shown("correct_image")) << "gone after two seconds";
        for (int problem = 2; problem <= 9; ++problem)
            g.play_problem();
        // Nine problems in, nothing is logged and no game-over picture shows; the record is
        // written only at the game end.
        EXPECT_TRUE(records(g).empty());
        EXPECT_FALSE(g.shown("GAME_OVER"));

        g.f.sound.clear();
        g.play_problem();
        EXPECT_EQ(g.text("Problem_number_label"), "Problem  10 of 10");
        EXPECT_TRUE(g.shown("GAME_OVER"));
        EXPECT_EQ(g.text("advanced_well_done_label"), "Well Done, Ann!!! ");
        EXPECT_EQ(g.text("advanced_game_over_label"), "Game Over ");
        EXPECT_EQ(g.f.sound.sounds().back(), sound::cheer);
        EXPECT_FALSE(g.shown("correct_image"));
        EXPECT_EQ(g.text("start_label"), "show scores");
        EXPECT_TRUE(g.shown("start_image")) << "the picture does not block the way on";
        const int total = g.screen->score().game_total;
        EXPECT_EQ(g.text("total_game_score_label"), "Total Score  " + std::to_string(total));
        // The average is the total divided by 10 in integers, so any remainder is dropped.
        EXPECT_EQ(g.text("average_score_label"), "Average Score " + std::to_string(total / 10));

        const auto logged = records(g);
        // The tenth problem writes the game's single record.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0], (score_record{"Ann Lee", "12-13-2026", game_level, false, total, 15}));
        EXPECT_EQ(g.f.state.last_game_score, total);
        EXPECT_EQ(g.f.state.games_played, 8);

        for (int i = 0; i < 8 * 1000 / g.variant().timer2_ms; ++i)
            g.tick2();
        EXPECT_FALSE(g.shown("GAME_OVER")) << "gone after eight seconds";
        // After the game end the start control opens the score report, and the click writes no
        // second record.
        g.click("start_image");
        EXPECT_EQ(g.f.screens.opened, std::vector<screen_id>{screen_id::show_scores_form});
        EXPECT_TRUE(g.screen->quiet_unload);
        EXPECT_EQ(records(g).size(), 1u);
    }
}

TEST(puzzle_screen_game_end, a_time_trial_ends_after_the_problem_that_uses_up_the_time) {
    puzzle_game g({1, game_mode::time_trial});
    g.open();
    // The three problems use 149 of the 150 s, so the fourth one runs out of time while it is
    // being played.
    for (const double seconds : {59.5, 59.5, 28.5}) { // 60, 60 and 29 whole seconds: 149 of 150
        g.play_problem(seconds);
        EXPECT_EQ(g.text("start_label"), "Next Problem ");
    }
    EXPECT_EQ(g.screen->score().solving_seconds, 149);
    g.start();
    g.tick2();
    EXPECT_EQ(g.text("Problem_number_label"), "Time Left 1");
    g.wait(2);
    EXPECT_EQ(g.text("Problem_number_label"), "Time Left 0");
    // Reaching 0 does not end the game on its own; the record is written only once that last
    // problem is finished.
    EXPECT_TRUE(records(g).empty()) << "the problem that runs out of time is finished first";
    g.finish();
    EXPECT_EQ(g.text("start_label"), "show scores");
    ASSERT_EQ(records(g).size(), 1u);
    EXPECT_TRUE(records(g)[0].time_trial);
}

TEST(puzzle_screen_game_end, a_time_trial_without_hints_earns_a_fifth_more_on_the_bonus_screen) {
    puzzle_game g({1, game_mode::time_trial});
    g.open();
    for (int i = 0; i < 3; ++i) { // 111 each: 1.25 x (25 - 16.2) = 11; 16 whole seconds
        g.start();
        solve_at(g, 16.2);
        EXPECT_EQ(g.text("score_label"), "Score  111");
    }
    g.start();
    g.f.sound.clear();
    solve_at(g, 102.3); // 48 + 102 = 150 seconds; the bonus ran out long ago
    EXPECT_EQ(g.text("score_label"), "Score  100");

    EXPECT_TRUE(g.shown("hint_bonus_screen"));
    EXPECT_FALSE(g.shown("GAME_OVER"));
    EXPECT_EQ(g.text("congratulations_label"), "Congratulations, Ann!!!");
    EXPECT_EQ(g.text("bonus_label"), "You get a 20 percent bonus because you didn't use any hints!");
    // The bonus is 433 x 0.2 = 86.6, shown as 86 with the fractional part dropped, and 433 + 86 =
    // 519 is the new score; the three numbers carry a leading space.
    EXPECT_EQ(g.text("your_score_number_label"), " 433");
    EXPECT_EQ(g.text("your_bonus_number_label"), " 86");
    EXPECT_EQ(g.text("your_new_score_number_label"), " 519");
    for (const char* number :
         {"your_score_number_label", "your_bonus_number_label", "your_new_score_number_label"})
        EXPECT_TRUE(qobject_cast<QLabel*>(g.control(number))->alignment() & Qt::AlignRight)
            << "the last digits line up";
    EXPECT_EQ(g.text("total_game_score_label"), "Total Score  519");
    EXPECT_EQ(g.f.sound.sounds().back(), sound::applause);
    ASSERT_EQ(records(g).size(), 1u);
    // The logged score already includes the hint bonus.
    EXPECT_EQ(records(g)[0].score, 519);

    // The bonus screen stays for 99 Timer2 ticks and gives way to the game-over picture on the
    // hundredth; no further record is written.
    for (int i = 0; i < 99; ++i)
        g.tick2();
    EXPECT_TRUE(g.shown("hint_bonus_screen"));
    g.tick2(); // ten seconds
    EXPECT_FALSE(g.shown("hint_bonus_screen"));
    EXPECT_TRUE(g.shown("GAME_OVER"));
    EXPECT_EQ(g.f.sound.sounds().back(), sound::cheer);
    EXPECT_EQ(records(g).size(), 1u);
}

TEST(puzzle_screen_game_end, a_time_trial_is_played_to_the_end_on_each_screen_with_one_record) {
    for (const int game_level : {2, 6, 10}) {
        puzzle_game g({game_level, game_mode::time_trial});
        g.open();
        SCOPED_TRACE(g.variant().screen_name);
        int problems = 0;
        // Problems of 40 s are played until the game ends, with a cap of 20 so a game that never
        // ends fails the count instead of looping forever.
        while (g.text("start_label") != "show scores" && problems < 20) {
            g.play_problem(40);
            ++problems;
        }
        // Four 40 s problems are needed to use up 150 s and six to use up 240 s, the game ending
        // after the problem that crosses the limit.
        EXPECT_EQ(problems, g.variant().numbers == 3 ? 4 : 6); // 150 or 240 seconds in problems of 40 or more
        const int total = g.screen->score().game_total;
        const auto logged = records(g);
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0], (score_record{"Ann Lee", "12-13-2026", game_level, true, total, 15}));
        EXPECT_EQ(g.text("your_new_score_number_label"), " " + std::to_string(total));

        g.click("start_image");
        EXPECT_EQ(g.f.screens.opened, std::vector<screen_id>{screen_id::show_scores_form});
        // Only screens without tests_start_caption are checked for the final time-left text.
        if (!g.variant().tests_start_caption) {
            EXPECT_EQ(g.text("Problem_number_label"), "Time Left 0")
                << "the five-number screen ends its game as it sets up the next problem";
        }
        EXPECT_EQ(records(g).size(), 1u);
    }
}

TEST(puzzle_screen_game_end, show_scores_opens_the_report_of_the_game_just_logged) {
    puzzle_game g({1, game_mode::time_trial});
    g.f.state.time_trial_seconds = 1;
    window_navigator screens;
    // The screens are built by a real window_navigator sharing the fixture's services, so the
    // report that opens is the real show_scores_form.
    services bundle{g.f.state, g.f.time, g.f.random, g.f.sound, g.f.ask, screens, g.f.log};
    screens.attach(bundle);
    add_built_screens(screens);
    screens.open(screen_id::threeDM);
    g.drive(qobject_cast<puzzle_screen*>(screens.front()));
    ASSERT_NE(g.screen, nullptr);
    // With a one-second time trial the first problem ends the game and logs its score.
    g.play_problem(2);
    const int logged = records(g).at(0).score;
    g.click("start_image");
    auto* report = qobject_cast<show_scores_form*>(screens.front());
    ASSERT_NE(report, nullptr);
    EXPECT_FALSE(g.screen->isVisible());
    // The report shows the score just logged, ignoring surrounding spaces.
    EXPECT_EQ(report->player_score->text().trimmed().toInt(), logged);
    report->quiet_unload = true;
    report->close();
}

TEST(puzzle_screen_game_end, a_score_record_that_cannot_be_written_is_shown_to_the_player) {
    puzzle_game g({1, game_mode::time_trial});
    g.f.state.time_trial_seconds = 1;
    // A directory at the log file's path makes the write fail.
    std::filesystem::create_directory(g.f.log.file()); // a folder where the log should be
    g.open();
    g.play_problem(2);
    EXPECT_EQ(g.text("start_label"), "show scores");
    ASSERT_EQ(g.f.ask.shown.size(), 1u);
    // The failure is reported through one warning dialog with this text, and the game end still
    // reaches the show scores caption.
    EXPECT_EQ(g.f.ask.shown[0].type, scripted_dialogs::kind::warn);
    EXPECT_EQ(g.f.ask.shown[0].text,
              "The score log could not be written.\nThe score of this game was not saved.");
    EXPECT_EQ(g.f.state.games_played, 8) << "the game still counts as played";
}

TEST(puzzle_screen_game_end, play_again_starts_a_new_game_with_its_first_problem_at_once) {
    puzzle_game g({1});
    g.open();
    for (int i = 0; i < 3; ++i)
        g.play_problem();
    // The caption the game end gives a finished combat game.
    g.screen->start_label->setText("Play Again");
    // Starting from the Play Again caption resets the game: problem 1 of 10, an empty total, a
    // zero game total and the first board shown, with no other screen opened.
    g.start();
    EXPECT_EQ(g.f.state.problem_number, 1);
    EXPECT_EQ(g.text("Problem_number_label"), "Problem  1 of 10");
    EXPECT_EQ(g.text("total_game_score_label"), "");
    EXPECT_EQ(g.screen->score().game_total, 0);
    EXPECT_TRUE(g.shown("puzzle_square_0"));
    EXPECT_TRUE(g.f.screens.opened.empty());
}

} // namespace
} // namespace quorvel
