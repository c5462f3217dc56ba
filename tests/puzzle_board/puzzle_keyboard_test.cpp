#include <QAccessible>

#include "puzzle_board/puzzle_screen_driver.h"
#include "support/keyboard.h"
#include "ui/focus_frame.h"

namespace quorvel {
namespace {

using namespace testing;

// A puzzle game played with the keyboard alone: Tab to a control, Space or Return to click it.
struct keyboard_game : puzzle_game {
    explicit keyboard_game(game_setup setup = {}) : puzzle_game(setup) {
        open();
        bring_to_front(*screen);
    }
    void press(const std::string& name, Qt::Key key = Qt::Key_Space) {
        tab_to(name);
        type(key);
    }
    void pick_by_keys(int item) {
        press(item_name(item));
        land();
    }
    void solve_by_keys() {
        const auto steps = solution();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            pick_by_keys(steps[i].first_item);
            press(operation_name(static_cast<int>(i) + 1, steps[i].operation));
            pick_by_keys(steps[i].second_item);
        }
    }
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
    bool operator==(const problem_outcome&) const = default;
};

problem_outcome outcome_of(const puzzle_game& g) {
    return {g.f.sound.sounds(),    g.text("instruction_label"),
            g.text("score_label"), g.text("total_game_score_label"),
            g.text("start_label"), g.shown("correct_image")};
}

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
    EXPECT_EQ(g.text("Problem_number_label"), "Problem  2 of 10");
}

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
    EXPECT_EQ(tab_round(),
              (std::vector<std::string>{"puzzle_square_0", "puzzle_square_1", "puzzle_square_2",
                                        "erase_image", "PLUS_OPERATION_LABEL", "MINUS_OPERATION_LABEL",
                                        "TIMES_OPERATION_LABEL", "division_operation_label"}));
    type(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "division_operation_label") << "Shift+Tab goes back";
    EXPECT_EQ(frame->framed(), g.control("division_operation_label"));
    EXPECT_EQ(focus_shape_of(*g.control("erase_image")), focus_shape::round);
    QTest::mouseClick(g.control("puzzle_square_1"), Qt::LeftButton);
    EXPECT_EQ(frame->framed(), nullptr) << "the mouse puts the frame away";
}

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
        const int answer = g.variant().answer_item(1);
        const std::string answer_value = value(answer);
        EXPECT_EQ(g.name_heard("step_one_label"), row + answer_value);
        EXPECT_EQ(g.name_heard(g.item_name(answer)), "Result 1, " + answer_value + ", available");

        const std::vector<heard> tree = accessibility_tree(*g.screen);
        std::vector<std::string> read;
        for (const heard& h : tree)
            if (!h.name.empty()) read.push_back(h.name);
        const auto at = [&](const std::string& name) {
            return std::find(read.begin(), read.end(), name) - read.begin();
        };
        const std::vector<std::string> in_order{g.name_heard("puzzle_square_0"),
                                                g.name_heard("puzzle_square_1"), row + answer_value,
                                                g.name_heard(g.item_name(answer))};
        for (std::size_t i = 1; i < in_order.size(); ++i) {
            ASSERT_LT(at(in_order[i]), std::ssize(read)) << in_order[i] << " is not read";
            EXPECT_LT(at(in_order[i - 1]), at(in_order[i])) << in_order[i - 1] << " before " << in_order[i];
        }
        for (const char* part : {"first_step_first_label", "first_step_second_label", "first_step_equal_sign",
                                 "first_step_operation_plus", "first_step_operation_minus",
                                 "first_step_operation_times", "first_step_operation_divides"})
            EXPECT_EQ(find_heard(tree, part), nullptr) << part << " is read in its row, not alone";
    }
}

// A child with the mouse takes a frame round a square for a choice already made: the frame waits for a key
// that moves the focus or presses a control.
TEST(puzzle_screen_keyboard, a_mouse_player_sees_no_focus_frame_until_a_key_moves_the_focus) {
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

TEST(puzzle_screen_keyboard, the_combat_keys_keep_their_meaning_whatever_has_the_focus) {
    keyboard_game g({1, game_mode::combat});
    g.start();
    tab_to("puzzle_square_1");
    EXPECT_EQ(tab_round(),
              (std::vector<std::string>{"puzzle_square_1", "puzzle_square_2", "puzzle_square_0"}))
        << "the players' labels only beep, and only the mouse skips a problem";
    type(Qt::Key_Q);
    EXPECT_EQ(g.text("instruction_label").rfind("Player Q", 0), 0u) << g.text("instruction_label");
}

} // namespace
} // namespace quorvel
