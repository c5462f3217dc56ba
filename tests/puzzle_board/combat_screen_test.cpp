#include <sstream>

#include "app/screen_catalogue.h"
#include "app/window_navigator.h"
#include "navigation/game_menu_bar.h"
#include "puzzle_board/puzzle_screen_driver.h"
#include "support/spoken.h"

namespace quorvel {
namespace {

using namespace testing;

// A combat game on a puzzle screen, played from a script of words: a single character is a key typed on the
// screen ("p", "Q", "x"); waitN runs both timers for N seconds; first picks the first number of a solution,
// solve enters a whole solution, wrong enters a first step that leads nowhere, mark clicks its wrong-step
// mark; claim, skip, square and next click "UNSOLVABLE", "Skip Problem", square A and the start button.
struct combat_game : puzzle_game {
    explicit combat_game(int game_level) : puzzle_game({game_level, game_mode::combat}) {
        open();
        start();
    }

    void run(const std::string& script) {
        std::istringstream words(script);
        for (std::string w; words >> w;) {
            if (w.size() == 1)
                QTest::keyClick(screen, w[0]);
            else if (w.rfind("wait", 0) == 0)
                wait(std::stod(w.substr(4)));
            else if (w == "first")
                pick(solution().front().first_item);
            else if (w == "solve")
                solve();
            else if (w == "wrong")
                enter(1, dead_end());
            else if (w == "mark")
                click("first_step_error_image");
            else if (w == "claim")
                click("no_solution_image");
            else if (w == "skip")
                click("skip_problem_command");
            else if (w == "square")
                click("puzzle_square_0");
            else if (w == "next")
                start();
            else
                ADD_FAILURE() << "unknown word " << w;
            EXPECT_EQ(countdown().find('-'), std::string::npos) << "after " << w << ": " << countdown();
        }
    }
    entered_step dead_end() const {
        const auto step = dead_end_first_step(variant(), board().numbers(), board().target());
        EXPECT_TRUE(step) << "every first step of this problem can be finished";
        return step.value_or(entered_step{});
    }
    std::string shown_text(const std::string& name) const { return shown(name) ? text(name) : "(hidden)"; }
    std::string countdown() const { return shown_text("average_score_label"); }
    std::string prompt() const { return shown_text("instruction_label"); }
};

const std::string p_buzzed = "Player P please click on first number of your solution.";
const std::string q_buzzed = "Player Q please click on the first number of your solution.";
const std::string p_too_long = "Sorry, Player P, you took too long to answer.";
const std::string q_too_long = "Sorry, Player Q, you took too long to answer.";
// After a wrong claim nothing can be clicked until the other player buzzes.
const std::string p_may_steal = "Oops, there is an answer.  Player P, press the \"P\" key if you see it.";
const std::string q_may_steal = "Oops, there is an answer.  Player Q, press the \"Q\" key if you see it.";
const std::string next_problem = "Please click on next problem button.";
const std::string hidden = "(hidden)";

// Level 1 and level 3 of each size that has combat; level 3 has problems without a solution, which may be
// claimed.
int level_code(const puzzle_variant& v, int level) {
    return v.first_level_code + level - 1;
}

// Each of `pieces` in `text`, one after another.
::testing::AssertionResult said_in_order(const std::string& text, const std::vector<std::string>& pieces) {
    std::size_t at = 0;
    for (const std::string& piece : pieces) {
        at = text.find(piece, at);
        if (at == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << piece << "\" not next in: " << text;
        at += piece.size();
    }
    return ::testing::AssertionSuccess();
}

// A pair who cannot see the board hears each turn of the race as it shows: who buzzed, a miss with the call
// to steal and the points, the skip.
TEST(combat_screen, every_turn_of_the_race_is_heard_in_order) {
    combat_game g(1);
    spoken_log heard(*g.screen);
    const std::string p_call = "P Player - if you see the answer, press the \"P\" key.";
    const std::string q_call = "Q Player - if you see the answer, press the \"Q\" key.";
    const auto told = [&heard] {
        std::string all;
        for (const std::string& s : heard.take())
            all += s + " | ";
        return all;
    };
    EXPECT_TRUE(said_in_order(told(), {"Make ", p_call, q_call}));
    g.run("p");
    EXPECT_EQ(told(), p_buzzed + " | ");
    g.run("wait9");
    EXPECT_TRUE(said_in_order(told(), {p_too_long, q_call, "P's Score  -1"}));
    g.run("q");
    EXPECT_EQ(told(), q_buzzed + " | ");
    g.run("wait9 next");
    EXPECT_TRUE(said_in_order(told(), {next_problem, "Q's Score  -1", "Make "}));
    g.run("skip");
    EXPECT_TRUE(said_in_order(told(), {"Skip Problem", g.text("HINT_LABEL")}));
}

TEST(combat_screen, scripted_matches_on_both_screens) {
    struct row {
        int level;
        const char* script;
        int p, q;
        std::string prompt;
        std::string countdown;
        bool first_step_shown; // the problem is closed with the first step of a solution
    };
    for (const auto& v : {puzzle_variant::threeDM(), puzzle_variant::threeD4()}) {
        for (const auto& [level, script, p, q, prompt, countdown, first_step_shown] : {
                 // The first key wins the board; the same key again and the other key do nothing.
                 row{1, "p P q", 0, 0, p_buzzed, "Time Left 8", false},
                 row{1, "Q q p", 0, 0, q_buzzed, "Time Left 8", false},
                 row{1, "x 1 o wait2", 0, 0, hidden, hidden, false},
                 // 8 whole seconds to pick a first number, then -1 and 15 seconds for the other to steal.
                 row{1, "p wait8.4", 0, 0, p_buzzed, "Time Left 0", false},
                 row{1, "p wait9", -1, 0, p_too_long, "Steal Time*", false},
                 row{1, "p wait9 wait16", -1, 0, next_problem, hidden, true},
                 row{1, "p wait9 q solve", -1, 1, "(hidden)", hidden, false},
                 row{1, "q wait3 first wait42", 0, -1, q_too_long, "Steal Time*", false},
                 // A wrong step counts when its mark is clicked, or when the 40 seconds are up without it.
                 row{1, "q wrong mark", 0, -1, "", "Steal Time 15", false},
                 row{1, "q wrong wait42", 0, -1, "", "Steal Time*", false},
                 row{1, "q wrong mark p wrong mark", -1, -1, next_problem, hidden, true},
                 // "Skip Problem" ends the problem, before a buzz or during a steal, for good.
                 row{1, "skip p wait30", 0, 0, next_problem, hidden, true},
                 row{1, "p wait9 skip wait30", -1, 0, next_problem, hidden, true},
                 // Claims: only the player who owns the board; a second wrong claim closes the problem.
                 row{3, "q claim", 0, -1, p_may_steal, "Steal Time 15", false},
                 row{3, "q wait9 p claim", -1, -1, next_problem, hidden, true},
                 // A square clicked before a buzz is refused and leaves the claim to the player who buzzes.
                 row{3, "square p claim", -1, 0, q_may_steal, "Steal Time 15", false},
                 // Points carry over and may go below 0.
                 row{1, "p wait9 wait16 next p solve next q wait9 p wait9", -1, -1, next_problem, hidden,
                     true},
             }) {
            SCOPED_TRACE(v.screen_name + ": " + script);
            combat_game g(level_code(v, level));
            ASSERT_FALSE(g.screen->problem().no_solution_puzzle)
                << "the scripts need a problem with a solution";
            g.run(script);
            EXPECT_EQ(g.text("total_game_score_label"), "P's Score  " + std::to_string(p));
            EXPECT_EQ(g.text("time_bonus"), "Q's Score  " + std::to_string(q));
            EXPECT_EQ(g.text("p_player_score_label"), v.p_player_score_words + std::to_string(p));
            EXPECT_EQ(g.text("q_player_score_label"), "Score " + std::to_string(q));
            EXPECT_EQ(g.prompt(), prompt);
            if (countdown.back() == '*')
                EXPECT_EQ(g.countdown().rfind(countdown.substr(0, countdown.size() - 1), 0), 0u)
                    << g.countdown();
            else
                EXPECT_EQ(g.countdown(), countdown);
            EXPECT_EQ(g.shown("HINT_LABEL"), first_step_shown);
            if (first_step_shown) {
                EXPECT_EQ(g.text("HINT_LABEL").rfind("First step of problem:  ", 0), 0u)
                    << g.text("HINT_LABEL");
                EXPECT_EQ(g.shown_text("start_label"), "Next Problem");
                EXPECT_FALSE(g.shown("no_solution_image"));
                EXPECT_FALSE(g.shown("skip_problem_command"));
            }
        }
    }
}

TEST(combat_screen, a_whole_game_to_five_with_keyboard_and_mouse_writes_no_record) {
    for (const auto& v : {puzzle_variant::threeDM(), puzzle_variant::threeD4()}) {
        SCOPED_TRACE(v.screen_name);
        combat_game g(v.first_level_code);
        EXPECT_EQ(g.screen->windowTitle().toStdString(),
                  "Quorvel / " + v.game_title + " /  Players P and Q Playing");
        // Q wins 5 to 3; the keys come in both cases.
        const std::string winners = "PqpQPqqQ";
        for (std::size_t i = 0; i < winners.size(); ++i) {
            if (i > 0) g.run("next");
            EXPECT_EQ(g.text("Problem_number_label"), "Problem  " + std::to_string(i + 1));
            g.f.sound.clear();
            g.run(std::string(1, winners[i]) + " wait1 solve");
            const bool last = i + 1 == winners.size();
            EXPECT_EQ(g.shown("GAME_OVER"), last) << "after problem " << i + 1;
            // After a solution the three-number screen writes the caption with a trailing blank.
            const std::string next = v.screen == screen_id::threeDM ? "Next Problem " : "Next Problem";
            EXPECT_EQ(g.text("start_label"), last ? "Play Again" : next);
        }
        EXPECT_EQ(g.text("total_game_score_label"), "P's Score  3");
        EXPECT_EQ(g.text("time_bonus"), "Q's Score  5");
        EXPECT_EQ(g.text("advanced_well_done_label"), "Well Done, Player Q!!! ");
        EXPECT_EQ(g.prompt(), "Click on the Play Again button to start another game.");
        EXPECT_EQ(g.f.sound.sounds().back(), sound::cheer);
        EXPECT_TRUE(g.f.log.read_all().records.empty()) << "a combat game is not logged";
        EXPECT_EQ(g.f.state.games_played, 7);

        // Play Again: a new game at 0 to 0, its first problem at once, keys taken again.
        g.run("next");
        EXPECT_FALSE(g.shown("GAME_OVER"));
        EXPECT_EQ(g.text("Problem_number_label"), "Problem  1");
        EXPECT_EQ(g.text("total_game_score_label"), "P's Score  0");
        EXPECT_EQ(g.text("time_bonus"), "Q's Score  0");
        EXPECT_EQ(g.text("q_player_score_label"), "Score 0");
        g.run("p");
        EXPECT_EQ(g.prompt(), p_buzzed);
    }
}

TEST(combat_screen, panels_pointers_and_label_clicks) {
    const QColor black{0, 0, 0}, grey{224, 224, 224};
    ASSERT_NEAR(contrast_ratio(yellow, grey), 1.23, 0.01)
        << "the measure agrees with the one the fault was found by";
    for (const auto& v : {puzzle_variant::threeDM(), puzzle_variant::threeD4()}) {
        SCOPED_TRACE(v.screen_name);
        combat_game g(level_code(v, 3));
        const auto panel = [&](const char* who, bool grey_out, bool instruction, bool frame) {
            SCOPED_TRACE(who);
            const std::string w = who;
            EXPECT_EQ(g.text(w + "_player_label"), w == "p" ? "P Player" : "Q Player");
            for (const std::string& label : {w + "_player_label", w + "_player_score_label"}) {
                EXPECT_TRUE(g.shown(label));
                EXPECT_EQ(g.background(label), grey_out ? grey : black) << label;
                // The player who is out is seen at a glance and still read.
                EXPECT_EQ(g.digits(label) == yellow, !grey_out) << label;
                EXPECT_GE(contrast_ratio(g.digits(label), g.background(label)), 4.5) << label;
            }
            EXPECT_EQ(g.shown(w + "_combat_instructions_label"), instruction);
            EXPECT_EQ(g.shown(w + "_player_border_shape"), frame);
        };
        EXPECT_EQ(g.text("p_combat_instructions_label"),
                  "P Player - if you see the answer, press the \"P\" key. ");
        EXPECT_EQ(g.text("q_combat_instructions_label"),
                  "Q Player - if you see the answer, press the \"Q\" key. ");
        panel("p", false, true, true);
        panel("q", false, true, true);
        EXPECT_TRUE(g.shown("skip_problem_command"));
        EXPECT_EQ(g.pointer("puzzle_square_0"), Qt::ForbiddenCursor);
        EXPECT_EQ(g.pointer("no_solution_image"), Qt::ForbiddenCursor);
        EXPECT_FALSE(g.shown("instruction_label"));
        EXPECT_FALSE(g.shown("score_label")) << "a combat game has no score of its own";

        // The labels answer a click with a beep on the three-number screen only, and only with sound on.
        g.f.sound.clear();
        for (const char* label : {"p_player_label", "q_player_score_label", "q_combat_instructions_label"})
            g.click(label);
        g.f.state.sound_on = false;
        g.click("p_player_label");
        EXPECT_EQ(g.f.sound.beeps(), v.combat_label_clicks_beep ? 3 : 0);
        g.f.state.sound_on = true;

        g.run("q");
        panel("p", true, false, true);
        panel("q", false, false, true);
        EXPECT_FALSE(g.shown("skip_problem_command"));
        EXPECT_EQ(g.pointer("puzzle_square_0"), Qt::BitmapCursor) << "the hand";
        EXPECT_EQ(g.pointer("no_solution_image"), Qt::BitmapCursor);

        g.run("wait9");
        panel("p", false, true, true);
        panel("q", true, false, false);
        EXPECT_TRUE(g.shown("skip_problem_command"));
        EXPECT_EQ(g.pointer("puzzle_square_0"), Qt::ForbiddenCursor);
        EXPECT_EQ(g.pointer("no_solution_image"), Qt::ForbiddenCursor);

        g.run("wait16");
        panel("p", true, false, false);
        panel("q", true, false, false);
        EXPECT_FALSE(g.shown("skip_problem_command"));
    }
}

TEST(combat_screen, a_claim_with_nobody_owning_the_board) {
    for (const auto& v : {puzzle_variant::threeDM(), puzzle_variant::threeD4()}) {
        for (const char* script : {"claim", "q wait9 claim"}) {
            SCOPED_TRACE(v.screen_name + ": " + script);
            combat_game g(level_code(v, 3));
            ASSERT_FALSE(g.screen->problem().no_solution_puzzle);
            const std::string before = g.prompt();
            g.f.sound.clear();
            g.run(script);
            if (v.screen == screen_id::threeDM) {
                // Only a buzz makes the claim clickable: a beep, whatever the sound setting, and nothing
                // else.
                EXPECT_EQ(g.f.sound.beeps(), 1);
                EXPECT_TRUE(g.shown("no_solution_image"));
                EXPECT_EQ(g.prompt(), std::string(script) == "claim" ? before : q_too_long);
            } else {
                // The four-number screen judges it, with no point given or taken.
                EXPECT_FALSE(g.shown("no_solution_image"));
                EXPECT_EQ(g.prompt(), std::string(script) == "claim"
                                          ? "Oops, there is an answer.  Click on the correct number."
                                          : p_may_steal);
            }
            EXPECT_EQ(g.text("total_game_score_label"), "P's Score  0");
            EXPECT_EQ(g.text("time_bonus"),
                      std::string(script) == "claim" ? "Q's Score  0" : "Q's Score  -1");
        }
    }
}

TEST(combat_screen, a_right_claim_gives_the_point_or_ends_the_problem_for_both) {
    for (const auto& v : {puzzle_variant::threeDM(), puzzle_variant::threeD4()}) {
        for (const bool buzzed : {true, false}) {
            SCOPED_TRACE(v.screen_name + (buzzed ? " after a buzz" : " before any buzz"));
            combat_game g(level_code(v, 3));
            for (int i = 0; i < 20 && !g.screen->problem().no_solution_puzzle; ++i)
                g.run("skip next");
            ASSERT_TRUE(g.screen->problem().no_solution_puzzle);
            if (buzzed) g.run("Q");
            g.run("claim");
            if (!buzzed && v.screen == screen_id::threeDM) {
                EXPECT_TRUE(g.shown("no_solution_image")) << "not judged";
                continue;
            }
            EXPECT_EQ(g.text("time_bonus"), buzzed ? "Q's Score  1" : "Q's Score  0");
            EXPECT_EQ(g.text("start_label"), "Next Problem");
            EXPECT_TRUE(g.shown("correct_image"));
            for (const char* panel : {"p_player_border_shape", "q_player_border_shape"})
                EXPECT_FALSE(g.control("correct_image")->geometry().intersects(g.control(panel)->geometry()))
                    << "the badge stands clear of " << panel;
            EXPECT_FALSE(g.shown("step_one_label")) << "the badge takes the captions' place";
            // Nobody may buzz into a problem that is done.
            g.run("p wait10");
            EXPECT_EQ(g.pointer("puzzle_square_0"), Qt::ForbiddenCursor);
            EXPECT_NE(g.prompt(), p_buzzed);
            EXPECT_EQ(g.text("total_game_score_label"), "P's Score  0");
        }
    }
}

TEST(combat_screen, offers_no_hint_even_when_the_delay_is_changed_during_the_game) {
    for (const auto& v : {puzzle_variant::threeDM(), puzzle_variant::threeD4()}) {
        SCOPED_TRACE(v.screen_name);
        combat_game g(v.first_level_code);
        EXPECT_TRUE(g.screen->menu_bar->item("second_menu_12")->isChecked()) << "No Hint";
        g.screen->menu_bar->item("second_menu_0")->trigger(); // 5 seconds
        ASSERT_EQ(g.f.state.hint_delay_seconds, 5);
        g.run("wait7 p wait7");
        EXPECT_FALSE(g.shown("SHOW_FIRST_HINT_IMAGE"));
        EXPECT_FALSE(g.shown("HINT_LABEL"));
    }
}

TEST(combat_screen, chosen_from_the_options_menu_and_played_to_its_end_as_chosen) {
    for (const int game_level : {2, 6}) {
        puzzle_game g({game_level});
        window_navigator screens;
        services bundle{g.f.state, g.f.time, g.f.random, g.f.sound, g.f.ask, screens, g.f.log};
        screens.attach(bundle);
        add_built_screens(screens);
        screens.open(game_level <= 4 ? screen_id::threeDM : screen_id::threeD4);
        g.drive(qobject_cast<puzzle_screen*>(screens.front()));
        SCOPED_TRACE(g.variant().screen_name);
        g.screen->menu_bar->item("combat_menu")->trigger();
        // The screen starts again with a combat game.
        g.drive(qobject_cast<puzzle_screen*>(screens.front()));
        ASSERT_NE(g.screen, nullptr);
        EXPECT_TRUE(g.screen->menu_bar->item("combat_menu")->isChecked());
        EXPECT_FALSE(g.screen->menu_bar->item("advanced_menu")->isEnabled());
        EXPECT_EQ(g.text("total_game_score_label"), "P's Score  0");
        EXPECT_EQ(g.text("time_bonus"), "Q's Score  0");
        g.start();
        EXPECT_EQ(g.text("Problem_number_label"), "Problem  1");
        EXPECT_TRUE(g.shown("p_combat_instructions_label"));

        // A screen opened over the game may change the shared choice; it is for the next game only.
        g.f.state.combat_mode = false;
        g.f.state.time_trial_mode = true;
        g.f.state.game_mode = 2;
        for (int problem = 1; problem <= 5; ++problem) {
            if (problem > 1) g.start();
            QTest::keyClick(g.screen, 'p');
            g.wait(1);
            g.solve();
        }
        EXPECT_EQ(g.text("total_game_score_label"), "P's Score  5");
        EXPECT_TRUE(g.shown("GAME_OVER"));
        EXPECT_EQ(g.text("advanced_well_done_label"), "Well Done, Player P!!! ");
        EXPECT_EQ(g.text("start_label"), "Play Again");
        EXPECT_TRUE(g.f.log.read_all().records.empty());
        g.screen->quiet_unload = true;
        g.screen->close();
    }
}

} // namespace
} // namespace quorvel
