/*
 * Checks what the screen speaks during a puzzle game: the problem announcement on start, a
 * notification after each solution step, the closing verdict, messages for a wrong step, a hint
 * and a wrong no-solution claim, and the game-over message. Each test drives a puzzle_game through
 * open, start and user actions while a spoken_log attached to the screen collects announcements.
 * As these tests use it, each take() returns what was said since the previous take, so one take
 * isolates the speech that one action caused. The log is attached after open and before start, so
 * the opening announcement is caught.
 */
#include "puzzle_board/puzzle_screen_driver.h"
#include "puzzle_scoring/claims.h"
#include "support/spoken.h"

namespace quorvel {
namespace {

using namespace testing;

// Joins announcements with " | " between them and nothing before the first, so find and rfind can
// search the whole sequence and failures print it; {"a", "b"} gives "a | b", and an empty list
// gives an empty string.
std::string joined(const std::vector<std::string>& heard) {
    std::string all;
    for (const std::string& s : heard)
        all += (all.empty() ? "" : " | ") + s;
    return all;
}

// Builds the sentence expected to open a step's notification, with the operation worded by spoken,
// e.g. step 1, 6, op, 3, result 9 gives "Step 1: 6 <op> 3 equals 9.".
std::string step_heard(int step, int first, step_operation op, int second, int result) {
    return "Step " + std::to_string(step) + ": " + std::to_string(first) + " " + std::string(spoken(op)) +
           " " + std::to_string(second) + " equals " + std::to_string(result) + ".";
}

TEST(puzzle_speech, a_problem_is_heard_from_its_target_and_numbers_to_each_step_and_the_verdict) {
    // Runs the same script at three levels; SCOPED_TRACE names the screen variant, so a failure
    // shows which one it was.
    for (const int game_level : {1, 5, 9}) {
        puzzle_game g({game_level});
        g.open();
        SCOPED_TRACE(g.variant().screen_name);
        spoken_log heard(*g.screen);
        g.start();
        std::string numbers;
        const auto n = g.board().numbers();
        // Lists the numbers as spoken, with commas between them and " and " before the last, e.g.
        // {3, 5, 8} gives "3, 5 and 8".
        for (std::size_t i = 0; i < n.size(); ++i)
            numbers += (i == 0 ? "" : i + 1 == n.size() ? " and " : ", ") + std::to_string(n[i]);
        EXPECT_EQ(heard.take(), std::vector<std::string>{"Make " + std::to_string(g.board().target()) +
                                                         ". Your numbers are " + numbers + ". " +
                                                         g.text("instruction_label")})
            << "one notification: target, numbers, then the prompt the child sees";

        g.wait(2);
        std::vector<std::string> all;
        const auto steps = g.solution();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const int step = static_cast<int>(i) + 1;
            // One turn of the event loop per action, as a child's presses come.
            for (const auto& action : std::vector<std::function<void()>>{
                     [&] { g.pick(steps[i].first_item); },
                     [&] { g.click(g.operation_name(step, steps[i].operation)); }}) {
                action();
                const std::vector<std::string> said = heard.take();
                all.insert(all.end(), said.begin(), said.end());
            }
            // The second pick completes the step, so its notifications must be non-empty and end
            // with the step's result.
            g.pick(steps[i].second_item);
            const std::vector<std::string> after_step = heard.take();
            ASSERT_FALSE(after_step.empty());
            const board_row& row = g.board().row(step);
            // When the variant shows a step's answer as a board item, the spoken result is that
            // item's value rather than the row's answer field.
            const int result = g.variant().answer_is_item(step)
                                   ? g.board().item(g.variant().answer_item(step)).value
                                   : row.answer;
            // rfind with position 0 returns 0 only when the last notification starts with the
            // expected step sentence; anything may follow it.
            EXPECT_EQ(
                after_step.back().rfind(
                    step_heard(step, row.slots[0].value, *row.operation, row.slots[1].value, result), 0),
                0u)
                << "the step's result opens the last notification: " << joined(after_step);
            all.insert(all.end(), after_step.begin(), after_step.end());
        }
        // For variants whose system_finishes() is true, the test calls reveal twice and keeps what
        // is said then as well.
        if (g.variant().system_finishes()) {
            g.reveal();
            g.reveal();
            for (const std::string& s : heard.take())
                all.push_back(s);
        }
        g.wait(1);
        for (const std::string& s : heard.take())
            all.push_back(s);
        const std::string told = joined(all);
        // Every step row must be announced somewhere in the collected speech, including rows
        // completed by the reveals.
        for (int step = 1; step <= g.variant().step_rows; ++step)
            EXPECT_NE(told.find("Step " + std::to_string(step) + ":"), std::string::npos) << told;
        // find gives the first occurrence, so its equality with the position of a trailing
        // "Correct!" means the verdict occurs once and at the very end.
        EXPECT_EQ(told.find("Correct!"), told.size() - std::string("Correct!").size())
            << "the verdict comes last, once: " << told;
        EXPECT_EQ(heard.take(), std::vector<std::string>{}) << "nothing is said again while nothing changes";
    }
}

TEST(puzzle_speech, a_wrong_step_a_hint_and_a_wrong_claim_are_heard) {
    {
        puzzle_game g({1});
        g.open();
        spoken_log heard(*g.screen);
        g.start();
        heard.take();
        // Asks for a first step the helper judges a dead end for these numbers and target; the
        // ASSERT stops the block when it finds none.
        const auto wrong = dead_end_first_step(g.variant(), g.board().numbers(), g.board().target());
        ASSERT_TRUE(wrong);
        g.enter(1, *wrong);
        const std::string told = joined(heard.take());
        EXPECT_NE(told.find(g.variant().wrong_step_texts[0]), std::string::npos) << told;
    }
    {
        puzzle_game g({1});
        // The hint delay is set before open, so waiting 6 seconds passes the 5-second delay;
        // speech from the wait is discarded so only the hint click is checked.
        g.f.state.hint_delay_seconds = 5;
        g.open();
        spoken_log heard(*g.screen);
        g.start();
        g.wait(6);
        heard.take();
        g.click("SHOW_FIRST_HINT_IMAGE");
        ASSERT_TRUE(g.shown("HINT_LABEL"));
        EXPECT_EQ(heard.take(), std::vector<std::string>{g.text("HINT_LABEL")});
    }
    {
        puzzle_game g({3});
        g.open();
        spoken_log heard(*g.screen);
        // Starts and finishes problems until a solvable one is set, so that pressing
        // no_solution_image is a wrong claim; speech from the loop is discarded afterwards.
        while (true) {
            g.start();
            if (!g.screen->problem().no_solution_puzzle) break;
            g.finish();
        }
        heard.take();
        g.click("no_solution_image");
        EXPECT_EQ(heard.take(), std::vector<std::string>{std::string(wrong_claim_prompt)});
    }
}

TEST(puzzle_speech, the_end_of_the_game_is_heard) {
    puzzle_game g({1});
    g.open();
    spoken_log heard(*g.screen);
    // Plays ten problems with a second's wait after each, then five more seconds for the game-over
    // screen.
    for (int problem = 0; problem < 10; ++problem) {
        g.play_problem();
        g.wait(1);
    }
    g.wait(5);
    ASSERT_TRUE(g.shown("GAME_OVER"));
    const std::string told = joined(heard.take());
    // rfind gives the last occurrence, so this holds only when the collected speech ends with
    // "Game over.".
    EXPECT_EQ(told.rfind("Game over."), told.size() - std::string("Game over.").size()) << told;
}

} // namespace
} // namespace quorvel
