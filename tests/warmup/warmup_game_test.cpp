/*
 * Checks the warm-up game end to end through warmup_play: each test scripts the uniforms a problem
 * is drawn from, starts it with click_start, moves the fake clock with tick1, and then reads the
 * view, the returned sound cues and the scores. Choices accept answers only after a problem's
 * first tick, and a solved problem's score joins the game total on the tick after it is solved, so
 * most tests run start, tick, choose or answer, tick. The slower tick2 is driven on its own for
 * animations: signs returning to the grid, the game-over cheer and panels, and the blinking start
 * caption. Table tests loop over rows under SCOPED_TRACE so a failure names its row.
 */
#include <functional>

#include "foundation/time_trial_suggestion.h"
#include "warmup_fixture.h"

namespace quorvel {
namespace {

using namespace testing;

// Draws for one problem of each kind.
std::vector<double> addition(int a, int b, int position = 1) {
    // After the default pair come the two given numbers, each drawn from 10, and the answer's
    // place among five consecutive choices: addition(7, 5, 3) shows 7 and 5 with choices 10 to 14,
    // the sum 12 third.
    return default_pair(6, 5) +
           std::vector<double>{uniform_for(a, 10), uniform_for(b, 10), uniform_for(position, 5)};
}
// Same layout as addition but the given numbers come from 30; subtraction(17, 17, 5) is still
// expected to show the difference 0 in square 2, the first choice, rather than fifth.
std::vector<double> subtraction(int a, int b, int position = 1) {
    return default_pair(6, 5) +
           std::vector<double>{uniform_for(a, 30), uniform_for(b, 30), uniform_for(position, 5)};
}
// Same layout with draws from 10; division(1, 6) is the problem the sign test reads as 6 / 1 with
// answer 6.
std::vector<double> division(int a, int b, int position = 1) {
    return default_pair(6, 5) +
           std::vector<double>{uniform_for(a, 10), uniform_for(b, 10), uniform_for(position, 5)};
}
// The intermediate game with 2 and 2 (results 4, 0, 4, 1): wrong choices 2, 3, 5, 50; the answer drawn from
// 4, 1.
std::vector<double> intermediate_two_and_two(int answer_index = 1) {
    // The wrong choices are drawn from 0 to 10 three times and from 0 to 99 once, missing every
    // result of 2 and 2; answer_index 1 makes 4 the answer and 2 makes 1 the answer, as the
    // answer-square and hint tests expect.
    return default_pair(2, 2) + std::vector<double>{from_zero(2, 11), from_zero(3, 11), from_zero(5, 11),
                                                    from_zero(50, 100), uniform_for(answer_index, 2)};
}
// The advanced game with 7 and 1 (8, 6, 7, 7): three right, wrong 0 and 11.
std::vector<double> advanced_seven_and_one() {
    // Only two wrong values are drawn, each from 0 to 11, because the three distinct results 8, 6
    // and 7 fill the other choices; 7 is both 7 x 1 and 7 / 1.
    return default_pair(7, 1) + std::vector<double>{from_zero(0, 12), from_zero(11, 12)};
}
// The advanced game with 6 and 2 (8, 4, 12, 3): four right, wrong 16.
std::vector<double> advanced_six_and_two() {
    // Four distinct results leave room for one wrong value, drawn here from 0 to 16.
    return default_pair(6, 2) + std::vector<double>{from_zero(16, 17)};
}

// One call can return several cues, so this checks for the cue anywhere in the list.
bool has(const sound_cues& cues, sound_cue cue) {
    return std::find(cues.begin(), cues.end(), cue) != cues.end();
}

// The constructor writes to the shared state it is given, changing time_trial_seconds and
// games_played, so the checks read state after construction.
TEST(warmup_opening, takes_the_game_and_tells_the_state) {
    shared_state state;
    state.player_first_name = "Ann";
    state.game_level = -5;
    state.time_trial_seconds = 240;
    state.games_played = 3;
    const warmup_game game(state);
    // 240 seconds comes back as 60, the value the game's choice then records.
    EXPECT_EQ(state.time_trial_seconds, 60);
    EXPECT_TRUE(game.suggest_time_trial());
    EXPECT_EQ(state.games_played, 4) << "the suggestion is made once";
    // Level -5 is the division game; its label reads Level  1 while level 0 reads Level  3, so the
    // label is not the raw level.
    EXPECT_EQ(game.choice(), (game_choice{-5, play_mode::ten_problem, 60}));
    const warmup_view& v = game.view();
    EXPECT_EQ(v.window_title, "Quorvel / Basic Multiple Choice Warm-up Game - Division / Ann Playing");
    EXPECT_EQ(v.game_level_label, "Level  1");
    EXPECT_EQ(v.well_done, "Well Done, Ann!!!");
    // Before any problem is played the total label holds a single space, not an empty string.
    EXPECT_EQ(v.total_game_score_label, " ");
    EXPECT_FALSE(v.total_shown || v.score_shown || v.problem_number_shown || v.game_over_shown);
    EXPECT_TRUE(v.start_shown);
    EXPECT_EQ(v.start_caption, "start");
    // A second game on the same state, whose games_played now reads 4, makes no suggestion.
    EXPECT_FALSE(warmup_game(state).suggest_time_trial());
    EXPECT_EQ(warmup_game(state).view().game_level_label, "Level  1");
    state.game_level = 0;
    EXPECT_EQ(warmup_game(state).view().game_level_label, "Level  3");
}

// The start click seeds the random source from the clock once, lays out the problem and keeps the
// choices locked until the first tick.
TEST(warmup_problem_start, shows_the_problem_and_refuses_early_clicks) {
    warmup_play g(-2);
    const auto started = g.start(addition(7, 5, 3));
    EXPECT_EQ(started.sounds,
              (sound_cues{sound_cue::play(sound::Musica), sound_cue::play_always(sound::laserppt)}));
    EXPECT_FALSE(started.game_over);
    EXPECT_EQ(g.random.reseeds, 1) << "seeded from the clock";
    const warmup_view& v = g.view();
    // Squares 0 and 1 hold the given numbers and squares 2 to 6 the five choices, the layout
    // square_of and wrong_value walk through.
    EXPECT_EQ(v.square_value, (std::array<int, 7>{7, 5, 10, 11, 12, 13, 14}));
    EXPECT_EQ(v.problem_number_label, "Problem  1 of 10");
    EXPECT_EQ(v.time_bonus, "Time Bonus 25");
    EXPECT_EQ(v.score_label, "Score  100");
    EXPECT_EQ(v.instruction, "Use addition to solve.");
    EXPECT_TRUE(v.busy);
    EXPECT_FALSE(v.start_shown);
    // Only the addition sign, at the centre.
    EXPECT_TRUE(v.signs[0].shown && v.signs[0].centred);
    EXPECT_FALSE(v.signs[1].shown || v.signs[2].shown || v.signs[3].shown);

    // 12 is the right answer, yet before the first tick it only beeps and the problem stays
    // unsolved.
    EXPECT_EQ(g.choose(12), sound_cues{sound_cue::beep()}) << "before the first tick";
    EXPECT_EQ(v.instruction, wait_for_choices_text);
    EXPECT_EQ(v.style, instruction_style::warning);
    // Square 0 shows the given 7; this click also comes before the first tick, yet it gets the
    // given-number message rather than the wait message.
    EXPECT_EQ(g.game->click_square(0, true, g.random, g.now), sound_cues{sound_cue::beep()});
    EXPECT_EQ(v.instruction, not_a_given_number_text);
    EXPECT_TRUE(g.game->problem_unsolved());

    // One tick of click_message_seconds both opens the choices and outlasts the message, so the
    // kind's instruction returns in guidance style.
    g.tick(click_message_seconds);
    EXPECT_TRUE(v.choices_clickable);
    EXPECT_FALSE(v.busy);
    EXPECT_EQ(v.instruction, "Use addition to solve.");
    EXPECT_EQ(v.style, instruction_style::guidance);
    // Unlike the square clicks, a sign click answers with beep_always.
    EXPECT_EQ(g.game->click_sign(g.now), sound_cues{sound_cue::beep_always()});
    EXPECT_EQ(v.instruction, not_a_sign_text);
    EXPECT_TRUE(v.signs[0].shown) << "a sign is no answer";
}

// A click's message is read before the ticks, every 70 ms, bring back the kind's instruction.
TEST(warmup_click_messages, stay_three_seconds_unless_the_next_click_ends_them) {
    // Each row pairs a level and script with one click that leaves a message, and the text that
    // click should leave.
    struct row {
        const char* what;
        int game_level;
        std::vector<double> script;
        std::function<void(warmup_play&)> click;
        const char* message;
    };
    const std::vector<row> rows{
        {"too early", -2, addition(7, 5, 3), [](warmup_play& g) { g.choose(12); }, wait_for_choices_text},
        {"a given number", -2, addition(7, 5, 3),
         [](warmup_play& g) {
             g.tick();
             g.game->click_square(0, true, g.random, g.now);
         },
         not_a_given_number_text},
        {"a sign", -1, intermediate_two_and_two(),
         [](warmup_play& g) {
             g.tick();
             g.game->click_sign(g.now);
         },
         not_a_sign_text},
        {"one of several results", 0, advanced_seven_and_one(),
         [](warmup_play& g) {
             g.tick();
             g.choose(7);
         },
         another_solution_text},
    };
    // In every row the click comes just before a 0.07 s tick, so the message has stood
    // click_message_seconds minus 0.13 s at the middle check and plus 0.07 s at the last.
    for (const auto& [what, level, script, click, message] : rows) {
        SCOPED_TRACE(what);
        warmup_play g(level);
        g.start(script);
        click(g);
        // Copied before any tick so each row compares against its own kind's instruction.
        const std::string instruction(g.game->kind().instruction);
        g.tick();
        EXPECT_EQ(g.view().instruction, message);
        g.tick(click_message_seconds - 0.2);
        EXPECT_EQ(g.view().instruction, message) << "still there a moment before 3 seconds";
        g.tick(0.2);
        EXPECT_EQ(g.view().instruction, instruction);
        EXPECT_EQ(g.view().style, instruction_style::guidance);

        // The next click ends it, even one that says nothing itself.
        warmup_play h(level);
        h.start(script);
        click(h);
        h.tick();
        // This wrong choice comes 0.07 s after the first click, well inside the message time, so
        // only the click can have cleared the message.
        h.choose(h.wrong_value());
        h.tick();
        EXPECT_EQ(h.view().instruction, instruction);
    }

    // The message of a solved problem stays: no tick brings the instruction back to a closed problem.
    warmup_play g(-1);
    g.start(intermediate_two_and_two());
    g.tick();
    g.answer();
    // The steps add up, so the last check falls about 33 s after the answer, far past any message
    // time.
    for (const double after : {0.07, 3.0, 30.0}) {
        g.tick(after);
        EXPECT_EQ(g.view().instruction, next_problem_text) << after;
    }
}

// The sum stands whole once the problem is closed: the given numbers, the answer's sign, and the answer.
TEST(warmup_answer_square, shows_the_right_answer_once_the_problem_is_closed) {
    // addition(5, 1, 2) has the answer 6, third-placed among choices 4 to 8 is not assumed; the
    // test only needs the sum 6.
    warmup_play g(-2);
    g.start(addition(5, 1, 2));
    g.tick();
    g.choose(g.wrong_value());
    g.tick();
    EXPECT_FALSE(g.view().answer_shown) << "a wrong choice gives nothing away";
    g.answer();
    g.tick();
    EXPECT_TRUE(g.view().answer_shown);
    EXPECT_EQ(g.view().answer_value, 6);
    // Starting the next problem hides the answer square without any tick.
    g.start(addition(7, 5, 3));
    EXPECT_FALSE(g.view().answer_shown) << "gone with the next problem";

    warmup_play intermediate(-1);
    // answer_index 2 makes the answer 1, so the square shows 1 rather than 4.
    intermediate.start(intermediate_two_and_two(2));
    intermediate.tick();
    intermediate.answer();
    intermediate.tick();
    EXPECT_TRUE(intermediate.view().answer_shown);
    EXPECT_EQ(intermediate.view().answer_value, 1);

    // The advanced game has several answers; its chalk board writes each sum whole.
    warmup_play advanced(0);
    advanced.start(advanced_seven_and_one());
    advanced.tick();
    advanced.answer();
    advanced.tick();
    // After all three finds the problem is closed, yet the single answer square stays hidden.
    EXPECT_FALSE(advanced.game->problem_open());
    EXPECT_FALSE(advanced.view().answer_shown);
}

TEST(warmup_scoring, each_wrong_choice_halves_the_problem_score) {
    // The same wrong square clicked again and again keeps halving the score.
    warmup_play g(-2);
    g.start(addition(7, 5, 3));
    g.tick();
    const int wrong = g.wrong_value();
    // Exact halves go to the even neighbour: 25 gives 12.5 and then 12, 3 gives 1.5 and then 2, 1
    // gives 0.5 and then 0.
    for (const int expected : {50, 25, 12, 6, 3, 2, 1, 0}) {
        const sound_cues sounds = g.choose(wrong);
        EXPECT_EQ(g.game->problem_score(), expected);
        EXPECT_EQ(g.view().score_label,
                  "Score " + std::string(expected < 0 ? "" : " ") + std::to_string(expected));
        EXPECT_EQ(sounds, (sound_cues{sound_cue::play(sound::Musica), sound_cue::play(sound::m_error)}));
    }
    // Any wrong choice drops the bonus label to 0, and it stays 0 five seconds on.
    EXPECT_EQ(g.view().time_bonus, "Time Bonus 0");
    // wrong_value returns the first non-right choice, 10 in the first choice square, which carries
    // the red cross.
    EXPECT_TRUE(g.view().red_cross[static_cast<std::size_t>(g.square_of(wrong))]);
    g.tick(5);
    EXPECT_EQ(g.view().time_bonus, "Time Bonus 0") << "no bonus after a wrong choice";
    // The right choice after eight wrong ones clears that cross and closes the problem at score 0,
    // so the total stays 0.
    g.choose(12);
    EXPECT_FALSE(g.view().red_cross[static_cast<std::size_t>(first_choice_square)]);
    g.tick();
    EXPECT_EQ(g.game->game_total_score(), 0);

    // One wrong choice then the right one: 100 halves to 50 and the wrong choice loses the bonus,
    // giving a total of 50.
    warmup_play once(-2);
    once.start(addition(7, 5, 3));
    once.tick();
    once.choose(once.wrong_value());
    once.choose(12);
    once.tick();
    EXPECT_EQ(once.game->game_total_score(), 50);
    EXPECT_EQ(once.view().total_game_score_label, "Total Score  50");
}

TEST(warmup_scoring, the_time_bonus_runs_from_27_to_0_over_22_seconds) {
    struct row {
        double solved_at;
        int bonus;
    };
    // The rows agree with a bonus falling straight from 27 at 0 s to 0 at 22 s, then rounded: at
    // 10 s, 27 x 12 / 22 is about 14.7, giving 15; at 21.5 s 0.61 gives 1; at 21.7 s 0.37 gives 0.
    for (const auto& [solved_at, bonus] : {row{0.07, 27}, row{0.4, 27}, row{2.0, 25}, row{10.0, 15},
                                           row{21.5, 1}, row{21.7, 0}, row{22.0, 0}, row{40.0, 0}}) {
        SCOPED_TRACE(solved_at);
        warmup_play g(-1);
        // play_problem calls click_start without scripting, so the draws are scripted here first;
        // solved_at counts from that start click.
        g.random.script(intermediate_two_and_two());
        g.play_problem(solved_at);
        EXPECT_EQ(g.view().time_bonus, "Time Bonus  " + std::to_string(bonus));
        EXPECT_EQ(g.view().score_label, "Score  " + std::to_string(100 + bonus));
        EXPECT_EQ(g.game->game_total_score(), 100 + bonus);
    }
}

TEST(warmup_scoring, ten_problems_answered_at_once_make_1270) {
    // Level 0 is the advanced game; answer() clicks every right choice at once, so each problem
    // earns 100 plus the full 27.
    warmup_play g(0);
    for (int problem = 1; problem <= 10; ++problem) {
        const auto closed = g.play_problem(0.07);
        EXPECT_EQ(g.game->game_total_score(), 127 * problem);
        // Only the closing tick of the tenth problem returns a score to record.
        EXPECT_EQ(closed.record_score.has_value(), problem == 10);
    }
    EXPECT_EQ(g.view().total_game_score_label, "Total Score  1270");
}

TEST(warmup_scoring, a_late_first_tick_never_counts_the_last_problems_score) {
    warmup_play g(-1);
    g.random.script(intermediate_two_and_two());
    g.play_problem(0.07);
    EXPECT_EQ(g.view().score_label, "Score  127");
    // The score label goes back to 100 as soon as the next problem starts.
    g.start(intermediate_two_and_two());
    EXPECT_EQ(g.view().score_label, "Score  100") << "from the start of the problem";
    // The first tick arrives 30 s late, past the 22 s bonus window, so this problem adds 100 and
    // the first problem's 127 is not added again: 127 + 100.
    g.tick(30);
    g.answer();
    g.tick(0);
    EXPECT_EQ(g.game->game_total_score(), 227);
}

TEST(warmup_game_end, after_ten_problems_the_game_is_over_and_logged_once) {
    warmup_play g(-3);
    int records = 0;
    for (int problem = 1; problem <= 10; ++problem) {
        const auto started = g.start(subtraction(17, 17, 5));
        EXPECT_FALSE(started.game_over);
        EXPECT_EQ(g.view().square_value[2], 0) << "17 - 17: 0 first";
        g.tick();
        g.answer();
        // Each closing tick comes 2 s after the answer; across ten problems only one may return a
        // score.
        records += g.tick(2).record_score.has_value() ? 1 : 0;
        // The caption names the next step: Next Problem between problems, show scores after the
        // tenth.
        EXPECT_EQ(g.view().start_caption, problem < 10 ? "Next Problem" : "show scores");
        EXPECT_TRUE(g.view().start_small);
    }
    EXPECT_EQ(records, 1);
    const warmup_view& v = g.view();
    EXPECT_EQ(v.instruction, show_scores_text);
    EXPECT_TRUE(v.game_over_shown);
    EXPECT_TRUE(v.chalk_board_shown) << "a basic game shows the empty board under the panel";
    // With the game over no problem is open, so a further tick records nothing.
    EXPECT_FALSE(g.tick().record_score) << "no problem is open";

    // The show-scores click reports game_over instead of starting an eleventh problem, yet returns
    // the usual start sounds.
    const auto last = g.start(subtraction(3, 1));
    EXPECT_TRUE(last.game_over);
    EXPECT_TRUE(has(last.sounds, sound_cue::play(sound::Musica)) &&
                has(last.sounds, sound_cue::play_always(sound::laserppt)))
        << "the show-scores click sounds like any new problem";
}

TEST(warmup_game_end, a_time_trial_counts_whole_seconds_of_problem_time) {
    warmup_play g(-1, true);
    g.start(intermediate_two_and_two());
    EXPECT_EQ(g.view().problem_number_label, "") << "the time left shows from the first tick";
    g.tick();
    EXPECT_EQ(g.view().problem_number_label, "Time Left 60");
    // Problem time runs from the start click: 0.07 + 25.4 = 25.47 s, counted as 25 whole seconds.
    g.now += 25.4;
    g.answer();
    g.tick(0);
    EXPECT_EQ(g.game->time_used_seconds(), 25);
    g.now += 100; // waiting on "Next Problem" is not counted
    g.random.script(intermediate_two_and_two());
    // 25.9 s also counts as 25, not 26, so the two problems total 50.
    g.play_problem(25.9);
    EXPECT_EQ(g.game->time_used_seconds(), 50);
    EXPECT_EQ(g.view().start_caption, "Next Problem");
    g.start(intermediate_two_and_two());
    // The third problem's first tick comes 5 s in: 60 - 50 - 5 leaves 5.
    g.tick(5);
    EXPECT_EQ(g.view().problem_number_label, "Time Left 5");
    g.tick(10);
    // Ten more seconds would go below zero; the label stops at 0.
    EXPECT_EQ(g.view().problem_number_label, "Time Left 0");
    // An answer after the time is up still closes and counts the problem, and that closing tick
    // ends the game.
    g.answer();
    EXPECT_TRUE(g.tick(0).record_score) << "the last problem is finished and counted";
    EXPECT_EQ(g.view().start_caption, "show scores");
    const auto after = g.start(intermediate_two_and_two());
    EXPECT_TRUE(after.game_over);
    EXPECT_EQ(g.view().problem_number_label, "Time Left 0");
}

TEST(warmup_game_end, a_time_trial_of_instant_answers_still_ends_and_logs_the_whole_total) {
    warmup_play g(0, true);
    int problems = 0;
    std::optional<int> logged;
    // The bound of 1000 problems stops the loop should the game never log.
    while (!logged && problems < 1000) {
        logged = g.play_problem(0.07).record_score;
        ++problems;
    }
    // Each 0.07 s problem uses one whole second, so 60 problems fill the 60 seconds, and 60 x 127
    // = 7620.
    EXPECT_EQ(problems, 60) << "every problem counts at least a second";
    EXPECT_EQ(logged, 60 * 127);
    EXPECT_EQ(g.view().total_game_score_label, "Total Score  7620");
}

TEST(warmup_signs, a_basic_game_keeps_its_own_sign_whatever_the_answer_could_be_read_as) {
    struct row {
        const char* what;
        int game_level;
        std::vector<double> script;
        int answer;
        std::size_t own;
    };
    // Signs are indexed plus 0, minus 1, times 2, divides 3; each row's answer is also a result of
    // another operation on the same numbers, yet only the kind's own sign may show.
    for (const auto& [what, level, script, answer, own] : {
             row{"2 + 2 reads as 2 x 2", -2, addition(2, 2), 4, 0},
             row{"4 - 2 reads as 4 / 2", -3, subtraction(4, 2), 2, 1},
             row{"6 / 1 reads as 6 x 1", -5, division(1, 6), 6, 3},
         }) {
        SCOPED_TRACE(what);
        warmup_play g(level);
        // The hint is due 5 s in; the ticks below reach 5.07 s, so the checks cover the hint and
        // then the answer.
        g.state.hint_delay_seconds = 5;
        g.start(script);
        g.tick();
        g.tick(5);
        for (std::size_t o = 0; o < 4; ++o)
            EXPECT_EQ(g.view().signs[o].shown, o == own) << "hint, sign " << o;
        g.choose(answer);
        for (std::size_t o = 0; o < 4; ++o)
            EXPECT_EQ(g.view().signs[o].shown, o == own) << "answer, sign " << o;
        EXPECT_TRUE(g.view().signs[own].centred);
    }

    // The intermediate game shows the operation the answer is read as.
    warmup_play g(-1);
    g.start(intermediate_two_and_two(1));
    g.tick();
    g.choose(4);
    EXPECT_TRUE(g.view().signs[2].shown && g.view().signs[2].centred);
    EXPECT_FALSE(g.view().signs[0].shown || g.view().signs[1].shown || g.view().signs[3].shown);
}

TEST(warmup_hint, the_intermediate_hint_beeps_through_its_second_and_no_hint_means_none) {
    warmup_play g(-1);
    g.state.hint_delay_seconds = 10;
    g.start(intermediate_two_and_two(2)); // the answer is 1: a quotient
    g.tick();
    int beeps = 0;
    // Ticks of 0.07 s run until 12 s after the start, so the 10 s delay and the second after it
    // fall inside.
    while (g.now - 5000.0 < 12) {
        const auto t = g.tick();
        beeps += has(t.sounds, sound_cue::beep()) ? 1 : 0;
    }
    // A beep on each tick through that one second gives 1 / 0.07, about 14.3 beeps, so 14 or 15 by
    // where the ticks land.
    EXPECT_GE(beeps, 14);
    EXPECT_LE(beeps, 15);
    EXPECT_TRUE(g.view().signs[3].shown && g.view().signs[3].centred);
    EXPECT_FALSE(g.view().signs[0].shown);

    warmup_play none(-1);
    // A 1000 s delay means no hint: the second tick already lands at 1000.06 s and the two after
    // go further, with no beep and no centred sign.
    none.state.hint_delay_seconds = 1000;
    none.start(intermediate_two_and_two(2));
    none.tick();
    for (const double at : {999.99, 0.5, 0.5})
        EXPECT_FALSE(has(none.tick(at).sounds, sound_cue::beep())) << "no hint, ever";
    EXPECT_FALSE(none.view().signs[3].centred);

    warmup_play changed(-1);
    // Each tick reads the delay from the shared state, so a change mid-problem applies: the new 5
    // s delay is met at 5 s elapsed.
    changed.state.hint_delay_seconds = 60;
    changed.start(intermediate_two_and_two(2));
    changed.tick(3);
    changed.state.hint_delay_seconds = 5; // chosen from the menu during the problem
    changed.tick(2);
    EXPECT_TRUE(changed.view().signs[3].centred);
}

// Past the hint delay the basic game gives its hint without a beep, and the advanced game, whose problems
// have several answers, offers none at all: no sign moves to the centre.
TEST(warmup_hint, the_basic_hint_is_silent_and_the_advanced_game_has_none) {
    struct row {
        int game_level;
        std::vector<double> script;
        bool offers_hint;
    };
    // Only the advanced row is checked for unmoved signs; the basic row is checked for silence.
    for (const auto& [level, script, offers_hint] :
         {row{-2, addition(7, 5, 3), true}, row{0, advanced_seven_and_one(), false}}) {
        warmup_play g(level);
        g.state.hint_delay_seconds = 10;
        g.start(script);
        g.tick();
        // Snapshot of which signs are centred, compared before and after the delay.
        const auto centred = [&g] {
            std::vector<bool> out;
            for (const sign_state& sign : g.view().signs)
                out.push_back(sign.centred);
            return out;
        };
        const auto centred_before = centred();
        int beeps = 0;
        while (g.now - 5000.0 < 12)
            beeps += has(g.tick().sounds, sound_cue::beep()) ? 1 : 0;
        EXPECT_EQ(beeps, 0) << level;
        if (!offers_hint) {
            EXPECT_EQ(centred(), centred_before) << level;
        }
    }
}

TEST(warmup_advanced, seven_and_one_writes_the_division_row_and_ends_after_three_finds) {
    warmup_play g(0);
    g.start(advanced_seven_and_one());
    // 7 and 1 give 8, 6, 7 and 7: three distinct results.
    EXPECT_EQ(g.game->problem().correct_answer_count, 3);
    g.tick();
    const auto seven = static_cast<std::size_t>(g.square_of(7));
    // A find that does not finish the problem plays tada.
    EXPECT_EQ(g.choose(7), (sound_cues{sound_cue::play(sound::Musica), sound_cue::play(sound::tada)}));
    const warmup_view& v = g.view();
    EXPECT_TRUE(v.chalk_board_shown);
    EXPECT_EQ(v.instruction, another_solution_text);
    // Choosing 7 writes two chalk rows, row 0 as 7 x 1 and row 3 as 7 / 1, because 7 is both
    // results.
    EXPECT_EQ(v.chalk_rows[0].operation, step_operation::times);
    EXPECT_EQ(v.chalk_rows[0].answer, 7);
    EXPECT_TRUE(v.chalk_rows[3].written);
    EXPECT_EQ(v.chalk_rows[3].operation, step_operation::divides);
    EXPECT_EQ(v.chalk_rows[3].first_number, 7);
    EXPECT_EQ(v.chalk_rows[3].second_number, 1);
    EXPECT_EQ(v.chalk_rows[3].answer, 7);
    // The found value's square is hidden so it cannot be chosen twice.
    EXPECT_FALSE(v.square_shown[seven]) << "the found 7 leaves the row";
    EXPECT_TRUE(v.signs[2].shown && v.signs[2].centred);
    EXPECT_TRUE(v.total_shown);

    // 8 = 7 + 1 fills row 1.
    g.choose(8);
    EXPECT_EQ(v.chalk_rows[1].operation, step_operation::plus);
    // One draw with n = 6 is scripted before the finishing find, which plays a praise cue in place
    // of tada.
    g.random.script({uniform_for(4, 6)});
    const sound_cues last = g.choose(6);
    EXPECT_EQ(v.chalk_rows[2].operation, step_operation::minus);
    EXPECT_EQ(last, (sound_cues{sound_cue::play(sound::Musica), sound_cue::play(sound::waytogo)}))
        << "praise instead of the tada";
    EXPECT_FALSE(g.game->problem_unsolved());
    EXPECT_TRUE(v.correct_shown);
    EXPECT_EQ(v.instruction, next_problem_text);
    // With every result found, every choice square is hidden.
    for (int i = first_choice_square; i < warmup_squares; ++i)
        EXPECT_FALSE(v.square_shown[static_cast<std::size_t>(i)]);
    g.tick(0);
    // The closing tick counts 100 plus the 27 bonus.
    EXPECT_EQ(g.game->game_total_score(), 127);
}

TEST(warmup_advanced, the_signs_return_to_the_grid_30_slow_ticks_after_a_find) {
    // 6 and 2 give 8, 4, 12 and 3: four right choices and one wrong, 16.
    warmup_play g(0);
    g.start(advanced_six_and_two());
    g.tick();
    g.choose(8); // a sum
    // 29 slow ticks leave the found sum's sign centred; the 30th returns the signs to the grid.
    for (int i = 0; i < 29; ++i)
        g.game->tick2();
    EXPECT_TRUE(g.view().signs[0].centred);
    g.game->tick2();
    for (std::size_t o = 0; o < 4; ++o)
        EXPECT_FALSE(g.view().signs[o].centred);
    EXPECT_FALSE(g.view().signs[0].shown) << "the found operation stays hidden";
    EXPECT_TRUE(g.view().signs[1].shown && g.view().signs[2].shown && g.view().signs[3].shown);

    // After a product is found, a wrong choice follows; 40 slow ticks later the times sign is
    // still centred and the minus sign is expected hidden.
    g.choose(12); // a product, then a wrong choice: no return in this problem
    g.choose(16);
    for (int i = 0; i < 40; ++i)
        g.game->tick2();
    EXPECT_TRUE(g.view().signs[2].centred && g.view().signs[2].shown);
    EXPECT_FALSE(g.view().signs[1].shown);
}

TEST(warmup_game_over, cheers_after_a_second_and_clears_the_panel_after_eight_by_kind) {
    struct row {
        int game_level;
        bool panel_after, board_after;
    };
    // Level 0 hides the panel and keeps the board, level -1 keeps the panel and hides the board,
    // and level -4 keeps both.
    for (const auto& [level, panel_after, board_after] :
         {row{0, false, true}, row{-1, true, false}, row{-4, true, true}}) {
        SCOPED_TRACE(level);
        warmup_play g(level);
        for (int problem = 0; problem < 10; ++problem)
            g.play_problem();
        ASSERT_TRUE(g.view().game_over_shown);
        int cheers = 0;
        // The cheer comes on the 10th slow tick and only then; both panels are still up at the
        // 79th, and by the 100th each level has reached its row's state.
        for (int tick = 1; tick <= 100; ++tick) {
            const sound_cues s = g.game->tick2();
            if (has(s, sound_cue::play(sound::cheer))) {
                ++cheers;
                EXPECT_EQ(tick, 10);
            }
            if (tick == 79) {
                EXPECT_TRUE(g.view().game_over_shown && g.view().chalk_board_shown);
            }
        }
        EXPECT_EQ(cheers, 1);
        EXPECT_EQ(g.view().game_over_shown, panel_after);
        EXPECT_EQ(g.view().chalk_board_shown, board_after);
    }
}

TEST(warmup_start_button, its_caption_blinks_black_and_yellow) {
    warmup_play g(-1);
    std::string pattern;
    // The game is never started, so only tick2 runs; each slow tick appends the caption colour as
    // Y or B, 16 ticks from construction.
    for (int tick = 1; tick <= 16; ++tick) {
        g.game->tick2();
        pattern += g.view().start_yellow ? 'Y' : 'B';
    }
    EXPECT_EQ(pattern, "YYYYYYYBBBBBYYYB");
}

TEST(warmup_choice, the_running_game_keeps_its_kind_and_mode_whatever_is_chosen_over_it) {
    warmup_play g(-1);
    g.random.script(intermediate_two_and_two());
    // The shared state is changed after the game is built and one problem played.
    g.play_problem();
    // A tutorial or another game's menu opened over the warm-up changes the shared state.
    g.state.game_level = 1;
    g.state.time_trial_mode = true;
    g.state.time_trial_seconds = 150;
    // Level 1 and a 150 s time trial are ignored: the game still ends after ten problems.
    for (int problem = 2; problem <= 10; ++problem)
        g.play_problem();
    EXPECT_EQ(g.view().start_caption, "show scores") << "still a ten-problem game";
    EXPECT_EQ(g.game->choice(), (game_choice{-1, play_mode::ten_problem, 60}));
    // The intermediate kind keeps one right choice per problem.
    EXPECT_FALSE(g.game->problem().correct_answer_count != 1) << "still one right choice";
}

} // namespace
} // namespace quorvel
