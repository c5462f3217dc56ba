/*
 * Tests the puzzle screen through the puzzle_game driver: the captions, check marks and dialogs on
 * opening, setting up a problem, solving it by clicks, the glide of a picked number, marking and
 * redoing a wrong first step, erasing a half-entered step, refused clicks, pressed marks, and
 * whether captions and hints fit their boxes. Each test builds a puzzle_game for a level and mode,
 * opens the screen, then clicks start before picking any number. The driver stops both screen
 * timers, so every animation moves only when a test calls tick1, tick2, land or wait. The fake
 * services record sounds, dialogs, reseeds and the shared game state, and the tests read these
 * records.
 */
#include <algorithm>

#include "navigation/game_menu_bar.h"
#include "puzzle_board/puzzle_captions.h"
#include "puzzle_board/puzzle_screen_driver.h"

namespace quorvel {
namespace {

using namespace testing;
using sounds = std::vector<sound>;

// Counts one sound in the recorded list, for tests where whoosh, drop2 or tada may also play and
// so the whole sequence is not compared.
int count(const sounds& played, sound which) {
    return static_cast<int>(std::count(played.begin(), played.end(), which));
}

// Level 1 of each size.
constexpr std::array first_levels{1, 5, 9};

// One row per screen size: levels 2, 7 and 12 fall on the three-, four- and five-number screens.
// The caption gives the level within its size, so level 7 reads "Level  3" (the third of 5 to 8)
// and level 12 reads "Level  4".
TEST(puzzle_screen_opening, writes_the_captions_and_check_marks_of_each_screen) {
    struct row {
        int game_level;
        game_mode mode;
        std::string title, level_caption;
        // Null for the five-number row, so that row skips the level check mark.
        const char* level_item; // the screen's own level group
        const char* mode_item;
        const char* hint_item;
    };
    for (const auto& [game_level, mode, title, level_caption, level_item, mode_item, hint_item] : {
             row{2, game_mode::ten_problem, "Quorvel / Three-Number Puzzle Game / Ann Playing", "Level  2",
                 "three_number_level_menu_1", "Ten_Problem_Game_menu", "second_menu_5"},
             // The four-number screen keeps "15 seconds" checked as drawn.
             row{7, game_mode::time_trial, "Quorvel / Four-Number Puzzle Game / Ann Playing", "Level  3",
                 "four_number_game_level_2", "time_trial_menu", "second_menu_2"},
             row{12, game_mode::ten_problem, "Quorvel / Five-Number Puzzle Game / Ann Playing", "Level  4",
                 nullptr, "Ten_Problem_Game_menu", "second_menu_5"},
         }) {
        SCOPED_TRACE(title);
        puzzle_game g({game_level, mode});
        // The expected hint check mark is given per row; the four-number row expects a different
        // item from the other two even with this delay set.
        g.f.state.hint_delay_seconds = 30;
        puzzle_screen& screen = g.open();
        EXPECT_EQ(screen.windowTitle().toStdString(), title);
        EXPECT_EQ(g.text("game_level_label"), level_caption);
        // The status captions stay blank until the first start click writes them.
        for (const char* empty : {"Problem_number_label", "average_score_label", "score_label",
                                  "total_game_score_label", "time_bonus"})
            EXPECT_EQ(g.text(empty), "") << empty;
        EXPECT_EQ(g.text("congratulations_label"), "Congratulations, Ann!!!");
        EXPECT_EQ(g.text("advanced_well_done_label"), "Well Done, Ann!!! ");
        EXPECT_EQ(g.text("start_label"), "start");
        EXPECT_TRUE(g.shown("start_image"));
        // BitmapCursor is the hand the screens show on anything that may be clicked;
        // ForbiddenCursor and WaitCursor mark refusals.
        EXPECT_EQ(g.pointer("start_image"), Qt::BitmapCursor);
        EXPECT_FALSE(g.shown("erase_image"));
        EXPECT_FALSE(g.shown("puzzle_square_0")) << "no problem before the first start click";
        EXPECT_FALSE(g.shown("instruction_label"));
        if (level_item) {
            EXPECT_TRUE(screen.menu_bar->item(level_item)->isChecked());
        }
        EXPECT_TRUE(screen.menu_bar->item(mode_item)->isChecked());
        EXPECT_TRUE(screen.menu_bar->item(hint_item)->isChecked());
        EXPECT_TRUE(screen.menu_bar->item("sound_control_menu_0")->isChecked());
        // The combat item may be missing, and the && keeps a missing item from being dereferenced.
        // It is present and enabled exactly when the variant has combat.
        EXPECT_EQ(screen.menu_bar->item("combat_menu") && screen.menu_bar->item("combat_menu")->isEnabled(),
                  screen.variant().has_combat)
            << "the two-player game on the three- and four-number screens";
        // Opening alone plays no sound and asks nothing, because the driver sets time_trial_tried
        // by default and so the time-trial suggestion is skipped.
        EXPECT_EQ(g.f.state.problem_number, 0);
        EXPECT_TRUE(g.f.sound.events.empty());
        EXPECT_TRUE(g.f.ask.shown.empty());
    }
}

// With time_trial_tried cleared, the first open shows one inform dialog and moves games_played
// from 3 to 4. A second open on the same fake state adds no dialog.
TEST(puzzle_screen_opening, suggests_the_time_trial_once_in_a_players_history) {
    puzzle_game g({9});
    g.f.state.time_trial_tried = false;
    g.f.state.games_played = 3;
    g.open();
    ASSERT_EQ(g.f.ask.shown.size(), 1u);
    EXPECT_EQ(g.f.ask.shown[0].type, scripted_dialogs::kind::inform);
    EXPECT_EQ(g.f.ask.shown[0].title, time_trial_suggestion_title);
    EXPECT_EQ(g.f.ask.shown[0].text, time_trial_suggestion_text);
    EXPECT_EQ(g.f.state.games_played, 4);
    g.open();
    EXPECT_EQ(g.f.ask.shown.size(), 1u) << "not again in this run";
}

TEST(puzzle_screen_opening, offers_the_no_solution_explanation_only_where_problems_may_have_none) {
    // Levels 2 and 6 have UNSOLVABLE disabled and levels 3 and 8 have it enabled; these match the
    // UNSOLVABLE prompt rows of the start test below.
    for (auto [game_level, enabled] : {std::pair{2, false}, {3, true}, {6, false}, {8, true}}) {
        puzzle_game g({game_level});
        EXPECT_EQ(g.open().menu_bar->item("no_solution_menu")->isEnabled(), enabled) << game_level;
    }
}

// Each row gives the sound setting and the expected first prompt; levels 3 and 8 offer UNSOLVABLE
// in the prompt and show its button.
TEST(puzzle_screen_problem, the_start_button_sets_up_a_problem_the_child_can_read) {
    struct row {
        int game_level;
        bool sound_on;
        std::string prompt;
        bool unsolvable_shown;
    };
    const std::string first = "Now click on the first number from your solution.";
    for (const auto& [game_level, sound_on, prompt, unsolvable_shown] : {
             row{1, true, first, false},
             row{3, true, "Now click on the first number from your solution or on UNSOLVABLE.", true},
             row{5, false, first, false},
             row{8, true, "Now click on the first number from your solution or on UNSOLVABLE.", true},
             row{9, true, first, false},
         }) {
        SCOPED_TRACE(game_level);
        puzzle_game g({game_level, game_mode::ten_problem, sound_on});
        g.open();
        g.start();
        // With sound off, Musica is dropped but laserppt still plays, so the start click sounds in
        // both cases.
        const sounds expected = sound_on ? sounds{sound::Musica, sound::laserppt} : sounds{sound::laserppt};
        EXPECT_EQ(g.f.sound.sounds(), expected);
        // Each start reseeds the random source before the problem is generated.
        EXPECT_GE(g.f.random.reseeds, 1);
        EXPECT_EQ(g.f.state.problem_number, 1);
        EXPECT_EQ(g.text("Problem_number_label"), "Problem  1 of 10");
        EXPECT_EQ(g.text("time_bonus"), "Time Bonus 25");

        const auto& numbers = g.board().numbers();
        // One square per number of the variant; the later loop then depends on this size match.
        ASSERT_EQ(static_cast<int>(numbers.size()), g.variant().numbers);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const std::string square = "puzzle_square_" + std::to_string(i);
            EXPECT_TRUE(g.shown(square));
            EXPECT_EQ(g.text(square), std::to_string(numbers[i]));
            EXPECT_EQ(g.background(square), green);
            EXPECT_EQ(g.digits(square), blue);
            EXPECT_EQ(g.pointer(square), Qt::BitmapCursor) << "the hand: it may be picked";
            // Square i is lettered from 'A', so square 2 shows "C"; the quick keys use the same
            // mapping.
            EXPECT_EQ(g.text("letter_label_" + std::to_string(i)),
                      std::string(1, static_cast<char>('A' + i)));
        }
        EXPECT_EQ(g.text("answer_square"), std::to_string(g.board().target()));
        EXPECT_EQ(g.background("answer_square"), magenta);
        EXPECT_EQ(g.digits("answer_square"), yellow);
        // The target square can never be picked, so it shows the forbidden pointer and is drawn
        // magenta on yellow, unlike the green number squares.
        EXPECT_EQ(g.pointer("answer_square"), Qt::ForbiddenCursor);
        EXPECT_TRUE(g.shown("equal_sign_blue_image"));

        EXPECT_TRUE(g.shown("instruction_label"));
        EXPECT_EQ(g.text("instruction_label"), prompt);
        EXPECT_FALSE(g.opaque("instruction_label")) << "guidance style";
        EXPECT_FALSE(g.shown("start_image"));
        EXPECT_FALSE(g.shown("erase_image"));
        // Only variants that have the button check it; its visibility then follows the row's
        // unsolvable_shown.
        if (g.variant().has_no_solution_button) {
            EXPECT_EQ(g.shown("no_solution_image"), unsolvable_shown);
            EXPECT_EQ(g.shown("no_solution_label"), unsolvable_shown);
            if (unsolvable_shown) {
                EXPECT_EQ(g.text("no_solution_label"), "UNSOLVABLE");
            }
        }
    }
}

// Plays one problem on each screen size to the solved state, checking each row as it is completed.
TEST(puzzle_screen_problem, a_problem_is_played_to_the_solved_state_by_clicking) {
    for (const int game_level : first_levels) {
        puzzle_game g({game_level});
        g.open();
        g.start();
        SCOPED_TRACE(g.variant().screen_name);
        const auto steps = g.solution();
        // The seeded solution has exactly as many steps as the child enters on this screen.
        ASSERT_EQ(static_cast<int>(steps.size()), g.variant().player_steps);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const int step = static_cast<int>(i) + 1;
            // Sounds are cleared before each step, so the tada and m_error counts below cover that
            // step alone.
            g.f.sound.clear();
            g.enter(step, steps[i]);
            const step_row_controls& row = g.screen->rows[i];
            EXPECT_TRUE(row.slot[0]->isVisibleTo(g.screen) && row.slot[1]->isVisibleTo(g.screen));
            const int first = row.slot[0]->text().toInt(), second = row.slot[1]->text().toInt();
            // For minus and divides the row shows the larger value first, so slots reading 12 and
            // 3 pass while 3 and 12 would fail.
            if (steps[i].operation == step_operation::minus ||
                steps[i].operation == step_operation::divides) {
                EXPECT_GE(first, second) << "the larger value stands first";
            }
            // The step_operation values start at 1, so the image for an operation is at index op -
            // 1.
            EXPECT_TRUE(
                row.operation_image[static_cast<std::size_t>(steps[i].operation) - 1]->isVisibleTo(g.screen));
            EXPECT_TRUE(row.equal_sign->isVisibleTo(g.screen));
            EXPECT_TRUE(row.answer->isVisibleTo(g.screen));
            EXPECT_EQ(row.answer->text().toInt(), g.board().row(step).answer);
            EXPECT_EQ(count(g.f.sound.sounds(), sound::m_error), 0);
            // Only the steps before the last play tada and make their answer green, so it may be
            // picked for a later step; the last step ends the problem instead.
            if (step < g.variant().player_steps) {
                EXPECT_EQ(count(g.f.sound.sounds(), sound::tada), 1) << "an accepted step";
                EXPECT_EQ(g.background(g.item_name(g.variant().answer_item(step))), green)
                    << "the answer may be picked next";
            }
        }
        EXPECT_TRUE(g.board().solved());
        EXPECT_FALSE(g.shown("erase_image"));
        // On the three- and four-number screens the child's last answer is the target, drawn like
        // it, and the reveal part is skipped with continue.
        if (!g.variant().system_finishes()) {
            const QLabel* last = g.screen->rows.back().answer;
            EXPECT_EQ(last->text().toInt(), g.board().target());
            EXPECT_EQ(last->palette().color(QPalette::Window), magenta) << "drawn like the target";
            continue;
        }

        // Five numbers: the system has found steps 3 and 4 and shows them one at a time when asked.
        EXPECT_TRUE(g.shown("SHOW_STEPS_3_AND_4_IMAGE"));
        // The trailing space is part of the caption the screen writes.
        EXPECT_EQ(g.text("SHOW_STEPS_3_AND_4_LABEL"), "SEE THIRD STEP ");
        EXPECT_FALSE(g.shown("instruction_label"));
        EXPECT_FALSE(g.shown("THIRD_STEP_ANSWER_LABEL"));
        g.f.sound.clear();
        // reveal clicks once and then ticks timer2 while a reveal is requested and completion is
        // ready, so the step has glided in when it returns.
        g.reveal();
        EXPECT_TRUE(g.shown("third_step_first_label") && g.shown("third_step_second_label"));
        EXPECT_TRUE(g.shown("THIRD_STEP_ANSWER_LABEL"));
        EXPECT_EQ(g.text("THIRD_STEP_ANSWER_LABEL"), std::to_string(g.board().found_steps()->third.answer));
        EXPECT_EQ(g.text("SHOW_STEPS_3_AND_4_LABEL"), "SEE FOURTH STEP ");
        EXPECT_TRUE(g.shown("SHOW_STEPS_3_AND_4_IMAGE"));
        EXPECT_FALSE(g.shown("FOURTH_STEP_ANSWER_LABEL"));
        // Sounds are not cleared between the two reveals, so the count reaches 4 after the fourth
        // step: two whooshes for each revealed step.
        EXPECT_EQ(count(g.f.sound.sounds(), sound::whoosh), 2) << "both values of step 3 glide in";
        g.reveal();
        EXPECT_TRUE(g.shown("fourth_step_first_label") && g.shown("fourth_step_second_label"));
        EXPECT_EQ(g.text("FOURTH_STEP_ANSWER_LABEL"), std::to_string(g.board().target()));
        EXPECT_FALSE(g.shown("SHOW_STEPS_3_AND_4_IMAGE"));
        EXPECT_EQ(count(g.f.sound.sounds(), sound::whoosh), 4);
    }
}

TEST(puzzle_screen_board, a_picked_number_glides_along_a_trail_of_cubes_while_the_screen_waits) {
    for (const int game_level : first_levels) {
        puzzle_game g({game_level});
        g.open();
        g.start();
        SCOPED_TRACE(g.variant().screen_name);
        g.f.sound.clear();
        g.click("puzzle_square_0");
        EXPECT_EQ(g.f.sound.sounds(), sounds{sound::drop2});
        // At the pick the square turns cyan with red digits and is hatched; the other squares show
        // the wait pointer until the number lands.
        EXPECT_EQ(g.background("puzzle_square_0"), cyan) << "in use";
        EXPECT_EQ(g.digits("puzzle_square_0"), QColor(255, 0, 0)) << "in the first step's colour";
        EXPECT_TRUE(g.shown("puzzle_square_cover_0")) << "hatched";
        EXPECT_EQ(g.pointer("puzzle_square_1"), Qt::WaitCursor);
        // The trail is drawn only by the first timer1 tick, not by the click itself.
        EXPECT_FALSE(g.screen->trail->line()) << "the trail comes with the next tick";
        EXPECT_FALSE(g.shown("first_step_first_label"));

        g.tick1();
        // The trail runs from the square's top-left corner to a point glide_above pixels over the
        // first slot of row 1; for a slot at (300, 200) and glide_above 20 it would end at (300,
        // 180).
        const pixel_rect square = g.variant().layout.squares[0], slot = g.variant().row_layout(1).first_slot;
        const glide_line line{square.top_left(), {slot.left, slot.top - g.variant().layout.glide_above}};
        EXPECT_EQ(g.screen->trail->line(), line);
        EXPECT_TRUE(g.screen->trail->isVisibleTo(g.screen));
        EXPECT_EQ(g.f.sound.sounds().back(), sound::whoosh);
        EXPECT_TRUE(g.shown("first_step_first_label"));
        EXPECT_EQ(g.text("first_step_first_label"), std::to_string(g.board().numbers()[0]));

        g.f.sound.clear();
        // A second pick during the glide is refused with m_error and "Please wait."; whether that
        // prompt stands on yellow depends on the variant's wait_style.
        g.click("puzzle_square_1");
        EXPECT_EQ(g.f.sound.sounds(), sounds{sound::m_error});
        EXPECT_EQ(g.text("instruction_label"), "Please wait.");
        EXPECT_EQ(g.opaque("instruction_label"), g.variant().wait_style == prompt_style::warning);
        EXPECT_EQ(g.background("puzzle_square_1"), green) << "refused: nothing changes";

        // land() uses three ticks because the trail holds through the second tick and is wiped on
        // the third, when the number lands.
        g.tick1();
        EXPECT_TRUE(g.screen->trail->line()) << "the trail stays until the landing";
        g.tick1();
        EXPECT_FALSE(g.screen->trail->line()) << "wiped at once at the landing";
        EXPECT_FALSE(g.screen->trail->isVisibleTo(g.screen));
        // After landing the operations are offered, erase appears and squares show the forbidden
        // pointer until an operation is chosen.
        EXPECT_TRUE(g.shown("PLUS_OPERATION_LABEL") && g.shown("division_operation_label"));
        EXPECT_EQ(g.pointer("PLUS_OPERATION_LABEL"), Qt::BitmapCursor);
        EXPECT_TRUE(g.shown("erase_image"));
        EXPECT_EQ(g.text("ERASE_LABEL"), "Erase Entry");
        EXPECT_EQ(g.text("instruction_label"), "Now select plus, minus, times, or divides.");
        EXPECT_EQ(g.pointer("puzzle_square_1"), Qt::ForbiddenCursor) << "the operation comes first";
    }
}

// Each row names the control that redoes the first step: the words on levels 1 and 9, the red
// picture on level 5.
TEST(puzzle_screen_board, a_wrong_start_is_marked_and_redone) {
    struct row {
        int game_level;
        const char* redo; // the red picture, or its words "... Click to try again."
    };
    for (const auto [game_level, redo] : {row{1, "first_step_error_label"}, row{5, "first_step_error_image"},
                                          row{9, "first_step_error_label"}}) {
        puzzle_game g({game_level});
        g.open();
        g.start();
        SCOPED_TRACE(g.variant().screen_name);
        // dead_end_first_step finds a first step from which the target cannot be reached; the
        // assert requires the seeded problem to have one.
        const auto wrong = dead_end_first_step(g.variant(), g.board().numbers(), g.board().target());
        ASSERT_TRUE(wrong) << "the seeded problem has a first step that leads nowhere";
        g.f.sound.clear();
        g.enter(1, *wrong);
        EXPECT_EQ(count(g.f.sound.sounds(), sound::m_error), 1);
        EXPECT_TRUE(g.shown("first_step_error_label"));
        // The error words come from the variant's wrong_step_texts, index 0 for the first step.
        EXPECT_EQ(g.text("first_step_error_label"), g.variant().wrong_step_texts[0]);
        EXPECT_EQ(g.digits("first_step_error_label"), QColor(255, 0, 0));
        EXPECT_TRUE(g.shown("first_step_error_image"));
        EXPECT_EQ(g.pointer("first_step_error_image"), Qt::BitmapCursor);
        EXPECT_EQ(g.pointer("first_step_error_label"), Qt::BitmapCursor) << "the words are clicked too";
        // The prompt is blanked while the error mark shows; the wrong step stays drawn on the
        // board.
        EXPECT_EQ(g.text("instruction_label"), "");
        EXPECT_EQ(g.background(g.item_name(wrong->first_item)), cyan) << "the step stays on the board";
        EXPECT_TRUE(g.shown("first_step_answer_label"));

        // While the mark shows, a green number only sounds the error.
        int green_square = 0;
        // Finds the first available item; the loop relies on a wrong first step leaving one.
        while (g.board().item(green_square).state != item_state::available)
            ++green_square;
        g.f.sound.clear();
        g.click(g.item_name(green_square));
        EXPECT_EQ(g.f.sound.sounds(), sounds{sound::m_error});
        EXPECT_EQ(g.text("instruction_label"), "");

        // Clicking the redo control takes the whole first step back: laserppt plays, the marks and
        // the step's values go, and every number is green and pickable again.
        g.click(redo);
        EXPECT_EQ(g.f.sound.sounds().back(), sound::laserppt);
        EXPECT_FALSE(g.shown("first_step_error_label"));
        EXPECT_FALSE(g.shown("first_step_error_image"));
        EXPECT_FALSE(g.shown("first_step_first_label"));
        EXPECT_FALSE(g.shown("first_step_answer_label"));
        EXPECT_EQ(g.text("instruction_label"), "Click on the first number from your solution.");
        EXPECT_FALSE(g.opaque("instruction_label"));
        for (int i = 0; i < g.variant().numbers; ++i) {
            EXPECT_EQ(g.background(g.item_name(i)), green);
            EXPECT_EQ(g.pointer(g.item_name(i)), Qt::BitmapCursor);
        }
        // The redone problem can still be solved.
        g.solve();
        EXPECT_TRUE(g.board().solved());
    }
}

TEST(puzzle_screen_board, erase_entry_takes_back_a_half_entered_step) {
    struct row {
        int game_level;
        int step; // the step erased half-way
    };
    // Each row is a level and the step left half-entered; level 6 is a four-number screen, erased
    // at step 3.
    for (const auto [game_level, step] : {row{1, 1}, row{1, 2}, row{5, 1}, row{6, 3}, row{9, 2}}) {
        puzzle_game g({game_level});
        g.open();
        g.start();
        SCOPED_TRACE(g.variant().screen_name + " step " + std::to_string(step));
        const auto steps = g.solution();
        // The steps before the erased one are entered whole, so erase must leave them standing.
        for (int s = 1; s < step; ++s)
            g.enter(s, steps[static_cast<std::size_t>(s - 1)]);
        const entered_step& half = steps[static_cast<std::size_t>(step - 1)];
        g.pick(half.first_item);
        g.click(g.operation_name(step, half.operation));
        // The object name of the row's first slot, checked before and after the erase.
        const std::string prefix =
            g.screen->rows[static_cast<std::size_t>(step - 1)].slot[0]->objectName().toStdString();
        EXPECT_TRUE(g.shown(prefix));
        g.f.sound.clear();
        // Erase plays laserppt alone, hides itself and takes back the first value and the chosen
        // operation.
        g.click("erase_image");
        EXPECT_EQ(g.f.sound.sounds(), sounds{sound::laserppt});
        EXPECT_FALSE(g.shown("erase_image"));
        EXPECT_FALSE(g.shown(prefix));
        const step_row_controls& r = g.screen->rows[static_cast<std::size_t>(step - 1)];
        EXPECT_FALSE(r.operation_image[static_cast<std::size_t>(half.operation) - 1]->isVisibleTo(g.screen));
        // The four-number screen has put its prompt line away for the last step.
        if (g.variant().last_step_hides_prompt && step == g.variant().player_steps) {
            EXPECT_FALSE(g.shown("instruction_label"));
        } else {
            EXPECT_EQ(g.text("instruction_label"), "Click on the first number from your solution.");
        }
        EXPECT_EQ(g.background(g.item_name(half.first_item)), green) << "given back";
        EXPECT_EQ(g.pointer(g.item_name(half.first_item)), Qt::BitmapCursor);
        for (int s = 1; s < step; ++s)
            EXPECT_TRUE(g.screen->rows[static_cast<std::size_t>(s - 1)].answer->isVisibleTo(g.screen))
                << "earlier steps stay";
        // Entering the step again finishes the problem.
        g.enter(step, half);
        for (int s = step + 1; s <= g.variant().player_steps; ++s)
            g.enter(s, steps[static_cast<std::size_t>(s - 1)]);
        EXPECT_TRUE(g.board().solved());
    }
}

// Each row gives the prompt for clicking the picked number again while an operation is pending,
// and again after the operation is chosen.
TEST(puzzle_screen_board, refused_clicks_say_why_in_the_screens_own_words) {
    struct row {
        int game_level;
        std::string while_pending, after_operation;
        bool warning;
    };
    for (const auto& [game_level, while_pending, after_operation, warning] : {
             row{1, "Please click on one of the black operation squares below.",
                 "Please click on a green square.", true},
             row{5, "Please click on one of the black operation squares below.",
                 "Please click on a green square.", true},
             // A five-number square in use lies under a guard: clicking it does nothing at all.
             row{9, "Now select plus, minus, times, or divides.",
                 "Now click on the next number from your solution.", false},
         }) {
        puzzle_game g({game_level});
        g.open();
        g.start();
        SCOPED_TRACE(g.variant().screen_name);
        const entered_step first = g.solution()[0];
        g.pick(first.first_item);
        g.f.sound.clear();
        // The already-used square is clicked once before the operation is chosen and once after
        // it.
        g.click(g.item_name(first.first_item));
        EXPECT_EQ(g.text("instruction_label"), while_pending);
        // The three- and four-number screens answer with a yellow warning and m_error; level 9
        // keeps its guidance prompt and plays nothing.
        EXPECT_EQ(g.opaque("instruction_label"), warning);
        EXPECT_EQ(count(g.f.sound.sounds(), sound::m_error), warning ? 1 : 0);
        g.click(g.operation_name(1, first.operation));
        g.click(g.item_name(first.first_item));
        EXPECT_EQ(g.text("instruction_label"), after_operation);
        EXPECT_EQ(g.opaque("instruction_label"), warning);
    }
}

TEST(puzzle_screen_board, a_pressed_mark_shows_only_while_held_on_a_control_that_may_be_clicked) {
    puzzle_game g({1});
    g.open();
    // The start button: its dark disc while held; dragged off and released, no click.
    g.press("start_image");
    EXPECT_TRUE(g.shown("start_dark"));
    g.drag("start_image", {-5, 40});
    EXPECT_FALSE(g.shown("start_dark"));
    g.release("start_image", {-5, 40});
    EXPECT_TRUE(g.shown("start_image")) << "no problem was set up";
    EXPECT_TRUE(g.f.sound.events.empty());

    g.start();
    g.f.sound.clear();
    // A pickable square shows a yellow outline while held; dragged to (200, 10) and released
    // there, the square is not picked and nothing sounds.
    g.press("puzzle_square_0");
    EXPECT_TRUE(g.shown("puzzle_square_yellow"));
    g.drag("puzzle_square_0", {200, 10});
    EXPECT_FALSE(g.shown("puzzle_square_yellow"));
    g.release("puzzle_square_0", {200, 10});
    EXPECT_TRUE(g.f.sound.events.empty());
    EXPECT_EQ(g.background("puzzle_square_0"), green) << "not picked";

    g.click("puzzle_square_0");
    EXPECT_FALSE(g.shown("puzzle_square_yellow"));
    EXPECT_EQ(g.background("puzzle_square_0"), cyan);
    // During the move no square may be clicked: no outline, and the click is refused.
    g.press("puzzle_square_1");
    EXPECT_FALSE(g.shown("puzzle_square_yellow"));
    g.release("puzzle_square_1", {10, 10});
    EXPECT_EQ(g.f.sound.sounds().back(), sound::m_error);

    // Once the number has landed the operations may be clicked, so pressing plus outlines it and
    // releasing inside completes the click.
    g.land();
    g.press("PLUS_OPERATION_LABEL");
    EXPECT_TRUE(g.shown("operation_yellow"));
    g.release("PLUS_OPERATION_LABEL", {5, 5});
    EXPECT_FALSE(g.shown("operation_yellow"));
    EXPECT_TRUE(g.shown("first_step_operation_plus"));
}

// Each row gives whether clicking the cover over a placed number sounds m_error, and the prompt it
// leaves.
TEST(puzzle_screen_board, clicks_on_placed_numbers_are_answered_as_each_screen_does) {
    struct row {
        int game_level;
        bool sound;
        std::string prompt;
    };
    for (const auto& [game_level, sound_expected, prompt] : {
             row{1, true, "Please click on one of the black operation squares below."},
             row{5, true, "Please click on one of the black operation squares below."},
             row{9, false, "Now select plus, minus, times, or divides."},
         }) {
        puzzle_game g({game_level});
        g.open();
        g.start();
        g.pick(g.solution()[0].first_item);
        g.f.sound.clear();
        g.click("first_step_first_label_cover");
        EXPECT_EQ(count(g.f.sound.sounds(), sound::m_error), sound_expected ? 1 : 0) << game_level;
        EXPECT_EQ(g.text("instruction_label"), prompt) << game_level;
        EXPECT_EQ(g.pointer("first_step_first_label_cover"), Qt::ForbiddenCursor);
    }
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

using namespace testing;

// The longest caption each status box may show, with room to spare at both ends.
TEST(puzzle_screen_layout, every_status_caption_fits_its_box) {
    // Each status label with every caption it may show, the longest values included.
    struct row {
        const char* label;
        std::vector<std::string> captions;
    };
    const std::vector<row> rows{
        {"game_level_label", {"Level  4"}},
        {"Problem_number_label", {"Problem  10 of 10", "Time Left  240", "Problem  99"}},
        {"average_score_label", {"Average Score 138"}},
        {"time_bonus", {"Time Bonus  38", "Q's Score  5"}},
        {"score_label", {"Score  138"}},
        {"total_game_score_label", {"Total Score  1062", "Total Score  99999", "P's Score  5"}},
    };
    for (const int level : first_levels) {
        puzzle_game g({level});
        g.open();
        for (const auto& [name, captions] : rows) {
            auto* label = qobject_cast<QLabel*>(g.control(name));
            ASSERT_NE(label, nullptr);
            // Room is the contents width less 4 pixels at each end; a 120-pixel contents width
            // leaves 112 for the caption.
            const int room = label->contentsRect().width() - 2 * 4;
            for (const std::string& caption : captions)
                EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(QString::fromStdString(caption)),
                          room)
                    << g.variant().screen_name << " " << name << " '" << caption << "'";
        }
    }
}

// The offers' captions keep clear of the window's right edge.
TEST(puzzle_screen_layout, see_hint_keeps_clear_of_the_right_edge) {
    // A screen may lack an offer's label, in which case it is skipped; a present label must read
    // "SEE HINT" and end at least 6 pixels inside the window.
    for (const int level : first_levels) {
        puzzle_game g({level});
        g.open();
        for (const char* name : {"SHOW_FIRST_HINT_LABEL", "show_second_hint_label"}) {
            auto* label = g.screen->findChild<QLabel*>(QLatin1String(name));
            if (!label) continue;
            EXPECT_EQ(label->text(), "SEE HINT");
            EXPECT_LE(painted_text(*label).right(), puzzle_window_width - 6)
                << g.variant().screen_name << " " << name;
        }
    }
}

// The hint stands in its note with "HINT" over the step, the step whole or broken before its "=", never the
// answer alone; the note keeps clear of the window's edge.
TEST(puzzle_screen_layout, hints_stand_whole_in_their_notes) {
    // Each row is a level, a note control and captions set into it in turn, including hints, a
    // first step and the no-solution message.
    struct row {
        int game_level;
        const char* note;
        std::vector<std::string> captions;
    };
    for (const auto& [level, note, captions] : std::vector<row>{
             {1,
              "HINT_LABEL",
              {"HINT    B - A =  2", "HINT    A X C =  324", "First step of problem:  B X C =  324",
               "Oops - there is no solution!"}},
             {5, "HINT_LABEL", {"HINT    C x D =  144", "First step of problem:  D x C =  8100"}},
             {5, "second_hint_label", {"HINT  (D X C) / A =  12", "HINT  (D X C) - B =  9998"}},
             {9, "HINT_LABEL", {" HINT   D x E =  9801"}},
             {9, "second_hint_label", {"HINT  (E X D) - C =  9999", "HINT  D / (B + A) =  3"}},
         }) {
        puzzle_game g({level});
        g.open();
        // The note must be a hint_note, since its current_layout gives the font and the lines it
        // splits the text into.
        auto* shown = dynamic_cast<hint_note*>(g.control(note));
        ASSERT_NE(shown, nullptr) << note;
        // QRect::right() is the last pixel inside, so right() + 1 is the note's outer edge, which
        // must stay 4 pixels clear of the window width.
        EXPECT_LE(shown->geometry().right() + 1, puzzle_window_width - 4) << "clear of the window's edge";
        for (const std::string& caption : captions) {
            SCOPED_TRACE(g.variant().screen_name + " " + caption);
            // Setting the text re-lays the note out; current_layout is read after each caption.
            shown->setText(QString::fromStdString(caption));
            const hint_note::layout layout = shown->current_layout();
            EXPECT_GE(layout.font.pixelSize(), 10) << "big enough to read";
            const QFontMetrics m(layout.font);
            for (const QString& line : layout.lines) {
                // Every line fits the contents width less 6 pixels.
                EXPECT_LE(m.horizontalAdvance(line), shown->contentsRect().width() - 6) << line.toStdString();
                bool number = false;
                // toInt succeeds only when the whole line is a number, as a line "324" alone would
                // be, which is the answer split from its step.
                line.toInt(&number);
                EXPECT_FALSE(number) << "an answer alone: " << line.toStdString();
            }
            // A hint caption puts "HINT" alone on its first line, so even the level-9 caption with
            // its leading space must yield exactly "HINT".
            if (caption.find("HINT") != std::string::npos) {
                EXPECT_EQ(layout.lines.front(), "HINT");
                // The first-hint note then takes exactly two lines, "HINT" and the whole step, as
                // "HINT    B - A =  2" gives "HINT" over the B - A step.
                if (std::string(note) == "HINT_LABEL") {
                    EXPECT_EQ(layout.lines.size(), 2) << "the first step whole on one line under HINT";
                }
            }
        }
    }
}

} // namespace
} // namespace quorvel
