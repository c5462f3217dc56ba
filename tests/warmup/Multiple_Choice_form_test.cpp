/*
 * Tests the multiple-choice warm-up screen, first on its own and then reached through the real
 * navigator. warmup_screen builds the form on fake services and stops its two timers; the test
 * then advances the fake clock and calls on_timer1 or on_timer2 itself, so each step happens at a
 * known time. Scripted random draws must be set before the start click, which is when the problem
 * is drawn. play_problem reads the current problem from the game and clicks each square that shows
 * a right answer. The warmup_ways fixture wires every built screen behind a real window_navigator,
 * so its tests walk from the welcome screen, the operation choice, a puzzle's menu and the score
 * report into the warm-up.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include "app/screen_catalogue.h"
#include "app/window_navigator.h"
#include "foundation/time_trial_suggestion.h"
#include "navigation/game_menu_bar.h"
#include "navigation/menu_rules.h"
#include "puzzle_board/puzzle_screen.h"
#include "support/keyboard.h"
#include "support/screen_test.h"
#include "support/spoken.h"
#include "ui/focus_frame.h"
#include "warmup/Multiple_Choice_form.h"
#include "warmup/basic_warmup_selection_form.h"
#include "warmup_fixture.h"

namespace quorvel {
namespace {

using namespace testing;

// A warm-up screen on fake services, clicked through its named controls while the test ticks its timers.
struct warmup_screen {
    // With time_trial_tried set and seven games played, opening brings no time-trial suggestion;
    // the first test shows that three games and an untried time trial bring one.
    explicit warmup_screen(int game_level, bool time_trial = false) {
        f.state.player_name = "Ann Lee";
        f.state.player_first_name = "Ann";
        f.state.game_level = game_level;
        f.state.time_trial_mode = time_trial;
        f.state.time_trial_tried = true;
        f.state.games_played = 7;
    }
    // owned keeps the form alive for as long as this harness lives; drive takes a form owned
    // elsewhere, such as one opened by the navigator.
    Multiple_Choice_form& open() {
        owned = std::make_unique<Multiple_Choice_form>(f.bundle);
        return drive(owned.get());
    }
    Multiple_Choice_form& drive(Multiple_Choice_form* opened) {
        screen = opened;
        // With both timers stopped, the game only moves on through tick1 and tick2, so no
        // event-loop turn inside a simulated click can advance it.
        screen->Timer1->stop(); // the test drives the ticks
        screen->Timer2->stop();
        return *screen;
    }
    // A missing control is reported as a test failure and returned as nullptr, which shown, text
    // and click all tolerate.
    QWidget* control(const std::string& name) const {
        auto* w = screen->findChild<QWidget*>(QString::fromStdString(name));
        EXPECT_NE(w, nullptr) << "no control named " << name;
        return w;
    }
    bool shown(const std::string& name) const {
        QWidget* w = control(name);
        // isVisibleTo judges visibility relative to the form, so it works although open() never
        // shows the form on screen.
        return w && w->isVisibleTo(screen);
    }
    std::string text(const std::string& name) const {
        auto* label = qobject_cast<QLabel*>(control(name));
        return label ? label->text().toStdString() : std::string{};
    }
    void click(const std::string& name) {
        if (QWidget* w = control(name)) QTest::mouseClick(w, Qt::LeftButton);
    }
    void tick1() {
        // Each tick first moves the fake clock, 0.07 s for the first timer and 0.1 s for the
        // second, so the handler sees time pass as it would between real ticks.
        f.time.advance(0.07);
        screen->on_timer1();
    }
    void tick2() {
        f.time.advance(0.1);
        screen->on_timer2();
    }
    std::string square_showing(int value) const {
        // Only the choice squares, from first_choice_square up to warmup_squares, are searched;
        // the given numbers sit below first_choice_square.
        for (int i = first_choice_square; i < warmup_squares; ++i) {
            const std::string name = "puzzle_square_" + std::to_string(i);
            if (shown(name) && text(name) == std::to_string(value)) return name;
        }
        ADD_FAILURE() << "no choice shows " << value;
        // Returning a real square name after the failure lets the calling test go on instead of
        // crashing on an empty name.
        return "puzzle_square_0";
    }
    // One problem: start, the first tick, every right choice clicked, the closing tick.
    void play_problem(double seconds = 1.0) {
        click("start_image");
        // The first tick after start is what reveals the choices; clicks before it only bring the
        // wait message.
        tick1();
        // The advance stands for the time the player takes to answer.
        f.time.advance(seconds);
        const warmup_game& g = screen->game();
        // An advanced game has several right results among its choices, each to be clicked; any
        // other kind has a single correct_answer.
        if (g.kind().advanced()) {
            const auto results = g.problem().results;
            for (const int r : g.problem().choices)
                if (std::find(results.begin(), results.end(), r) != results.end()) click(square_showing(r));
        } else {
            click(square_showing(g.problem().correct_answer));
        }
        // The closing tick moves the finished problem on to its next-problem state.
        tick1();
    }

    fake_services f;
    Multiple_Choice_form* screen = nullptr;
    std::unique_ptr<Multiple_Choice_form> owned;
};

QColor background_of(QWidget* w) {
    return w->palette().color(QPalette::Window);
}

TEST(Multiple_Choice_form, opens_with_the_kinds_captions_and_the_menu_marks) {
    warmup_screen w(-1, true);
    w.f.state.hint_delay_seconds = 25;
    w.f.state.sound_on = false;
    Multiple_Choice_form& screen = w.open();
    // Level -1 is shown as the Intermediate game and "Level  2" on the screen.
    EXPECT_EQ(screen.windowTitle(), "Quorvel / Intermediate Multiple Choice Warm-up Game / Ann Playing");
    EXPECT_EQ(w.text("game_level_label"), "Level  2");
    EXPECT_FALSE(w.shown("total_game_score_label") || w.shown("score_label") ||
                 w.shown("Problem_number_label"));
    EXPECT_FALSE(w.shown("chalk_board") || w.shown("puzzle_square_0") || w.shown("answer_square"));
    EXPECT_TRUE(w.shown("start_image") && w.shown("start_label"));
    EXPECT_EQ(w.text("start_label"), "start");
    // Opening in time-trial mode sets the trial's length in the state.
    EXPECT_EQ(w.f.state.time_trial_seconds, 60);
    EXPECT_TRUE(screen.menu_bar->item("Time_Trial_Menu")->isChecked());
    EXPECT_FALSE(screen.menu_bar->item("Ten_Problem_Game_Menu")->isChecked());
    EXPECT_TRUE(screen.menu_bar->item("second_menu_4")->isChecked());
    EXPECT_TRUE(screen.menu_bar->item("sound_control_menu_1")->isChecked());
    EXPECT_TRUE(w.f.ask.shown.empty());

    warmup_screen third(0);
    third.f.state.games_played = 3;
    third.f.state.time_trial_tried = false;
    // A second harness with its own fakes, so this dialog count is not mixed with the first
    // screen's.
    third.open();
    ASSERT_EQ(third.f.ask.shown.size(), 1u);
    EXPECT_EQ(third.f.ask.shown[0].title, "Try the time-trial game.");
    EXPECT_EQ(third.f.ask.shown[0].text, time_trial_suggestion_text);
    // Opening the screen counts one more game played, 3 to 4.
    EXPECT_EQ(third.f.state.games_played, 4);
}

TEST(Multiple_Choice_form, a_problem_in_colours_and_pointers_then_a_wrong_choice_crossed_out) {
    warmup_screen w(-4);
    w.open();
    // The scripted draws fix the numbers at 9 and 3 and the order of the choices, so every
    // square's text below is known.
    w.f.random.script(default_pair(9, 3) + std::vector<double>{uniform_for(2, 5)});
    w.click("start_image");
    EXPECT_EQ(w.text("puzzle_square_0"), "9");
    EXPECT_EQ(w.text("puzzle_square_1"), "3");
    EXPECT_EQ(w.text("puzzle_square_2"), "26");
    // Square 6 is the last choice and shows the wrong answer 30.
    EXPECT_EQ(w.text("puzzle_square_6"), "30");
    EXPECT_EQ(background_of(w.control("puzzle_square_0")), QColor(0, 255, 0));
    EXPECT_EQ(text_colour(*w.control("puzzle_square_0")), QColor(0, 0, 255));
    EXPECT_EQ(background_of(w.control("puzzle_square_4")), QColor(255, 0, 255));
    EXPECT_EQ(text_colour(*w.control("puzzle_square_4")), QColor(255, 255, 0));
    // The wait cursor stays on the choices until the first tick reveals them.
    EXPECT_EQ(w.control("puzzle_square_4")->cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(w.shown("multiplication_sign_image"));
    EXPECT_FALSE(w.shown("plus_sign_image") || w.shown("minus_sign_image") || w.shown("division_sign_image"));
    EXPECT_EQ(w.control("multiplication_sign_image")->pos(), QPoint(270, 50));
    EXPECT_EQ(w.text("Problem_number_label"), "Problem  1 of 10");
    EXPECT_EQ(w.f.sound.sounds(), (std::vector<sound>{sound::Musica, sound::laserppt}));

    w.click("puzzle_square_3");
    EXPECT_EQ(w.text("instruction_label"), "Please wait until all choices are visible.");
    EXPECT_TRUE(w.control("instruction_label")->autoFillBackground()) << "on yellow";
    // A click taken too early beeps once.
    EXPECT_EQ(w.f.sound.beeps(), 1);

    w.tick1();
    EXPECT_EQ(w.text("instruction_label"), "Please wait until all choices are visible.") << "left to be read";
    // The wait message is kept until click_message_seconds have passed on the fake clock; only the
    // tick after that puts the hint back.
    w.f.time.advance(click_message_seconds);
    w.tick1();
    // Once revealed, a choice gets the hand cursor and a given number the forbidden one.
    EXPECT_EQ(w.control("puzzle_square_4")->cursor().shape(), Qt::BitmapCursor) << "the hand";
    EXPECT_EQ(w.control("puzzle_square_0")->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(w.text("instruction_label"), "Use multiplication to solve.");
    EXPECT_FALSE(w.control("instruction_label")->autoFillBackground());
    // Clearing the recorded sounds here leaves only the sounds the wrong click itself brings.
    w.f.sound.clear();
    w.click("puzzle_square_4");
    EXPECT_TRUE(w.shown("Big_red_X_4"));
    EXPECT_EQ(w.text("score_label"), "Score  50");
    EXPECT_EQ(w.text("time_bonus"), "Time Bonus 0");
    EXPECT_EQ(w.f.sound.sounds(), (std::vector<sound>{sound::Musica, sound::m_error}));

    w.click("puzzle_square_4"); // again: halved again
    EXPECT_EQ(w.text("score_label"), "Score  25");
    w.click("puzzle_square_0");
    EXPECT_EQ(w.text("instruction_label"), "Please click one of the five purple squares.");
    // A third wrong click halves 25 to 12 by integer division, the figure the total shows after
    // the closing tick.
    w.click("puzzle_square_4");
    w.click(w.square_showing(27));
    EXPECT_FALSE(w.shown("Big_red_X_4") || w.shown("puzzle_square_4"));
    EXPECT_TRUE(w.shown("correct_image") && w.shown("total_game_score_label"));
    EXPECT_EQ(w.text("instruction_label"), "Please click on next problem button.");
    EXPECT_FALSE(w.shown("answer_square"));
    w.tick1();
    EXPECT_EQ(w.text("total_game_score_label"), "Total Score  12");
    EXPECT_EQ(w.text("start_label"), "Next Problem");
    EXPECT_TRUE(w.shown("start_image"));
    EXPECT_EQ(w.text("instruction_label"), "Please click on next problem button.");
    // The sum stands whole: 9 x 3 = 27.
    for (const char* part : {"equal_sign_image", "answer_square", "answer_square_background"})
        EXPECT_TRUE(w.shown(part)) << part;
    EXPECT_EQ(w.text("answer_square"), "27");
    w.click("start_image");
    EXPECT_FALSE(w.shown("answer_square") || w.shown("equal_sign_image"));
}

// The choices are reached with Tab and Space, or at once by their letters A to E in reading order; either way
// a choice is the mouse's click.
TEST(Multiple_Choice_form, the_keyboard_plays_a_problem_as_the_mouse_does) {
    // The parts of the outcome that a way of playing may change, compared between mouse and
    // keyboard.
    struct outcome {
        std::vector<sound> sounds;
        std::string score, total, instruction;
        bool crossed;
    };
    enum class by { mouse, tab_and_space, letters };
    const auto play = [](by way) {
        // Each play builds a fresh screen and fakes, so the three runs share no state.
        warmup_screen w(-4);
        Multiple_Choice_form& screen = w.open();
        bring_to_front(screen);
        w.f.random.script(default_pair(9, 3) + std::vector<double>{uniform_for(2, 5)});
        const auto choose = [&](const std::string& square) {
            switch (way) {
            case by::mouse:
                return w.click(square);
            case by::tab_and_space:
                tab_to(square);
                return type(Qt::Key_Space);
            case by::letters:
                return type(
                    static_cast<Qt::Key>(Qt::Key_A + std::stoi(square.substr(14)) - first_choice_square));
            }
        };
        // Keyboard runs press Return on the start button, which holds the focus as the window
        // opens.
        if (way == by::mouse) {
            w.click("start_image");
        } else {
            EXPECT_EQ(focused(), "start_image") << "the start button has the focus as the window opens";
            type(Qt::Key_Return);
        }
        w.tick1();
        // One wrong choice first (30), then the right one (27), so the score shows the halving.
        choose(w.square_showing(30));
        const bool crossed = w.shown("Big_red_X_6");
        choose(w.square_showing(27));
        w.tick1();
        return outcome{w.f.sound.sounds(), w.text("score_label"), w.text("total_game_score_label"),
                       w.text("instruction_label"), crossed};
    };
    const outcome by_mouse = play(by::mouse);
    for (const by way : {by::tab_and_space, by::letters}) {
        const outcome by_keys = play(way);
        EXPECT_EQ(by_keys.sounds, by_mouse.sounds);
        EXPECT_EQ(by_keys.score, by_mouse.score);
        EXPECT_EQ(by_keys.total, by_mouse.total);
        EXPECT_EQ(by_keys.instruction, by_mouse.instruction);
        EXPECT_TRUE(by_keys.crossed);
    }
    // The mouse run is checked on its own, since the loop above only compares the keyboard runs
    // with it.
    EXPECT_TRUE(by_mouse.crossed);
    EXPECT_EQ(by_mouse.score, "Score  50") << "one wrong choice halves the problem's score";
}

TEST(Multiple_Choice_form, n_says_the_choices_with_their_letters) {
    warmup_screen w(-4);
    Multiple_Choice_form& screen = w.open();
    bring_to_front(screen);
    spoken_log heard(screen);
    // N before any problem must say nothing at all.
    type(Qt::Key_N);
    EXPECT_EQ(heard.take(), std::vector<std::string>{}) << "no choices show before the first problem";
    w.f.random.script(default_pair(9, 3) + std::vector<double>{uniform_for(2, 5)});
    w.click("start_image");
    w.tick1();
    w.click(w.square_showing(30));
    // Drops what the start and the wrong click said, so the next take holds only what N says.
    heard.take();
    // Sounds and instruction are taken before N so the checks after it can show that N changed
    // neither.
    const std::vector<sound> sounds = w.f.sound.sounds();
    const std::string instruction = w.text("instruction_label");
    type(Qt::Key_N);
    std::string expected;
    // Builds the expected line, such as "A: 26. B: 30, crossed out." and so on, with letters A to
    // E in square order.
    for (int i = first_choice_square; i < warmup_squares; ++i) {
        const std::string value = w.text("puzzle_square_" + std::to_string(i));
        expected += std::string(i == first_choice_square ? "" : " ") +
                    static_cast<char>('A' + i - first_choice_square) + ": " + value +
                    (value == "30" ? ", crossed out." : ".");
    }
    EXPECT_EQ(heard.take(), std::vector<std::string>{expected});
    EXPECT_EQ(w.f.sound.sounds(), sounds) << "saying the choices is no click";
    EXPECT_EQ(w.text("instruction_label"), instruction);
}

TEST(Multiple_Choice_form, a_problem_is_heard_from_its_numbers_to_the_verdict) {
    warmup_screen w(-4);
    w.open();
    spoken_log heard(*w.screen);
    w.f.random.script(default_pair(9, 3) + std::vector<double>{uniform_for(2, 5)});
    w.click("start_image");
    std::string choices;
    // Joins the choices as a spoken list: commas between them, " and " before the last, and a full
    // stop after it.
    for (int i = first_choice_square; i < warmup_squares; ++i)
        choices += w.text("puzzle_square_" + std::to_string(i)) + (i + 2 < warmup_squares   ? ", "
                                                                   : i + 1 < warmup_squares ? " and "
                                                                                            : ".");
    EXPECT_EQ(heard.take(), std::vector<std::string>{"Your numbers are 9 and 3. The choices are " + choices +
                                                     " Use multiplication to solve."});
    w.click("puzzle_square_3");
    EXPECT_EQ(heard.take(), std::vector<std::string>{"Please wait until all choices are visible."});
    // Until this much time has passed the tick keeps the wait message, and so would say nothing
    // new.
    w.f.time.advance(click_message_seconds); // the click's message has had its time on the screen
    w.tick1();
    EXPECT_EQ(heard.take(), std::vector<std::string>{"Use multiplication to solve."});
    w.click(w.square_showing(30));
    EXPECT_EQ(heard.take(), std::vector<std::string>{"30 is crossed out."});
    w.click(w.square_showing(27));
    EXPECT_EQ(heard.take(), std::vector<std::string>{"Correct! Please click on next problem button."});
    w.tick1();
    // Clears whatever the first tick after the verdict said, so the ticks that follow must stay
    // silent on their own.
    heard.take();
    w.tick1();
    w.tick2();
    EXPECT_EQ(heard.take(), std::vector<std::string>{}) << "nothing is said again while nothing changes";
}

TEST(Multiple_Choice_form, tab_visits_the_start_button_then_the_choices_and_the_frame_follows) {
    warmup_screen w(-1);
    Multiple_Choice_form& screen = w.open();
    bring_to_front(screen);
    auto* frame = screen.findChild<focus_frame*>("focus_frame");
    ASSERT_NE(frame, nullptr);
    // focus_frame draws nothing until the keyboard has been used.
    EXPECT_EQ(frame->framed(), nullptr) << "no frame until the keyboard is used";
    EXPECT_EQ(tab_round(), std::vector<std::string>{"start_image"}) << "nothing else shows yet";
    EXPECT_EQ(frame->framed(), screen.start_image);

    // Space on the focused start button starts the problem as a click would.
    type(Qt::Key_Space);
    w.tick1();
    EXPECT_EQ(focused(), "puzzle_square_2") << "the start button went, the first choice took the focus";
    EXPECT_EQ(tab_round(), (std::vector<std::string>{"puzzle_square_2", "puzzle_square_3", "puzzle_square_4",
                                                     "puzzle_square_5", "puzzle_square_6"}))
        << "the given numbers and the signs are no answers; the keyboard passes them by";
    EXPECT_EQ(frame->framed(), screen.puzzle_square[2]);
    // The frame surrounds the focused square in the form's coordinates, grown by focus_ring_width
    // on every side.
    EXPECT_EQ(frame->geometry(),
              QRect(screen.puzzle_square[2]->mapTo(&screen, QPoint(0, 0)), screen.puzzle_square[2]->size())
                  .adjusted(-focus_ring_width, -focus_ring_width, focus_ring_width, focus_ring_width));
    // A mouse click, even on a square that is no answer, turns keyboard use off and takes the
    // frame away.
    QTest::mouseClick(screen.puzzle_square[0], Qt::LeftButton);
    EXPECT_EQ(frame->framed(), nullptr) << "the mouse puts the frame away";
}

TEST(Multiple_Choice_form, a_mouse_player_sees_no_focus_frame_round_the_first_choice) {
    warmup_screen w(-1);
    Multiple_Choice_form& screen = w.open();
    bring_to_front(screen);
    // The focus still moves to the first choice, but with no frame, since only the mouse has been
    // used.
    w.click("start_image");
    w.tick1();
    EXPECT_EQ(focused(), "puzzle_square_2");
    EXPECT_EQ(screen.findChild<focus_frame*>("focus_frame")->framed(), nullptr);
}

TEST(Multiple_Choice_form, screen_readers_hear_the_choices_and_their_state_but_no_decoration) {
    warmup_screen w(-4);
    Multiple_Choice_form& screen = w.open();
    w.f.random.script(default_pair(9, 3) + std::vector<double>{uniform_for(2, 5)});
    QAccessibleInterface* start = QAccessible::queryAccessibleInterface(screen.start_image);
    EXPECT_EQ(start->role(), QAccessible::Button);
    EXPECT_EQ(start->text(QAccessible::Name), "start");
    // The press action stands in for an assistive tool and must start the problem as a click does.
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.text("puzzle_square_0"), "9") << "a press by an assistive tool is a click";
    w.tick1();

    const std::vector<heard> tree = accessibility_tree(screen);
    const heard* choice = find_heard(tree, "puzzle_square_6");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->role, QAccessible::Button);
    // The name joins the choice's letter, its number and its state; after a wrong click the state
    // reads "crossed out".
    EXPECT_EQ(choice->name, "E, 30, choice") << "the last choice, with the letter that picks it";
    ASSERT_NE(find_heard(tree, "multiplication_sign_image"), nullptr);
    EXPECT_EQ(find_heard(tree, "multiplication_sign_image")->name, "times");
    for (const char* decoration :
         {"start_label", "start_dark", "start_background_panel", "puzzle_square_yellow",
          "puzzle_square_background_6", "Big_red_X_6", "status_bar_image", "focus_frame"})
        EXPECT_EQ(find_heard(tree, decoration), nullptr) << decoration << " only decorates";

    w.click("puzzle_square_6");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(screen.puzzle_square[6])->text(QAccessible::Name),
              "E, 30, crossed out");
}

// The chalk board is read after the prompt above it, each sum whole, however the screen made its parts.
TEST(Multiple_Choice_form, the_chalk_board_reads_whole_sums_after_the_prompt) {
    // Level 0 is the advanced game, where several choices are results and each right click writes
    // a chalk row.
    warmup_screen w(0);
    Multiple_Choice_form& screen = w.open();
    w.click("start_image");
    w.tick1();
    const warmup_problem& p = screen.game().problem();
    std::vector<std::string> sums;
    for (const int r : p.choices)
        if (p.is_result(r)) {
            w.click(w.square_showing(r));
            // Rows fill in order, so the row just written sits at the index equal to the number of
            // sums already read.
            const chalk_row& row = screen.game().view().chalk_rows[sums.size()];
            ASSERT_TRUE(row.written);
            sums.push_back(std::to_string(row.first_number) + " " + std::string(spoken(row.operation)) + " " +
                           std::to_string(row.second_number) + " equals " + std::to_string(row.answer));
        }
    ASSERT_FALSE(sums.empty());
    const std::vector<heard> tree = accessibility_tree(screen);
    std::vector<std::string> read;
    for (const heard& h : tree)
        if (!h.name.empty()) read.push_back(h.name);
    // Sums are searched only after the prompt's place in reading order.
    const auto prompt = std::find(read.begin(), read.end(), w.text("instruction_label"));
    ASSERT_NE(prompt, read.end()) << "the prompt is read";
    auto at = prompt;
    for (const std::string& sum : sums) {
        const auto found = std::find(at, read.end(), sum);
        EXPECT_NE(found, read.end()) << sum << " is read whole, after the prompt and the sums above it";
        // A sum not found leaves the search point where it was, so one miss does not hide the
        // checks of the sums after it.
        at = found == read.end() ? at : found;
    }
    for (const char* part : {"chalk_board_operation_0", "second_chalk_board_number_0",
                             "chalk_board_equal_sign_0", "chalk_board_answer_0"})
        EXPECT_EQ(find_heard(tree, part), nullptr) << part << " is read in its sum";
}

TEST(Multiple_Choice_form, pressed_marks_show_only_where_a_click_is_taken) {
    warmup_screen w(-2);
    w.open();
    QWidget* start = w.control("start_image");
    QTest::mousePress(start, Qt::LeftButton);
    EXPECT_TRUE(w.shown("start_dark"));
    // A move to a point outside the button with the left button still held is a drag off it.
    QMouseEvent away(QEvent::MouseMove, QPointF(-20, -20), start->mapToGlobal(QPointF(-20, -20)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(start, &away);
    EXPECT_FALSE(w.shown("start_dark")) << "dragged off";
    // Releasing away from the button is no click, so the problem does not start.
    QTest::mouseRelease(start, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    EXPECT_FALSE(w.shown("puzzle_square_0")) << "a release off the button is no click";

    // A plain click now starts the problem; the presses below run before and after the first tick.
    w.click("start_image");
    QTest::mousePress(w.control("puzzle_square_2"), Qt::LeftButton);
    EXPECT_FALSE(w.shown("puzzle_square_yellow")) << "choices wait for the first tick";
    QTest::mouseRelease(w.control("puzzle_square_2"), Qt::LeftButton);
    w.tick1();
    QTest::mousePress(w.control("puzzle_square_0"), Qt::LeftButton);
    EXPECT_FALSE(w.shown("puzzle_square_yellow")) << "a given number is never an answer";
    QTest::mouseRelease(w.control("puzzle_square_0"), Qt::LeftButton);
    QWidget* choice = w.control("puzzle_square_5");
    QTest::mousePress(choice, Qt::LeftButton);
    EXPECT_TRUE(w.shown("puzzle_square_yellow"));
    // The yellow mark sits 2 pixels left of the square it marks.
    EXPECT_EQ(w.control("puzzle_square_yellow")->geometry().topLeft(),
              choice->geometry().topLeft() - QPoint(2, 0));
    QTest::mouseRelease(choice, Qt::LeftButton);
    EXPECT_FALSE(w.shown("puzzle_square_yellow"));
}

TEST(Multiple_Choice_form, three_digits_fit_the_squares) {
    for (int digits = 1; digits <= 3; ++digits) {
        const QFontMetrics m(choice_digits_font(digits));
        // Each number must fit the 46-pixel square with 4 pixels to spare across, so at most 42
        // pixels wide, and be no taller than 46.
        EXPECT_LE(m.horizontalAdvance(QString::number(digits == 3 ? 103 : digits == 2 ? 88 : 8)), 46 - 4);
        EXPECT_LE(m.height(), 46);
    }
    EXPECT_GE(choice_digits_font(2).pixelSize(), 24) << "two digits stay large";
}

TEST(Multiple_Choice_form, a_game_played_to_its_end_logs_once_and_opens_a_new_report) {
    warmup_screen w(-1);
    w.open();
    w.play_problem();
    // Another game's tutorial, opened over the warm-up from the Help menu, leaves its choice in the state.
    w.f.state.game_level = 1;
    // Changing level and time-trial mode mid-game checks that the record and the report use the
    // game's own choice, level -1, not the state's.
    w.f.state.time_trial_mode = true;
    for (int problem = 2; problem <= 10; ++problem)
        w.play_problem(0.5);
    EXPECT_EQ(w.text("start_label"), "show scores");
    EXPECT_EQ(w.text("instruction_label"), "Now click on the show scores button to see your results.");
    EXPECT_TRUE(w.shown("advanced_game_over"));
    EXPECT_EQ(w.text("advanced_well_done_label"), "Well Done, Ann!!!");
    EXPECT_EQ(w.text("advanced_game_over_label"), "Game Over ");
    const auto records = w.f.log.read_all().records;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0],
              (score_record{"Ann Lee", "12-13-2026", -1, false, w.screen->game().game_total_score(), 15}));
    EXPECT_EQ(w.f.state.last_game_score, records[0].score);
    EXPECT_EQ(w.f.state.games_played, 8);
    // A hundred ticks of 0.1 s are 10 s on the fake clock, past the 8 s after which the board is
    // cleared.
    for (int i = 0; i < 100; ++i)
        w.tick2();
    EXPECT_FALSE(w.shown("chalk_board")) << "the intermediate game clears its board after 8 s";
    // The report does not open by itself; it waits for the show scores click.
    EXPECT_TRUE(w.f.screens.opened.empty());

    w.click("start_image");
    EXPECT_EQ(w.f.screens.opened_afresh, std::vector<screen_id>{screen_id::show_scores_form});
    EXPECT_EQ(w.f.log.read_all().records.size(), 1u);
    // The click puts the game's own level and mode back into the state before the report opens.
    EXPECT_EQ(w.f.state.game_level, -1) << "the report is about the game just played";
    EXPECT_FALSE(w.f.state.time_trial_mode);
    EXPECT_TRUE(w.screen->quiet_unload);
}

TEST(Multiple_Choice_form, holds_still_while_the_quit_question_is_open) {
    // Answers No and remembers whether the game's timers ran while it asked.
    struct watching_dialogs : scripted_dialogs {
        bool yes_no(const std::string& title, const std::string& text, bool default_no) override {
            timers_ran = screen->Timer1->isActive() || screen->Timer2->isActive();
            return scripted_dialogs::yes_no(title, text, default_no);
        }
        Multiple_Choice_form* screen = nullptr;
        // Starts true, so a question that is never asked also fails the check.
        bool timers_ran = true;
    } ask;
    warmup_screen w(0);
    // The same fakes as w, except for the dialogs, so the override sees the question.
    services bundle{w.f.state, w.f.time, w.f.random, w.f.sound, ask, w.f.screens, w.f.log};
    Multiple_Choice_form screen(bundle);
    ask.screen = &screen;
    screen.show();
    // Closing asks the quit question, which comes back No here.
    screen.close();
    ASSERT_EQ(ask.shown.size(), 1u);
    EXPECT_EQ(ask.shown[0].text, "Are You Sure You Want To Quit?");
    EXPECT_FALSE(ask.timers_ran);
    EXPECT_TRUE(screen.isVisible()) << "No: the game goes on";
    // After the No, both timers run again.
    EXPECT_TRUE(screen.Timer1->isActive() && screen.Timer2->isActive());
}

// The real navigator and every built screen: the ways a child walks into the warm-ups.
class warmup_ways : public ::testing::Test {
protected:
    void SetUp() override {
        f.state.player_name = "Ann Lee";
        f.state.player_first_name = "Ann";
        f.state.time_trial_tried = true;
        f.state.games_played = 7;
        // The bundle holds the navigator, so screens it opens get these fakes; the built screens
        // are added after attach.
        screens.attach(bundle);
        add_built_screens(screens);
    }
    void TearDown() override {
        close_every_window();
        // Windows closed with deferred deletion are destroyed here, before the fixture's navigator
        // and fakes they refer to.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <typename screen> screen* front() {
        // The front window must be of the asked type; otherwise the failure names what the front
        // window is.
        auto* s = qobject_cast<screen*>(screens.front());
        EXPECT_NE(s, nullptr) << "front: "
                              << (screens.front() ? screens.front()->objectName().toStdString() : "");
        return s;
    }

    fake_services f;
    window_navigator screens;
    services bundle{f.state, f.time, f.random, f.sound, f.ask, screens, f.log};
};

TEST_F(warmup_ways, welcome_basic_then_an_operation_opens_that_warm_up) {
    screens.open(screen_id::welcome_form);
    QWidget* welcome = screens.front();
    auto* basic = find<QAbstractButton>(*welcome, "basic_button");
    ASSERT_TRUE(basic && basic->isEnabled());
    QTest::mouseClick(basic, Qt::LeftButton);
    auto* choice = front<basic_warmup_selection_form>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->windowTitle(), "Select Operation For Basic Warm-up Game");
    EXPECT_EQ(text_of(*choice, "select_label"), "Which Operation Would You Like To Practice?");
    EXPECT_EQ(choice->palette().color(QPalette::Window), QColor(192, 192, 192));
    const char* captions[] = {"Addition", "Subtraction", "Multiplication", "Division"};
    for (int i = 0; i < 4; ++i) {
        auto* b = find<QAbstractButton>(*choice, ("operation_button_" + std::to_string(i)).c_str());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), captions[i]);
        EXPECT_EQ(b->cursor().shape(), Qt::BitmapCursor);
    }
    // problem_number is set away from zero to show that choosing an operation starts the count
    // afresh.
    f.state.problem_number = 4;
    f.sound.clear();
    click(*choice, "operation_button_3");
    auto* game = front<Multiple_Choice_form>();
    ASSERT_NE(game, nullptr);
    // operation_button_3, Division, gives level -5.
    EXPECT_EQ(f.state.game_level, -5);
    EXPECT_EQ(f.state.problem_number, 0);
    EXPECT_EQ(f.sound.sounds(), std::vector<sound>{sound::Musica});
    EXPECT_EQ(game->windowTitle(), "Quorvel / Basic Multiple Choice Warm-up Game - Division / Ann Playing");
    QTest::mouseClick(game->start_image, Qt::LeftButton);
    EXPECT_TRUE(game->division_sign_image->isVisibleTo(game));
    EXPECT_FALSE(game->plus_sign_image->isVisibleTo(game) ||
                 game->multiplication_sign_image->isVisibleTo(game));
    EXPECT_TRUE(f.ask.shown.empty());
}

TEST_F(warmup_ways, the_operation_is_chosen_with_the_keyboard_alone) {
    screens.open(screen_id::basic_warmup_selection_form);
    auto* choice = front<basic_warmup_selection_form>();
    ASSERT_NE(choice, nullptr);
    bring_to_front(*choice);
    EXPECT_EQ(tab_round(), (std::vector<std::string>{"operation_button_0", "operation_button_1",
                                                     "operation_button_2", "operation_button_3"}));
    tab_to("operation_button_2");
    EXPECT_EQ(choice->findChild<focus_frame*>("focus_frame")->framed(), choice->operation_button[2]);
    type(Qt::Key_Return);
    ASSERT_NE(front<Multiple_Choice_form>(), nullptr);
    EXPECT_EQ(f.state.game_level, basic_warmup_code(2));
}

TEST_F(warmup_ways, the_intermediate_and_advanced_buttons_pass_through_the_tutorial_once) {
    screens.open(screen_id::welcome_form);
    click(*screens.front(), "intermediate_button");
    // The first intermediate game opens its tutorial before the game itself.
    ASSERT_EQ(screens.front()->objectName(), "multple_choice_instructions_form")
        << "the tutorial comes first";
    click(*screens.front(), "skip_button");
    auto* game = front<Multiple_Choice_form>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->game().choice().game_level, -1);
    EXPECT_TRUE(f.state.intermediate_warmup_played);
    EXPECT_FALSE(f.state.advanced_warmup_played);

    // The advanced game has not been played yet, so the tutorial comes again.
    game->menu_bar->item("advanced_menu")->trigger();
    ASSERT_EQ(screens.front()->objectName(), "multple_choice_instructions_form");
    click(*screens.front(), "skip_button");
    game = front<Multiple_Choice_form>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->game().choice().game_level, 0);
    EXPECT_TRUE(f.state.advanced_warmup_played);
}

TEST_F(warmup_ways, a_puzzle_screens_menu_opens_a_basic_warm_up_at_once) {
    f.state.game_level = 1;
    f.state.puzzle_tutorial_seen = true;
    screens.open(screen_id::threeDM);
    auto* puzzle = front<puzzle_screen>();
    ASSERT_NE(puzzle, nullptr);
    QAction* subtraction = puzzle->menu_bar->item("basic_warmup_menu_1");
    ASSERT_TRUE(subtraction && subtraction->isEnabled());
    f.sound.clear();
    subtraction->trigger();
    auto* game = front<Multiple_Choice_form>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->game().choice().game_level, -3);
    // From a puzzle's menu the warm-up opens straight away: no operation choice, so not its music
    // either.
    EXPECT_TRUE(f.sound.sounds().empty()) << "no sound, no operation choice";
    EXPECT_EQ(game->menu_bar->item("basic_warmup_menu_1")->text(), "Subtraction Only");
}

TEST_F(warmup_ways, a_warm_up_played_to_the_report_and_again) {
    f.state.game_level = -2;
    screens.open(screen_id::show_scores_form); // the last game's report, still open below
    // QPointer turns null once the widget is deleted, which shows whether the old report was
    // closed.
    QPointer<QWidget> old_report = screens.front();
    screens.open(screen_id::Multiple_Choice_form);
    auto* game = front<Multiple_Choice_form>();
    ASSERT_NE(game, nullptr);
    // This harness only lends square_showing; its own fakes and form are unused.
    warmup_screen w(-2);
    w.screen = game;
    // The navigator's form is driven by hand, its timers stopped as drive() would.
    game->Timer1->stop();
    game->Timer2->stop();
    for (int problem = 1; problem <= 10; ++problem) {
        QTest::mouseClick(game->start_image, Qt::LeftButton);
        f.time.advance(0.07);
        game->on_timer1();
        f.time.advance(1);
        // The square's index is the last character of its name, which holds as the squares here
        // number below ten.
        QTest::mouseClick(game->puzzle_square[static_cast<std::size_t>(
                              w.square_showing(game->game().problem().correct_answer).back() - '0')],
                          Qt::LeftButton);
        // The closing tick comes without moving the clock.
        game->on_timer1();
    }
    QTest::mouseClick(game->start_image, Qt::LeftButton);
    // The old report is closed with deferred deletion, so posted deletes are flushed before it is
    // checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old_report.isNull()) << "the last game's report was closed";
    QWidget* report = screens.front();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->objectName(), "show_scores_form");
    const auto records = f.log.read_all().records;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].game_level, -2);
    EXPECT_FALSE(records[0].time_trial);

    click(*report, "PLAY_AGAIN_COMMAND");
    auto* again = front<Multiple_Choice_form>();
    ASSERT_NE(again, nullptr);
    // Play again opens the same basic game, level -2.
    EXPECT_EQ(again->game().choice().game_level, -2);
}

} // namespace
} // namespace quorvel
