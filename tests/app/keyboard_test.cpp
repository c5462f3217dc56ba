// The game played from the keyboard alone, through the real screens and navigator: the keys a player presses
// reach the control that has the focus, as they do on a desktop.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/startup_form.h"
#include "app/window_navigator.h"
#include "puzzle_board/combat_panel.h"
#include "puzzle_board/puzzle_screen_driver.h"
#include "support/keyboard.h"
#include "support/real_screens.h"
#include "ui/focus_frame.h"
#include "warmup/Multiple_Choice_form.h"

namespace quorvel {
namespace {

using namespace testing;

class keyboard_only : public real_screens {
protected:
    // Pending events are processed first, so the focus has settled after the last key or window
    // change. When no control has the focus, or the focus is in a window other than the front one,
    // the front window itself is returned, so a key still reaches the screen the player sees.
    QWidget* focused() {
        QApplication::processEvents();
        QWidget* w = QApplication::focusWidget();
        return w && w->window() == screens.front() ? w : screens.front();
    }
    std::string focused_name() { return focused()->objectName().toStdString(); }
    // The focused control is looked up again on each press, so after a Tab the next key goes to
    // the control that Tab reached.
    void press(Qt::Key key) { QTest::keyClick(focused(), key); }

    // The names Tab reaches, in order, from the control that has the focus round to it again.
    std::vector<std::string> tab_order() {
        // The walk stops when Tab comes back to the first name. The cap of 20 presses ends it if
        // the focus never returns, and the list then holds at most 21 names.
        std::vector<std::string> order{focused_name()};
        for (int i = 0; i < 20; ++i) {
            press(Qt::Key_Tab);
            if (focused_name() == order.front()) break;
            order.push_back(focused_name());
        }
        return order;
    }
};

TEST_F(keyboard_only, a_returning_player_signs_in_from_the_title_to_the_welcome_screen) {
    ASSERT_TRUE(f.log.append({"Ann Lee", "01-01-2026", 3, false, 400, 15}).ok);
    ASSERT_TRUE(f.log.append({"Bob", "01-01-2026", -1, false, 70, 15}).ok); // last played a warm-up
    screens.open(screen_id::startup_form);
    press(Qt::Key_Space); // the title has painted, and its read of the log is under way
    // The test waits for the log read that the key left under way, so the screen after the title
    // is in front before it is checked.
    static_cast<startup_form*>(screens.front())->wait_for_log();
    ASSERT_EQ(front(), "name_form");
    EXPECT_EQ(focused_name(), "player_name_textbox") << "a new player types at once";

    // From the text box, one Tab reaches the list of returning players.
    press(Qt::Key_Tab);
    ASSERT_EQ(focused_name(), "player_name_list");
    press(Qt::Key_Down); // "Ann Lee" is the first name, "Bob" the next
    // Return on the list signs in the selected name, not what the text box holds.
    press(Qt::Key_Return);
    EXPECT_EQ(front(), "welcome_form");
    EXPECT_EQ(f.state.player_name, "Bob");
    // Exactly one sound is expected to have played by the time the welcome screen is in front.
    EXPECT_EQ(f.sound.sounds(), std::vector<sound>{sound::Musica});
}

// Another game on the classroom's log finishes while this one shows the sign-in list: signing in counts it.
TEST_F(keyboard_only, a_game_logged_elsewhere_after_the_title_read_the_log_counts_at_sign_in) {
    ASSERT_TRUE(f.log.append({"Bob", "01-01-2026", -1, false, 70, 15}).ok);
    screens.open(screen_id::startup_form);
    press(Qt::Key_Space);
    static_cast<startup_form*>(screens.front())->wait_for_log();
    ASSERT_EQ(front(), "name_form");

    // A second log object on the same file stands for another game, writing after the title has
    // already read the log.
    const score_log_file other_game(f.log.file());
    ASSERT_TRUE(other_game.append({"Bob", "01-02-2026", 7, false, 900, 15}).ok);
    // With no arrow key, Return signs in the list's first and only name, "Bob".
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    EXPECT_EQ(front(), "threeD4") << "Bob's last game is now level 7";
    // Two games are counted: the one the title read and the one appended after it, so sign-in
    // reads the log again rather than reusing the title's read.
    EXPECT_EQ(f.state.games_played, 2);
}

TEST_F(keyboard_only, return_in_the_name_box_still_signs_a_new_player_in) {
    screens.open(screen_id::name_form);
    // The letters are typed straight into the text box, which has the focus when the name form
    // opens.
    QTest::keyClicks(focused(), "Kim");
    press(Qt::Key_Return);
    EXPECT_EQ(front(), "welcome_form");
    EXPECT_EQ(f.state.player_name, "Kim");
}

// With no saved names the list is empty; Return on it leaves the name form in front and shows no
// question.
TEST_F(keyboard_only, return_on_an_empty_player_list_does_nothing) {
    screens.open(screen_id::name_form);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused_name(), "player_name_list");
    press(Qt::Key_Return);
    EXPECT_EQ(front(), "name_form");
    EXPECT_TRUE(f.ask.shown.empty());
}

TEST_F(keyboard_only, tab_reaches_the_controls_in_reading_order) {
    // One saved name gives the list something to hold, so it stays in the Tab order.
    f.state.player_names = {"Ann"};
    f.state.player_first_name = "Ann";
    screens.open(screen_id::name_form);
    EXPECT_EQ(tab_order(),
              (std::vector<std::string>{"player_name_textbox", "player_name_list", "exit_command"}))
        << "OK takes no focus while it is disabled";
    // Typing a letter enables OK, and it then takes its place right after the text box.
    QTest::keyClicks(screens.front()->findChild<QWidget*>("player_name_textbox"), "K");
    EXPECT_EQ(tab_order(), (std::vector<std::string>{"player_name_textbox", "ok_button", "player_name_list",
                                                     "exit_command"}));

    // The welcome screen is opened over the name form, and its order is walked from the control
    // that has the focus when it opens.
    screens.open(screen_id::welcome_form);
    EXPECT_EQ(tab_order(),
              (std::vector<std::string>{"basic_button", "intermediate_button", "advanced_button",
                                        "main_game_command", "grand_overview_button", "exit_command"}));
}

TEST_F(keyboard_only, space_and_return_click_the_focused_button) {
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        f.state.player_first_name = "Ann";
        screens.open(screen_id::welcome_form);
        // The welcome screen's Tab order has six controls, so at most five Tabs reach
        // "grand_overview_button"; the bound of 10 only stops the loop if it is never reached.
        for (int i = 0; i < 10 && focused_name() != "grand_overview_button"; ++i)
            press(Qt::Key_Tab);
        press(key);
        EXPECT_EQ(front(), "grand_overview_form") << key;
        TearDown();
    }
}

TEST_F(keyboard_only, return_on_the_score_reports_button_plays_the_same_game_again) {
    // A player, a level and a last score are set so the score report has a game to offer again.
    f.state.player_name = f.state.player_first_name = "Ann";
    f.state.game_level = 2;
    f.state.last_game_score = 500;
    screens.open(screen_id::show_scores_form);
    for (int i = 0; i < 10 && focused_name() != "PLAY_AGAIN_COMMAND"; ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(focused_name(), "PLAY_AGAIN_COMMAND");
    press(Qt::Key_Return);
    // Play again reopens the level-2 puzzle screen and keeps the level as it was.
    EXPECT_EQ(front(), "threeDM");
    EXPECT_EQ(f.state.game_level, 2);
}

TEST_F(keyboard_only, escape_closes_a_help_screen_and_leaves_the_screen_below) {
    for (screen_id help : {screen_id::grand_overview_form, screen_id::overview_form, screen_id::scoring_form,
                           screen_id::why_play_form, screen_id::suggestions_form,
                           screen_id::combat_instructions_form, screen_id::keyboard_help_form}) {
        f.state.player_first_name = "Ann";
        screens.open(screen_id::welcome_form);
        // Both windows are kept before Escape, so the check can see that the help screen went and
        // the screen below stayed.
        QWidget* below = screens.front();
        screens.open(help);
        QWidget* shown = screens.front();
        ASSERT_EQ(front(), name_of(help));
        press(Qt::Key_Escape);
        EXPECT_FALSE(shown->isVisible()) << name_of(help);
        EXPECT_TRUE(below->isVisible()) << name_of(help);
        EXPECT_TRUE(f.ask.shown.empty()) << name_of(help) << " asks nothing";
        TearDown();
    }
}

// Unlike the help screens, this explanation stands between the player and the level-3 game, so
// Escape leaves it open.
TEST_F(keyboard_only, escape_leaves_the_no_solution_explanation_in_the_way_into_its_game) {
    f.state.game_level = 3;
    screens.open(screen_id::no_solution_form);
    press(Qt::Key_Escape);
    EXPECT_EQ(front(), "no_solution_form");
    EXPECT_TRUE(screens.front()->isVisible());
}

TEST_F(keyboard_only, alt_reaches_the_menu_bar_and_return_opens_a_menu) {
    f.state.game_level = 1;
    screens.open(screen_id::threeDM);
    ASSERT_EQ(front(), "threeDM");
    // The Alt press carries the Alt modifier and is followed by a release, as a real key stroke
    // is; together they move the focus to the menu bar.
    QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focused(), Qt::Key_Alt);
    auto* bar = qobject_cast<QMenuBar*>(focused());
    ASSERT_NE(bar, nullptr) << "in focus: " << focused_name();
    press(Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "a menu opens";
    // The open menu is closed with Escape, so no popup is left over when the windows close.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

TEST_F(keyboard_only, f10_opens_the_game_menu) {
    for (const screen_id id : {screen_id::Multiple_Choice_form, screen_id::show_scores_form}) {
        // Level -1 is set so that both screens open.
        f.state.game_level = -1;
        screens.open(id);
        ASSERT_EQ(front(), name_of(id));
        press(Qt::Key_F10);
        QApplication::processEvents();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << name_of(id) << ": no menu opened";
        EXPECT_EQ(menu->title(), "Game") << name_of(id);
        QTest::keyClick(menu, Qt::Key_Escape);
        TearDown();
    }
}

TEST_F(keyboard_only, the_focus_frame_shows_round_what_tab_reached_and_goes_at_a_click) {
    f.state.player_names = {"Ann", "Bob"};
    screens.open(screen_id::name_form);
    // The frame is a child widget of the window, found by its object name.
    auto* frame = static_cast<focus_frame*>(screens.front()->findChild<QWidget*>("focus_frame"));
    ASSERT_NE(frame, nullptr) << "every window has one";
    // Opening a window by the test does not count as keyboard use.
    EXPECT_EQ(frame->framed(), nullptr) << "nothing framed before the keyboard is used";
    press(Qt::Key_Tab);
    EXPECT_EQ(frame->framed(), screens.front()->findChild<QWidget*>("player_name_list"));
    auto* box = screens.front()->findChild<QWidget*>("player_name_textbox");
    // A mouse click moves the focus to the text box and clears the frame, even though the focus
    // moved.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(frame->framed(), nullptr) << "a click shows no frame";
}

// A child who signed in by keyboard sees at once where the focus is on the next window; a child with the
// mouse sees no frame there.
TEST_F(keyboard_only, a_window_opened_from_the_keyboard_shows_its_focus_frame_from_its_first_paint) {
    for (const bool by_keyboard : {true, false}) {
        SCOPED_TRACE(by_keyboard ? "keyboard" : "mouse");
        screens.open(screen_id::name_form);
        QWidget* name_box = screens.front()->findChild<QWidget*>("player_name_textbox");
        QTest::keyClicks(name_box, "Kim");
        // The same sign-in is done by Return in the text box on one pass and by a mouse click on
        // OK on the other.
        if (by_keyboard)
            QTest::keyClick(name_box, Qt::Key_Return);
        else
            QTest::mouseClick(screens.front()->findChild<QWidget*>("ok_button"), Qt::LeftButton);
        ASSERT_EQ(front(), "welcome_form");
        auto* frame = static_cast<focus_frame*>(screens.front()->findChild<QWidget*>("focus_frame"));
        ASSERT_NE(frame, nullptr);
        QWidget* basic = screens.front()->findChild<QWidget*>("basic_button");
        // Checked right after the window opens, before any key reaches it.
        EXPECT_EQ(frame->framed(), by_keyboard ? basic : nullptr) << "as the window shows, before any key";
        if (by_keyboard) {
            const QImage painted = screens.front()->grab().toImage();
            // A point one pixel in from the frame's left edge, halfway down, is mapped into window
            // coordinates and read from a grab of the whole window.
            const QPoint corner = frame->mapTo(screens.front(), QPoint(1, frame->height() / 2));
            EXPECT_EQ(QColor(painted.pixel(corner)), QColor(Qt::black))
                << "the frame is in the first picture";
        }
        TearDown();
        // The shared state is cleared so the mouse pass signs "Kim" in from nothing.
        f.state = {};
    }
}

// A child who plays by keyboard alone, through the real navigator: the quick keys, Tab, Space and Return.
class keyboard_child : public ::testing::Test {
protected:
    // The navigator is given the services bundle before the built screens are added to it.
    void SetUp() override {
        screens.attach(bundle);
        add_built_screens(screens);
        // Set before any screen opens, so every screen in these tests starts with both flags
        // already true.
        g.f.state.puzzle_tutorial_seen = g.f.state.no_solution_explained = true;
    }
    void TearDown() override { close_every_window(); }

    // An empty string when no window is in front, so a name check fails with a message rather than
    // a null dereference.
    std::string front_name() const {
        return screens.front() ? screens.front()->objectName().toStdString() : std::string{};
    }
    // A key to the window in front.
    void key(int k) {
        // Events are processed before each key, so a window opened or a focus moved by the
        // previous key has settled.
        QApplication::processEvents();
        type(static_cast<Qt::Key>(k));
    }
    puzzle_screen& puzzle_in_front() {
        auto* screen = qobject_cast<puzzle_screen*>(screens.front());
        EXPECT_NE(screen, nullptr) << front_name();
        // The screen is brought to the front before it is handed to `g.drive`, so keys typed next
        // reach it.
        bring_to_front(*screen);
        return g.drive(screen);
    }
    puzzle_game g;
    window_navigator screens;
    // Members are built in declaration order; `g` and `screens` come before `bundle`, so the
    // references it takes are to members already constructed.
    services bundle{g.f.state, g.f.time, g.f.random, g.f.sound, g.f.ask, screens, g.f.log};
};

TEST_F(keyboard_child, plays_a_warm_up_problem_from_the_welcome_screen) {
    g.f.state.player_name = g.f.state.player_first_name = "Kim";
    screens.open(screen_id::welcome_form);
    bring_to_front(*screens.front());
    key(Qt::Key_Return); // "Basic Warm-up Game" has the focus
    ASSERT_EQ(front_name(), "basic_warmup_selection_form");
    bring_to_front(*screens.front());
    key(Qt::Key_Return); // the first operation
    ASSERT_EQ(front_name(), "Multiple_Choice_form");
    auto* warmup = static_cast<Multiple_Choice_form*>(screens.front());
    // Both timers are stopped so that only the test's clock and its direct call to `on_timer1`
    // move the warm-up along.
    warmup->Timer1->stop();
    warmup->Timer2->stop();
    bring_to_front(*warmup);
    key(Qt::Key_Return);
    g.f.time.advance(0.07);
    warmup->on_timer1();
    const warmup_game& game = warmup->game();
    int choice = first_choice_square;
    // The choice squares are scanned from the first one until a square shows the correct answer.
    while (game.view().square_value[static_cast<std::size_t>(choice)] != game.problem().correct_answer)
        ++choice;
    // A answers the first choice square, B the next and so on; a correct answer in the third
    // square, at first_choice_square + 2, is sent as C.
    key(Qt::Key_A + choice - first_choice_square);
    EXPECT_TRUE(game.view().correct_shown);
}

// A whole four-number claiming game by keys: the solutions by the quick keys, each claim by Tab and Space,
// each next problem by Return; then Return on the score report plays again.
TEST_F(keyboard_child, plays_a_four_number_game_with_claims_to_the_report_and_on) {
    g.f.state.player_name = g.f.state.player_first_name = "Kim";
    g.f.state.game_level = 7;
    // Ten-problem mode gives the game the ten problems that the loop plays.
    g.f.state.ten_problem_mode = true;
    screens.open(screen_id::threeD4);
    int claims = 0;
    for (int problem = 1; problem <= 10; ++problem) {
        SCOPED_TRACE(problem);
        puzzle_in_front();
        ASSERT_EQ(focused(), "start_image");
        key(Qt::Key_Return);
        g.wait(2);
        // A problem with no solution is claimed by tabbing to its image and pressing Space; any
        // other problem is solved by typing its solution with the quick keys.
        if (g.screen->problem().no_solution_puzzle) {
            tab_to("no_solution_image");
            key(Qt::Key_Space);
            ++claims;
        } else {
            g.enter_by_quick_keys(g.solution());
        }
        // The start image showing again marks the problem as finished.
        ASSERT_TRUE(g.shown("start_image")) << "the problem is done: " << g.text("instruction_label");
        g.wait(3);
    }
    EXPECT_GT(claims, 0) << "the seeded game has a problem with no solution";
    puzzle_in_front();
    key(Qt::Key_Return); // "See Your Scores" or the last problem's start button
    // Up to three more Returns, with waits between them, reach the score report.
    for (int i = 0; i < 3 && front_name() != "show_scores_form"; ++i) {
        g.wait(3);
        key(Qt::Key_Return);
    }
    ASSERT_EQ(front_name(), "show_scores_form");
    // The finished game wrote exactly one record to the log.
    EXPECT_EQ(g.f.log.read_all().records.size(), 1u);
    bring_to_front(*screens.front());
    // Play again from the report reopens the four-number puzzle screen.
    tab_to("PLAY_AGAIN_COMMAND");
    key(Qt::Key_Return);
    EXPECT_EQ(front_name(), "threeD4");
}

// A combat round: P buzzes and answers by the quick keys; the next problem is skipped by K before anyone
// buzzes.
TEST_F(keyboard_child, plays_a_combat_round_buzzing_answering_and_skipping_by_k) {
    g.f.state.game_level = 1;
    g.f.state.combat_mode = true;
    g.f.state.ten_problem_mode = false;
    // The combat flag and the combat game mode are both set before the screen opens.
    g.f.state.game_mode = static_cast<int>(game_mode::combat);
    screens.open(screen_id::threeDM);
    puzzle_screen& screen = puzzle_in_front();
    key(Qt::Key_Return);
    g.wait(1);
    // P buzzes in for player p, whose typed solution then scores one point.
    key(Qt::Key_P);
    g.enter_by_quick_keys(g.solution());
    EXPECT_EQ(screen.match().points(combat_player::p), 1);
    g.wait(3);
    ASSERT_EQ(focused(), "start_image");
    key(Qt::Key_Return);
    // The skip command shows once the next problem has started and before anyone buzzes.
    ASSERT_TRUE(screen.combat_controls->skip_problem_command->isVisible());
    key(Qt::Key_K);
    EXPECT_TRUE(g.shown("start_image")) << "the problem was skipped";
    // Skipping changes neither player's points: p keeps 1 and q stays at 0.
    EXPECT_EQ(screen.match().points(combat_player::p), 1);
    EXPECT_EQ(screen.match().points(combat_player::q), 0);
}

} // namespace
} // namespace quorvel
