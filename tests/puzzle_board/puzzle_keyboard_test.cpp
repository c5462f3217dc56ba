/*
 * Drives the real puzzle window through keyboard_game and checks that a player using only the
 * keyboard gets what a mouse player gets: the Tab cycle, Space and Return clicks, one quick key
 * per control, the focus frame, the names a screen reader hears through QAccessible, and where the
 * focus waits after each move. Most tests run a second game played with the mouse and compare its
 * sounds, labels, score and square states with the keyboard game. Keys go to whichever window is
 * in front, so each keyboard_game raises its own screen when built, and tests that build two games
 * raise the one that should receive the keys.
 */
#include <QAccessible>
#include <QPushButton>

#include "puzzle_board/puzzle_screen_driver.h"
#include "support/keyboard.h"
#include "ui/focus_frame.h"

namespace quorvel {
namespace {

using namespace testing;

// A puzzle game played with the keyboard alone: Tab to a control, Space or Return to click it.
struct keyboard_game : puzzle_game {
    // Opens the screen and raises it at construction, so every later typed key reaches this game
    // rather than another game created in the same test.
    explicit keyboard_game(game_setup setup = {}) : puzzle_game(setup) {
        open();
        bring_to_front(*screen);
    }
    // Tabs to the named control and then types the key; Space is the default, because Space clicks
    // a focused control.
    void press(const std::string& name, Qt::Key key = Qt::Key_Space) {
        tab_to(name);
        type(key);
    }
    // Picks a square by keyboard and then calls land(), the same call the tests make after a mouse
    // pick before they read the board.
    void pick_by_keys(int item) {
        press(item_name(item));
        land();
    }
    // Each step takes three presses: the first number, that step's operation and the second
    // number. The step index is passed 1-based because each row has its own operation buttons.
    void solve_by_keys() {
        const auto steps = solution();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            pick_by_keys(steps[i].first_item);
            press(operation_name(static_cast<int>(i) + 1, steps[i].operation));
            pick_by_keys(steps[i].second_item);
        }
    }
    // A key as the player types it, counted.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Each call adds to the count checked against the quick-key budget; keys typed through
        // type() directly are not counted.
        ++keys;
        type(k, modifiers);
    }
    // The problem solved with the quick keys, from the start button to "Correct!"; on the five-number board
    // the system's steps are asked for with Space, where the focus waits for it.
    void solve_by_quick_keys() {
        // Return presses the start button, which holds the focus when the window opens, and counts
        // as the first key.
        key(Qt::Key_Return);
        wait(2);
        // enter_by_quick_keys returns how many keys it typed, so they join the budget.
        keys += enter_by_quick_keys(solution());
        // Only variants where the system finishes the problem need this loop. Each Space presses
        // the reveal button, and the cap of 40 keys stops the loop if "Correct!" never shows.
        while (variant().system_finishes() && !shown("correct_image") && keys < 40) {
            key(Qt::Key_Space);
            // Lets the system's step glide to its end before the next Space, so that the Space
            // does not land while the button is hidden.
            while (board().reveal_requested() && board().completion_ready())
                tick2();
        }
    }
    int keys = 0;
    // Returns an empty string when the control has no accessible interface, so a missing control
    // reads as no name rather than failing.
    std::string name_heard(const std::string& control_name) const {
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(control(control_name));
        return heard ? heard->text(QAccessible::Name).toStdString() : std::string{};
    }
};

// What a player notices of a problem played to its end.
struct problem_outcome {
    std::vector<sound> sounds;
    std::string prompt, score, total, start_caption;
    bool correct_shown;
    // The defaulted comparison covers every field, so a single EXPECT_EQ compares the sounds, the
    // texts and the badge of two games.
    bool operator==(const problem_outcome&) const = default;
};

problem_outcome outcome_of(const puzzle_game& g) {
    return {g.f.sound.sounds(),    g.text("instruction_label"),
            g.text("score_label"), g.text("total_game_score_label"),
            g.text("start_label"), g.shown("correct_image")};
}

// The mouse game is played first as a reference; the keyboard game must then end with the same
// outcome and leave the focus back on the start button. Its accessible name drops the trailing
// blank that the visible "Next Problem " caption carries.
TEST(puzzle_screen_keyboard, a_three_number_problem_is_solved_with_the_keyboard_alone_as_with_the_mouse) {
    keyboard_game by_mouse;
    by_mouse.start();
    by_mouse.wait(2);
    by_mouse.solve();
    by_mouse.wait(0.5);

    keyboard_game g;
    EXPECT_EQ(focused(), "start_image") << "the start button has the focus as the window opens";
    type(Qt::Key_Return);
    EXPECT_TRUE(g.screen->score().problem_running) << "Return on the start button sets up a problem";
    g.wait(2);
    g.solve_by_keys();
    g.wait(0.5);
    EXPECT_TRUE(g.board().solved());
    EXPECT_EQ(outcome_of(g), outcome_of(by_mouse)) << "same score, sounds, praise and next step";
    EXPECT_EQ(g.name_heard("start_image"), "Next Problem") << "its caption, without the trailing blank";
    EXPECT_EQ(focused(), "start_image") << "the button came back with the focus";

    type(Qt::Key_Return);
    // A second Return goes on to problem 2, which shows that the focus really returned to the
    // start button.
    EXPECT_EQ(g.text("Problem_number_label"), "Problem  2 of 10");
}

// The frame appears only once a key is used. After a number is picked, that number's operations
// lead the cycle and the square in use leaves it; Shift+Tab from the first control wraps to
// erase_image, the last control. A mouse click takes the frame away again.
TEST(puzzle_screen_keyboard, tab_goes_through_the_shown_controls_in_reading_order_in_the_frame) {
    keyboard_game g;
    auto* frame = g.screen->findChild<focus_frame*>("focus_frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->framed(), nullptr) << "no frame until the keyboard is used";
    type(Qt::Key_Space);
    EXPECT_EQ(focused(), "puzzle_square_0") << "the start button went; the first number took the focus";
    EXPECT_EQ(frame->framed(), g.control("puzzle_square_0"));
    EXPECT_EQ(tab_round(),
              (std::vector<std::string>{"puzzle_square_0", "puzzle_square_1", "puzzle_square_2"}));

    g.pick_by_keys(0);
    EXPECT_EQ(tab_round(), (std::vector<std::string>{"PLUS_OPERATION_LABEL", "MINUS_OPERATION_LABEL",
                                                     "TIMES_OPERATION_LABEL", "division_operation_label",
                                                     "puzzle_square_1", "puzzle_square_2", "erase_image"}))
        << "the landed number's operations come first; the square in use left the cycle";
    type(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "erase_image") << "Shift+Tab goes back";
    EXPECT_EQ(frame->framed(), g.control("erase_image"));
    EXPECT_EQ(focus_shape_of(*g.control("erase_image")), focus_shape::round);
    QTest::mouseClick(g.control("puzzle_square_1"), Qt::LeftButton);
    EXPECT_EQ(frame->framed(), nullptr) << "the mouse puts the frame away";
}

// Covers the four- and five-number boards (levels 5 and 9): after the wait, the cycle reads every
// square in order and then the hint offer, with nothing else in between.
TEST(puzzle_screen_keyboard, every_board_size_is_read_square_by_square_then_the_hint_offer) {
    for (const int level : {5, 9}) {
        keyboard_game g({level});
        type(Qt::Key_Space);
        g.wait(20);
        std::vector<std::string> expected;
        for (int i = 0; i < g.variant().numbers; ++i)
            expected.push_back("puzzle_square_" + std::to_string(i));
        expected.push_back("SHOW_FIRST_HINT_IMAGE");
        EXPECT_EQ(tab_round(), expected) << "level " << level;
    }
}

// A square reads as its letter, its value and its state, and the state changes from "available" to
// "in use" once it is picked. The second loop requires every purely decorative or duplicate widget
// to be absent from the accessibility tree.
TEST(puzzle_screen_keyboard, screen_readers_hear_values_states_and_captions_but_no_decoration) {
    keyboard_game g;
    EXPECT_EQ(g.name_heard("start_image"), "start");
    type(Qt::Key_Space);
    g.wait(2);
    const int first = g.board().numbers()[0];
    EXPECT_EQ(g.name_heard("puzzle_square_0"), "A, " + std::to_string(first) + ", available");
    g.pick_by_keys(0);
    EXPECT_EQ(g.name_heard("puzzle_square_0"), "A, " + std::to_string(first) + ", in use");

    const std::vector<heard> tree = accessibility_tree(*g.screen);
    for (const auto& [name, role, reads] :
         std::vector<std::tuple<std::string, QAccessible::Role, std::string>>{
             {"erase_image", QAccessible::Button, "Erase Entry"},
             {"PLUS_OPERATION_LABEL", QAccessible::Button, "plus"},
             {"MINUS_OPERATION_LABEL", QAccessible::Button, "minus"},
             {"TIMES_OPERATION_LABEL", QAccessible::Button, "times"},
             {"division_operation_label", QAccessible::Button, "divided by"},
             {"puzzle_square_1", QAccessible::Button,
              "B, " + std::to_string(g.board().numbers()[1]) + ", available"},
             {"step_one_label", QAccessible::StaticText, "First step: " + std::to_string(first)},
             {"instruction_label", QAccessible::StaticText, g.text("instruction_label")}}) {
        // find_heard returns null when the tree holds no entry by that name, hence the ASSERT
        // before the entry is dereferenced.
        const heard* h = find_heard(tree, name);
        ASSERT_NE(h, nullptr) << name;
        EXPECT_EQ(h->role, role) << name;
        EXPECT_EQ(h->name, reads) << name;
    }
    for (const char* decoration :
         {"erase_black_label", "ERASE_LABEL", "erase_background_image", "erase_dark", "step_one_black_label",
          "puzzle_square_background_0", "puzzle_square_cover_0", "first_step_first_label_cover",
          "first_step_first_cover", "first_step_first_gray_image", "puzzle_square_yellow", "first_step_panel",
          "focus_frame", "letter_label_0", "first_step_first_label"})
        EXPECT_EQ(find_heard(tree, decoration), nullptr)
            << decoration << " only decorates or is read by another";
}

// Each row reads as one line as it fills, "First step: 10 minus 1 equals 9", and nothing of it again part
// by part; a result the player may pick reads with its step's number, after the squares and its row.
TEST(puzzle_screen_keyboard, a_step_row_reads_as_one_line_in_reading_order) {
    // The step label grows as it is filled: "First step", then "First step: a", then "...: a
    // sign", and finally the whole equation with its result.
    for (const int level : {1, 9}) {
        keyboard_game g({level});
        SCOPED_TRACE("level " + std::to_string(level));
        g.start();
        g.wait(2);
        const entered_step s = g.solution()[0];
        const auto value = [&](int item) { return std::to_string(g.board().item(item).value); };
        const std::string a = value(s.first_item);
        const std::string sign(spoken(s.operation));
        EXPECT_EQ(g.name_heard("step_one_label"), "First step");
        g.pick(s.first_item);
        EXPECT_EQ(g.name_heard("step_one_label"), "First step: " + a);
        g.click(g.operation_name(1, s.operation));
        EXPECT_EQ(g.name_heard("step_one_label"), "First step: " + a + " " + sign);
        g.pick(s.second_item);
        // The judged step stands larger number first where the operation needs it, as the row shows it.
        const board_row& shown = g.board().row(1);
        const std::string row = "First step: " + std::to_string(shown.slots[0].value) + " " + sign + " " +
                                std::to_string(shown.slots[1].value) + " equals ";
        // The step's result becomes a pickable item with its own name, "Result 1, value,
        // available".
        const int answer = g.variant().answer_item(1);
        const std::string answer_value = value(answer);
        EXPECT_EQ(g.name_heard("step_one_label"), row + answer_value);
        EXPECT_EQ(g.name_heard(g.item_name(answer)), "Result 1, " + answer_value + ", available");

        const std::vector<heard> tree = accessibility_tree(*g.screen);
        std::vector<std::string> read;
        for (const heard& h : tree)
            if (!h.name.empty()) read.push_back(h.name);
        // Returns the index of the name in the reading order, or the list's size when the name is
        // absent; the ASSERT_LT below relies on that to report a name that is never read.
        const auto at = [&](const std::string& name) {
            return std::find(read.begin(), read.end(), name) - read.begin();
        };
        const std::vector<std::string> in_order{g.name_heard("puzzle_square_0"),
                                                g.name_heard("puzzle_square_1"), row + answer_value,
                                                g.name_heard(g.item_name(answer))};
        // Each adjacent pair must read in order: both squares, then the completed row, then the
        // result.
        for (std::size_t i = 1; i < in_order.size(); ++i) {
            ASSERT_LT(at(in_order[i]), std::ssize(read)) << in_order[i] << " is not read";
            EXPECT_LT(at(in_order[i - 1]), at(in_order[i])) << in_order[i - 1] << " before " << in_order[i];
        }
        // The parts of a row must never be read on their own, since the row label already reads
        // them.
        for (const char* part : {"first_step_first_label", "first_step_second_label", "first_step_equal_sign",
                                 "first_step_operation_plus", "first_step_operation_minus",
                                 "first_step_operation_times", "first_step_operation_divides"})
            EXPECT_EQ(find_heard(tree, part), nullptr) << part << " is read in its row, not alone";
    }
}

// A child with the mouse takes a frame round a square for a choice already made: the frame waits for a key
// that moves the focus or presses a control.
TEST(puzzle_screen_keyboard, a_mouse_player_sees_no_focus_frame_until_a_key_moves_the_focus) {
    // The frame must stay hidden after the start, even though the focus moved to square 0, on
    // every board and in combat. Only a key that moves the focus (Tab) brings the frame up; a buzz
    // key does not.
    for (const game_setup setup :
         {game_setup{1}, game_setup{5}, game_setup{9}, game_setup{1, game_mode::combat}}) {
        keyboard_game g(setup);
        SCOPED_TRACE(g.variant().screen_name + (setup.mode == game_mode::combat ? " combat" : ""));
        auto* frame = g.screen->findChild<focus_frame*>("focus_frame");
        ASSERT_NE(frame, nullptr);
        g.start();
        g.wait(1);
        EXPECT_EQ(focused(), "puzzle_square_0") << "the start button went and passed the focus on";
        EXPECT_EQ(frame->framed(), nullptr);
        if (setup.mode == game_mode::combat) {
            type(Qt::Key_P);
            EXPECT_EQ(frame->framed(), nullptr) << "a buzz moves no focus";
        }
        type(Qt::Key_Tab);
        EXPECT_EQ(frame->framed(), g.control("puzzle_square_1"));
    }
}

// In combat the players' labels stay out of the Tab cycle, and Q still buzzes for player Q while a
// square has the focus. rfind with position 0 tests that the instruction starts with "Player Q".
TEST(puzzle_screen_keyboard, the_combat_keys_keep_their_meaning_whatever_has_the_focus) {
    keyboard_game g({1, game_mode::combat});
    g.start();
    tab_to("puzzle_square_1");
    EXPECT_EQ(tab_round(),
              (std::vector<std::string>{"puzzle_square_1", "puzzle_square_2", "puzzle_square_0"}))
        << "the players' labels only beep, and Space never skips a problem";
    type(Qt::Key_Q);
    EXPECT_EQ(g.text("instruction_label").rfind("Player Q", 0), 0u) << g.text("instruction_label");
}

// The key budget of a keyboard child: a three-number problem in 8 presses at most, a five-number one in 16,
// counted from the start button to "Correct!".
TEST(puzzle_screen_quick_keys, a_problem_is_solved_within_the_key_budget_as_the_mouse_solves_it) {
    // Budgets per level: 8 keys at level 1, 12 at level 5 and 16 at level 9. The mouse reference
    // game must produce the same sounds and scores.
    struct row {
        int level;
        int budget;
    };
    for (const auto [level, budget] : {row{1, 8}, row{5, 12}, row{9, 16}}) {
        keyboard_game by_mouse({level});
        by_mouse.start();
        by_mouse.wait(2);
        by_mouse.solve();

        keyboard_game g({level});
        g.solve_by_quick_keys();
        SCOPED_TRACE(g.variant().screen_name);
        EXPECT_TRUE(g.shown("correct_image"));
        EXPECT_LE(g.keys, budget);
        EXPECT_EQ(g.f.sound.sounds(), by_mouse.f.sound.sounds()) << "the same clicks, in the same order";
        EXPECT_EQ(g.text("score_label"), by_mouse.text("score_label"));
        EXPECT_EQ(g.text("total_game_score_label"), by_mouse.text("total_game_score_label"));
    }
}

// A quick key is the click of its control: where the click is refused (a number in use, a square before a
// buzz) the key is refused the same way, and a key whose control is hidden or missing does nothing at all.
TEST(puzzle_screen_quick_keys, a_key_does_what_its_controls_click_does_in_every_state) {
    // A null control means the mouse game clicks nothing, so the key must change nothing that the
    // comparisons below can see.
    struct row {
        const char* state;
        game_setup setup;
        std::function<void(keyboard_game&)> set_up;
        Qt::Key key;
        const char* control; // the click the key stands for; none where nothing may happen
    };
    const auto started = [](keyboard_game& g) {
        g.start();
        g.wait(1);
    };
    const auto first_picked = [&](keyboard_game& g) {
        started(g);
        g.pick(0);
    };
    const auto operation_chosen = [&](keyboard_game& g) {
        first_picked(g);
        g.click("MINUS_OPERATION_LABEL");
    };
    const std::vector<row> rows{
        {"before the start", {1}, [](keyboard_game&) {}, Qt::Key_A, nullptr},
        {"a number", {1}, started, Qt::Key_B, "puzzle_square_1"},
        {"an operation before any number", {1}, started, Qt::Key_Plus, nullptr},
        {"a step's result before the step", {1}, started, Qt::Key_1, nullptr},
        {"a step that has no result", {1}, started, Qt::Key_2, nullptr},
        {"the number in use", {1}, first_picked, Qt::Key_A, "puzzle_square_0"},
        {"another number before the operation", {1}, first_picked, Qt::Key_C, "puzzle_square_2"},
        {"times by x", {1}, first_picked, Qt::Key_X, "TIMES_OPERATION_LABEL"},
        {"times by *", {1}, first_picked, Qt::Key_Asterisk, "TIMES_OPERATION_LABEL"},
        {"divided by", {1}, first_picked, Qt::Key_Slash, "division_operation_label"},
        {"minus", {5}, first_picked, Qt::Key_Minus, "MINUS_OPERATION_LABEL"},
        {"erase", {5}, operation_chosen, Qt::Key_Backspace, "erase_image"},
        {"a fifth square on four", {5}, started, Qt::Key_E, nullptr},
        {"the fifth square", {9}, started, Qt::Key_E, "puzzle_square_4"},
        {"a square before the buzz", {1, game_mode::combat}, started, Qt::Key_A, "puzzle_square_0"},
        {"skip outside combat", {1}, started, Qt::Key_K, nullptr},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.state);
        keyboard_game by_mouse(r.setup), by_key(r.setup);
        r.set_up(by_mouse);
        r.set_up(by_key);
        // The mouse game clicks the control the key stands for, and both games must then agree on
        // sounds, texts, square states and the row-1 operation.
        if (r.control) by_mouse.click(r.control);
        by_key.key(r.key);
        EXPECT_EQ(by_key.f.sound.sounds(), by_mouse.f.sound.sounds());
        EXPECT_EQ(by_key.text("instruction_label"), by_mouse.text("instruction_label"));
        EXPECT_EQ(by_key.text("score_label"), by_mouse.text("score_label"));
        // Both games land before their squares are compared, so an animation still under way does
        // not make them differ.
        by_mouse.land();
        by_key.land();
        for (int i = 0; i < by_key.variant().numbers; ++i)
            EXPECT_EQ(by_key.board().item(i).state, by_mouse.board().item(i).state) << "square " << i;
        EXPECT_EQ(by_key.board().row(1).operation, by_mouse.board().row(1).operation);
    }
}

// With a 5-second delay and a 6-second wait both offers show. Every printable ASCII key except the
// number letters and the buzz keys is then typed at the focused widget, and neither offer may be
// taken nor the score change.
TEST(puzzle_screen_quick_keys, no_key_claims_or_opens_a_hint) {
    keyboard_game g({3});
    g.f.state.hint_delay_seconds = 5;
    g.start();
    g.wait(6);
    ASSERT_TRUE(g.shown("SHOW_FIRST_HINT_IMAGE"));
    ASSERT_TRUE(g.shown("no_solution_image"));
    const std::string score = g.text("score_label");
    // Every printable key but the numbers' letters (which would take the claim away) and the buzz keys.
    for (char c = '!'; c <= '~'; ++c)
        if (std::string_view("AaBbCcPpQq").find(c) == std::string_view::npos)
            QTest::keyClick(static_cast<QWidget*>(nullptr), c);
    EXPECT_TRUE(g.shown("SHOW_FIRST_HINT_IMAGE"));
    EXPECT_TRUE(g.shown("no_solution_image"));
    EXPECT_EQ(g.text("score_label"), score);
}

// The focus waits where the next move is, so a keyboard child presses Space instead of walking there.
TEST(puzzle_screen_focus, follows_the_next_move_through_a_step_a_wrong_step_and_its_redo) {
    keyboard_game g({1});
    type(Qt::Key_Return);
    g.wait(1);
    // The test needs a first step that leads nowhere; the ASSERT stops it if the seeded problem
    // has none.
    const auto wrong = dead_end_first_step(g.variant(), g.board().numbers(), g.board().target());
    ASSERT_TRUE(wrong) << "the seeded problem has a wrong first step";
    EXPECT_EQ(focused(), "puzzle_square_0");
    g.key(g.quick_key_of_item(wrong->first_item));
    g.land();
    EXPECT_EQ(focused(), "PLUS_OPERATION_LABEL") << "after a number: the operations";
    tab_to(g.operation_name(1, wrong->operation));
    type(Qt::Key_Space);
    // After the operation, the focus moves to the lowest-numbered square that is still free: 1 if
    // the first pick was square 0, otherwise 0.
    const int next_square = wrong->first_item == 0 ? 1 : 0;
    EXPECT_EQ(focused(), "puzzle_square_" + std::to_string(next_square))
        << "after an operation: the first number still free";
    g.key(g.quick_key_of_item(wrong->second_item));
    g.land();
    ASSERT_TRUE(g.shown("first_step_error_image"));
    // A wrong step moves the focus to its redo mark, and one Space on it clears the step and
    // returns the focus to square 0.
    EXPECT_EQ(focused(), "first_step_error_image") << "after a wrong step: its redo";
    type(Qt::Key_Space);
    EXPECT_EQ(focused(), "puzzle_square_0") << "the step is empty again";
}

// SEE HINT hides as it is pressed; the focus must not fall to the control after it, UNSOLVABLE, where the
// next Space would make a wrong claim and halve the score.
TEST(puzzle_screen_focus, a_hint_seen_by_keyboard_leaves_the_focus_on_the_board_not_on_unsolvable) {
    // Levels 3 and 8 are the ones that offer UNSOLVABLE, matching the opening-prompt expectations,
    // so a stray Space there would cost points.
    for (const int level : {3, 8}) {
        keyboard_game g({level});
        SCOPED_TRACE(level);
        g.f.state.hint_delay_seconds = 5;
        type(Qt::Key_Return);
        g.wait(6);
        tab_to("SHOW_FIRST_HINT_IMAGE");
        type(Qt::Key_Space);
        ASSERT_TRUE(g.shown("HINT_LABEL"));
        EXPECT_EQ(focused(), "puzzle_square_0");
        const std::string score = g.text("score_label");
        type(Qt::Key_Space);
        EXPECT_EQ(g.text("score_label"), score) << "the next Space picks a number and costs nothing";
    }
}

// On the five-number board the reveal button takes the focus once the player's steps are entered,
// keeps it through the first reveal, and hands it to the start button after the last.
TEST(puzzle_screen_focus, the_five_number_reveal_leads_on_to_its_next_step_then_the_next_problem) {
    keyboard_game g({9});
    type(Qt::Key_Return);
    g.wait(2);
    g.enter_by_quick_keys(g.solution());
    ASSERT_TRUE(g.shown("SHOW_STEPS_3_AND_4_IMAGE"));
    EXPECT_EQ(focused(), "SHOW_STEPS_3_AND_4_IMAGE");
    // While a step of the system glides the button hides; no number may catch the Space meant for it.
    const auto reveal_by_space = [&] {
        type(Qt::Key_Space);
        while (g.board().reveal_requested() && g.board().completion_ready()) {
            QWidget* f = QApplication::focusWidget();
            EXPECT_TRUE(!f || f == g.control("SHOW_STEPS_3_AND_4_IMAGE"))
                << "a Space would press " << focused();
            g.tick2();
        }
    };
    reveal_by_space();
    EXPECT_EQ(focused(), "SHOW_STEPS_3_AND_4_IMAGE") << g.text("SHOW_STEPS_3_AND_4_LABEL");
    reveal_by_space();
    ASSERT_TRUE(g.shown("correct_image"));
    EXPECT_EQ(focused(), "start_image") << "not back to the first square";
}

// The "(K)" label shows only alongside Skip Problem, beside the button and clear of P's panel.
// Once P buzzes, both disappear and K no longer skips. The second part checks that K and a click
// on the button produce the same sounds and texts.
TEST(puzzle_screen_quick_keys, combat_skips_by_k_only_while_skip_problem_shows_and_names_the_key_beside_it) {
    keyboard_game g({1, game_mode::combat});
    EXPECT_FALSE(g.shown("skip_problem_key_label"));
    g.start();
    ASSERT_TRUE(g.shown("skip_problem_command"));
    EXPECT_TRUE(g.shown("skip_problem_key_label"));
    EXPECT_EQ(g.text("skip_problem_key_label"), "(K)");
    EXPECT_EQ(static_cast<QPushButton*>(g.control("skip_problem_command"))->text(), "Skip Problem");
    const QRect button = g.control("skip_problem_command")->geometry();
    const QRect label = g.control("skip_problem_key_label")->geometry();
    EXPECT_FALSE(button.intersects(label)) << "beside the button, not over it";
    EXPECT_FALSE(label.intersects(g.control("p_player_border_shape")->geometry()));

    type(Qt::Key_P);
    EXPECT_FALSE(g.shown("skip_problem_command"));
    EXPECT_FALSE(g.shown("skip_problem_key_label"));
    type(Qt::Key_K);
    EXPECT_TRUE(g.shown("puzzle_square_0")) << "the buzzing player keeps the problem";
    EXPECT_FALSE(g.shown("start_image"));

    keyboard_game skipped({1, game_mode::combat}), clicked({1, game_mode::combat});
    skipped.start();
    clicked.start();
    // Only the game in front receives the typed K, so the skipped game is raised before the key is
    // sent.
    bring_to_front(*skipped.screen);
    type(Qt::Key_K);
    clicked.click("skip_problem_command");
    EXPECT_TRUE(skipped.shown("start_image"));
    EXPECT_EQ(skipped.text("start_label"), clicked.text("start_label"));
    EXPECT_EQ(skipped.f.sound.sounds(), clicked.f.sound.sounds());
    EXPECT_EQ(skipped.text("instruction_label"), clicked.text("instruction_label"));
}

} // namespace
} // namespace quorvel
