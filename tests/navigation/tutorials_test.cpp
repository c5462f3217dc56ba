/*
 * Tests the puzzle tutorial (instructions_form) and the multiple-choice warm-up tutorial by
 * running them on fake services with their timers stopped. Each test moves the script by hand, one
 * tick at a time. The two fixtures build a screen, stop its timer and call the timer slot
 * directly, so every count can be reached exactly. Tests then press buttons as they appear and
 * check which named children are visible, which sounds were recorded, what game state changed and
 * which screen was opened. The helpers segments_of, runs_under and tangled_lines check the layout
 * of the dotted lines at each tick.
 */
#include <QAccessible>
#include <QTimer>
#include <algorithm>

#include "navigation/instructions_form.h"
#include "navigation/multple_choice_instructions_form.h"
#include "support/accessibility_reading.h"
#include "support/screen_test.h"
#include "ui/focus_frame.h"

namespace quorvel {
namespace {

using namespace testing;
using sounds = std::vector<sound>;

// Looks a child up by object name and reports whether it would be visible relative to the screen.
// Because isVisibleTo is used, this works while the top-level window itself is never shown. A name
// that is not found gives false.
bool shown(QWidget& screen, const char* name) {
    QWidget* w = find(screen, name);
    return w && w->isVisibleTo(&screen);
}

// The puzzle tutorial on fake services; the test moves its timer.
struct puzzle_tutorial {
    // The state is set before the form is built, so whatever the form reads while constructing
    // already holds these values. Stopping Timer2 leaves ticks() as the only way the script
    // advances.
    explicit puzzle_tutorial(bool sound_on = true) {
        f.state.sound_on = sound_on;
        f.state.game_level = 7;
        screen = std::make_unique<instructions_form>(f.bundle);
        screen->Timer2->stop();
    }
    // Each tick moves the fake clock by 0.1 and then calls the timer slot once. `ticked`
    // accumulates over the fixture's whole life, and tests use it both as a moment index and as a
    // cap.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            f.time.advance(0.1);
            screen->on_timer2();
            ++ticked;
        }
    }
    // Ticks until a button shows, then presses it, as a child would; false when it never shows.
    bool press_when_shown(const char* button) {
        // The wait gives up after 200 ticks, so a button that never appears fails the test instead
        // of looping forever.
        for (int i = 0; i < 200 && !shown(*screen, button); ++i)
            ticks(1);
        if (!shown(*screen, button)) return false;
        click(*screen, button);
        return true;
    }
    // The three buttons are pressed in order, each as soon as it shows, and then the script runs
    // on until "Play!!!" appears, up to 1000 ticks in total. An ASSERT failure here returns only
    // from this helper, and the calling test goes on.
    void play_through() {
        for (const char* button : {"continue_button", "first_step_button", "second_step_button"})
            ASSERT_TRUE(press_when_shown(button)) << button;
        while (!shown(*screen, "play_button") && ticked < 1000)
            ticks(1);
    }

    fake_services f;
    std::unique_ptr<instructions_form> screen;
    int ticked = 0;
};

// Checks the freshly built screen before any tick: the title, the colours, every text and caption,
// the cursors, and which children start visible.
TEST(puzzle_tutorial, opens_with_its_heading_and_every_text_as_the_game_words_it) {
    puzzle_tutorial t;
    instructions_form& s = *t.screen;
    EXPECT_EQ(s.windowTitle(), "Quorvel");
    EXPECT_EQ(s.palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_EQ(text_of(s, "instructions_label"), "Puzzle Game Instructions ");
    EXPECT_EQ(text_colour(*s.instructions_label), QColor(0, 0, 192));
    EXPECT_TRUE(s.instructions_label->font().bold() && s.instructions_label->font().italic());
    EXPECT_EQ(text_of(s, "instructions_description"),
              "Using ALL of the given numbers ONCE, solve the problem.  You may use addition, subtraction, "
              "multiplication, and division.  Click continue to see a sample problem.");
    EXPECT_EQ(
        text_of(s, "Label4"),
        "The green squares are the numbers used to solve the problem.  In this case, you must figure out how "
        "to use 4, 3, and 5 to get 6.  The solution is 4 - 3 = 1; 1 + 5 = 6.  Therefore, the first step in "
        "solving the problem is 4 - 3 = 1.  In the game, you would click on 4, then minus, then 3.");
    EXPECT_EQ(text_of(s, "Label5"),
              "Now, using the remaining green squares, you must solve the problem.\nDo you see the answer?");
    EXPECT_EQ(text_of(s, "sample_problem_label"), "Sample Problem");
    EXPECT_EQ(text_of(s, "solution_heading_label"), "Solution");
    EXPECT_EQ(text_of(s, "step_one_label"), "STEP ONE");
    EXPECT_EQ(text_of(s, "step_two_label"), "STEP TWO");
    struct row {
        const char* name;
        const char* caption;
    };
    // Each button must carry its caption and a bitmap cursor, which is the hand, while the form
    // itself shows the forbidden cursor.
    for (auto [name, caption] :
         {row{"skip_button", "Skip"}, row{"continue_button", "Continue"},
          row{"first_step_button", "Show Me The First Step"},
          row{"second_step_button", "Show Me The Second Step"}, row{"play_button", "Play!!!"}}) {
        auto* b = find<QAbstractButton>(s, name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), caption);
        EXPECT_EQ(b->cursor().shape(), Qt::BitmapCursor) << name << ": the hand";
    }
    EXPECT_EQ(s.cursor().shape(), Qt::ForbiddenCursor);

    // Only the heading and "Skip" at first.
    for (QWidget* w : s.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_EQ(w->isVisibleTo(&s), w == s.instructions_label || w == s.skip_button)
            << w->objectName().toStdString();
    // Building the form plays exactly one laserppt, with no tick needed.
    EXPECT_EQ(t.f.sound.sounds(), sounds{sound::laserppt});
}

TEST(puzzle_tutorial, builds_the_sample_and_its_steps_with_a_sound_for_each_piece) {
    puzzle_tutorial t;
    // The script's count starts at 0, so nine ticks cover counts 0 to 8 and the description must
    // still be hidden.
    t.ticks(9);
    EXPECT_FALSE(shown(*t.screen, "instructions_description"));
    t.ticks(1);
    EXPECT_TRUE(shown(*t.screen, "instructions_description")) << "count 9: the tenth tick";
    t.play_through();
    const sound l = sound::laserppt, p = sound::pop, ty = sound::type, m = sound::Musica;
    // This is the full sound log with sound on, grouped by the phase that plays each run: one run
    // for the opening, then one each for the sample, step one and step two.
    const sounds expected{l, l, l,                        // opening
                          m, l, p, p,  p, ty, p, l, l, l, // sample
                          m, l, p, ty, p, ty, p, l, l,    // step one
                          m, l, p, ty, p, ty, p, l};      // step two
    EXPECT_EQ(t.f.sound.sounds(), expected);

    instructions_form& s = *t.screen;
    for (const char* gone :
         {"continue_button", "first_step_button", "second_step_button", "Label4", "Label5"})
        EXPECT_FALSE(shown(s, gone)) << gone;
    for (const char* there :
         {"sample_square_0", "sample_square_1", "sample_square_2", "sample_equal_sign",
          "sample_answer_square", "step_one_panel", "step_one_first_label", "step_one_operation",
          "step_one_second_label", "step_one_equal_sign", "step_one_answer_label", "step_two_panel",
          "step_two_answer_label", "dotted_line_0", "dotted_line_1", "dotted_line_2", "dotted_line_3",
          "play_button"})
        EXPECT_TRUE(shown(s, there)) << there;
    // Once the walk ends, keyboard focus must have moved to "Play!!!".
    EXPECT_EQ(s.focusWidget(), s.play_button);

    // The numbers used by the steps look as the board's numbers in use do, in the colour of their step.
    const QColor red(255, 0, 0), magenta(255, 0, 255), in_use(0, 255, 255);
    // Pairs a tutorial square with the digit colour it must show once the steps are built.
    struct used {
        tutorial_square* square;
        QColor digits;
    };
    // Following Label4's example, 4 and 3 feed step one and are red, while 5 and step one's result
    // feed step two and are magenta. Every used square also gets the in-use background, a gray
    // frame and a visible cover.
    for (auto [square, digits] :
         {used{s.sample_square[0].get(), red}, used{s.sample_square[1].get(), red},
          used{s.sample_square[2].get(), magenta}, used{s.step_one.answer.get(), magenta},
          used{s.step_one.first.get(), red}, used{s.step_two.second.get(), magenta}}) {
        EXPECT_EQ(text_colour(*square->label), digits) << square->label->objectName().toStdString();
        EXPECT_EQ(square->label->palette().color(QPalette::Window), in_use);
        EXPECT_TRUE(square->frame->gray());
        EXPECT_TRUE(square->cover->isVisibleTo(&s));
    }
    EXPECT_EQ(text_of(s, "step_two_answer_label"), "6");
    EXPECT_EQ(text_colour(*s.step_two.answer->label), QColor(255, 255, 0)) << "the target, as on the board";
}

// A path of n points gives n - 1 segments. A path with fewer than two points gives none, so that
// line can never be reported as running under or crossing anything.
std::vector<QLineF> segments_of(const dotted_line& line) {
    const QPolygon path = line.path();
    std::vector<QLineF> out;
    for (qsizetype i = 1; i < path.size(); ++i)
        out.emplace_back(path[i - 1], path[i]);
    return out;
}

// Whether the pen, its width included, touches `rect` anywhere along `segment`.
bool runs_under(const QLineF& segment, QRect rect) {
    const QRect inked = rect.adjusted(-1, -1, 1, 1);
    const double length = segment.length();
    for (double along = 0; along <= length; along += 1)
        if (inked.contains(segment.pointAt(length > 0 ? along / length : 0).toPoint())) return true;
    return false;
}

// The dotted lines shown on the tutorial that cross one another or run under a text, a button or a row other
// than the rows they join (they run under those, to seem to go into the number).
std::string tangled_lines(instructions_form& s) {
    std::vector<std::pair<QRect, QString>> in_the_way;
    for (QLabel* label : s.findChildren<QLabel*>())
        if (label->isVisibleTo(&s) && !label->text().isEmpty())
            in_the_way.emplace_back(painted_text(*label) & label->geometry(), label->objectName());
    for (QAbstractButton* button : s.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&s)) in_the_way.emplace_back(button->geometry(), button->objectName());
    std::vector<dotted_line*> lines;
    for (dotted_line* line : s.dotted_line_to)
        if (line->isVisibleTo(&s)) lines.push_back(line);

    std::string faults;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const dotted_line* line = lines[i];
        const QString name = line->objectName();
        const QPolygon path = line->path();
        // The obstacle list is copied for each line so that the step panels added below apply to
        // this line alone and do not pile up.
        auto blocking = in_the_way;
        // A step panel blocks a line only when neither end of the line lies inside it. This lets a
        // line run into its own row without being blamed.
        for (const tutorial_step_row* row : {&s.step_one, &s.step_two}) {
            const QRect panel = row->panel->geometry();
            if (row->panel->isVisibleTo(&s) && !panel.contains(path.first()) && !panel.contains(path.last()))
                blocking.emplace_back(panel, row->panel->objectName());
        }
        for (const auto& [rect, what] : blocking)
            if (std::ranges::any_of(segments_of(*line), [&](const QLineF& l) { return runs_under(l, rect); }))
                faults += (name + " runs under " + what + "; ").toStdString();
        for (std::size_t j = 0; j < i; ++j)
            for (const QLineF& a : segments_of(*line))
                for (const QLineF& b : segments_of(*lines[j]))
                    if (a.intersects(b, nullptr) == QLineF::BoundedIntersection)
                        faults += (name + " crosses " + lines[j]->objectName() + "; ").toStdString();
    }
    return faults;
}

// A child follows each dotted line from its sample number to its place in a step.
TEST(puzzle_tutorial, each_dotted_line_can_be_followed_at_every_moment) {
    // The layout is checked at every tick of the walk, not only at the end. "Play!!!" is waited
    // for but never clicked, so the screen stays on the finished tutorial.
    puzzle_tutorial t;
    instructions_form& s = *t.screen;
    for (const char* button : {"continue_button", "first_step_button", "second_step_button", "play_button"}) {
        while (!shown(s, button) && t.ticked < 1000) {
            t.ticks(1);
            ASSERT_EQ(tangled_lines(s), "") << "tick " << t.ticked;
        }
        if (std::string(button) != "play_button") click(s, button);
    }
    // All four lines are visible at the end, so each of them took part in at least the final
    // checks.
    for (dotted_line* line : s.dotted_line_to)
        EXPECT_TRUE(line->isVisibleTo(&s)) << "all four were looked at";
}

TEST(puzzle_tutorial, waits_for_each_button_and_gives_the_next_one_the_focus) {
    // Sound is off here, so the log must stay empty through the whole walk.
    puzzle_tutorial t(false);
    ASSERT_TRUE(t.press_when_shown("continue_button"));
    ASSERT_TRUE(t.press_when_shown("first_step_button"));
    EXPECT_FALSE(shown(*t.screen, "Label4")) << "hidden by the click";
    // After "Show Me The First Step", the second button stays hidden for 58 ticks and appears on
    // the 59th. It takes the focus when it shows.
    t.ticks(58);
    EXPECT_FALSE(shown(*t.screen, "second_step_button"));
    t.ticks(1);
    EXPECT_TRUE(shown(*t.screen, "second_step_button"));
    EXPECT_EQ(t.screen->focusWidget(), t.screen->second_step_button);
    // Three hundred idle ticks do not bring step two, because that step starts only on its button.
    t.ticks(300);
    EXPECT_FALSE(shown(*t.screen, "step_two_panel")) << "step two waits for its button";
    EXPECT_TRUE(t.f.sound.sounds().empty()) << "sound is off";
}

TEST(puzzle_tutorial, skip_at_any_moment_and_play_lead_to_three_number_level_1) {
    // A full walk is run once just to count how many ticks it takes. Every moment from 0 to that
    // count is then replayed on a fresh tutorial.
    puzzle_tutorial whole;
    whole.play_through();
    const int moments = whole.ticked;
    for (int moment = 0; moment <= moments; ++moment) {
        puzzle_tutorial t;
        // The same walk as above, cut off after `moment` ticks.
        for (const char* button : {"continue_button", "first_step_button", "second_step_button"}) {
            while (!shown(*t.screen, button) && t.ticked < moment)
                t.ticks(1);
            if (shown(*t.screen, button) && t.ticked < moment) click(*t.screen, button);
        }
        t.ticks(moment - t.ticked);
        // The log is cleared so that only the sounds played by Skip are compared.
        t.f.sound.clear();
        click(*t.screen, "skip_button");
        SCOPED_TRACE(moment);
        // Skip must open only the three-number game, mark the tutorial seen, set level 1 with 150
        // time-trial seconds, play Musica alone, unload quietly and ask no question, at every
        // moment tried.
        EXPECT_EQ(t.f.screens.opened, std::vector<screen_id>{screen_id::threeDM});
        EXPECT_TRUE(t.f.state.puzzle_tutorial_seen);
        EXPECT_EQ(t.f.state.game_level, 1);
        EXPECT_EQ(t.f.state.time_trial_seconds, 150);
        EXPECT_EQ(t.f.sound.sounds(), sounds{sound::Musica});
        EXPECT_TRUE(t.screen->quiet_unload);
        EXPECT_TRUE(t.f.ask.shown.empty());
    }
    // The completed walk is then finished with "Play!!!", which must lead to the same screen and
    // state as Skip.
    whole.f.sound.clear();
    click(*whole.screen, "play_button");
    EXPECT_EQ(whole.f.screens.opened, std::vector<screen_id>{screen_id::threeDM});
    EXPECT_TRUE(whole.f.state.puzzle_tutorial_seen);
    EXPECT_EQ(whole.f.state.game_level, 1);
    EXPECT_EQ(whole.f.sound.sounds(), sounds{sound::Musica});
}

// Answers the quit question and notes whether the tutorial's timer ran while it was asked.
class watching_dialogs : public scripted_dialogs {
public:
    // Records whether the tutorial's timer was running at the moment the question was asked, then
    // defers to the scripted answer. With no timer set, this records false.
    bool yes_no(const std::string& title, const std::string& text, bool default_no) override {
        timer_ran_while_asked = timer && timer->isActive();
        return scripted_dialogs::yes_no(title, text, default_no);
    }
    QTimer* timer = nullptr;
    // It starts as true, so a test that expects false also fails when no question is ever asked.
    bool timer_ran_while_asked = true;
};

TEST(tutorials, closing_the_window_asks_the_quit_question_and_the_script_holds_still_meanwhile) {
    // Both tutorials run the same check. Their timers are left running here, and the dialogs in
    // the bundle are replaced by the watching ones.
    for (const bool warmup : {false, true}) {
        fake_services f;
        watching_dialogs ask;
        services bundle{f.state, f.time, f.random, f.sound, ask, f.screens, f.log};
        std::unique_ptr<game_window> screen;
        if (warmup) {
            auto* t = new multple_choice_instructions_form(bundle);
            ask.timer = t->Timer1;
            screen.reset(t);
        } else {
            auto* t = new instructions_form(bundle);
            ask.timer = t->Timer2;
            screen.reset(t);
        }
        screen->show();
        // The first close is answered No and the second Yes. After No, the window must stay shown
        // and its timer must be running again. After Yes, the goodbye screen opens.
        ask.answers = {false, true};
        screen->close();
        EXPECT_FALSE(ask.timer_ran_while_asked);
        EXPECT_TRUE(screen->isVisible()) << "No: the tutorial stays";
        EXPECT_TRUE(ask.timer->isActive()) << "and goes on";
        screen->close();
        ASSERT_EQ(ask.shown.size(), 2u);
        EXPECT_EQ(ask.shown[1].text, "Are You Sure You Want To Quit?");
        EXPECT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::Good_bye_form});
        EXPECT_FALSE(screen->isVisible());
    }
}

// The warm-up tutorial of a `game_level` on fake services; the test moves its timer.
struct warmup_tutorial {
    // problem_number is set to 4 so that later tests can show the tutorial leaves it unchanged.
    explicit warmup_tutorial(int game_level, bool sound_on = true) {
        f.state.game_level = game_level;
        f.state.sound_on = sound_on;
        f.state.problem_number = 4;
        screen = std::make_unique<multple_choice_instructions_form>(f.bundle);
        screen->Timer1->stop();
    }
    // Unlike the puzzle fixture, a tick here only calls the slot and does not move the fake clock.
    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            screen->on_timer1();
    }
    // Opens the sample: "Continue" pressed as it shows, then `n` ticks of the sample phase.
    void sample_ticks(int n) {
        // Forty ticks bring up "Continue", which is then clicked. After that, n ticks run the
        // sample phase from its count 0, so n ticks cover counts 0 to n - 1.
        ticks(40);
        click(*screen, "continue_button");
        ticks(n);
    }
    // Sends a real left mouse click to the named widget through QTest.
    void press(const char* name) { QTest::mouseClick(find(*screen, name), Qt::LeftButton); }
    // Gives an empty string whenever solution_label is hidden, so "no prompt" can be told apart
    // from any text.
    std::string prompt() {
        return shown(*screen, "solution_label") ? text_of(*screen, "solution_label") : "";
    }

    fake_services f;
    std::unique_ptr<multple_choice_instructions_form> screen;
};

TEST(warmup_tutorial, each_version_has_its_own_texts_and_choices) {
    struct row {
        int game_level;
        const char* heading;
        const char* instructions;
        std::array<const char*, 5> choices;
    };
    const char* intermediate_text = "In this game, you use addition, subtraction, multiplication, or "
                                    "division to solve problems.  Once you know "
                                    "the answer, click on the corresponding purple square.  Click the "
                                    "continue button to see a sample problem.";
    // Levels -1 and -4 both get the intermediate texts and choices, and level 0 gets the advanced
    // ones. Squares 0 and 1 hold the given 5 and 3. Squares 2 to 6 are the five choices.
    for (const auto& [level, heading, instructions, choices] :
         {row{-1,
              "Intermediate Multiple Choice Warm-up Game Instructions ",
              intermediate_text,
              {"1", "3", "4", "15", "20"}},
          row{-4,
              "Intermediate Multiple Choice Warm-up Game Instructions ",
              intermediate_text,
              {"1", "3", "4", "15", "20"}},
          row{0,
              "Advanced Multiple Choice Warm-up Game Instructions",
              "In this game, you use addition, subtraction, multiplication, or division to solve problems.  "
              "There "
              "will be more than one solution and you must click on ALL solutions to answer the problem "
              "correctly.  "
              "For a sample problem, click continue.",
              {"2", "3", "8", "15", "20"}}}) {
        warmup_tutorial t(level);
        multple_choice_instructions_form& s = *t.screen;
        EXPECT_EQ(text_of(s, "instructions_label"), heading);
        EXPECT_EQ(text_of(s, "instructions_for_player"), instructions);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(text_of(s, ("puzzle_square_" + std::to_string(i + 2)).c_str()), choices[i]);
        EXPECT_EQ(text_of(s, "puzzle_square_0"), "5");
        EXPECT_EQ(text_of(s, "puzzle_square_1"), "3");
        EXPECT_EQ(text_of(s, "answer_square"), "?");
        EXPECT_EQ(text_of(s, "choices_label"), "Possible Solutions to Choose From");
        EXPECT_EQ(text_of(s, "notice_label"),
                  "Note:  You would have to click on ALL of the solutions to answer the problem correctly.");
        EXPECT_EQ(text_of(s, "error_label"), "Please click on one of the purple squares.");
        EXPECT_EQ(find<QAbstractButton>(s, "show_answer_button")->text(), "Show me the answer.");
        EXPECT_EQ(find<QAbstractButton>(s, "second_ok_button")->text(), "OK");
        EXPECT_EQ(text_colour(*s.puzzle_square[2]->label), QColor(255, 255, 0));
        EXPECT_EQ(s.puzzle_square[2]->label->palette().color(QPalette::Window), QColor(255, 0, 255));
    }
}

// The heading stays clear of "Skip" and of the focus frame round it; the text above the sample ends before
// "Sample Problem" begins.
TEST(tutorials, the_heading_and_the_text_keep_clear_of_skip_and_of_the_sample) {
    // The heading's painted right edge must stay at least focus_ring_width + 2 pixels left of
    // "Skip". The text above the sample must end at least 8 pixels above where "Sample Problem" is
    // painted.
    const auto check = [](game_window& screen, const char* text) {
        QLabel* heading = find<QLabel>(screen, "instructions_label");
        const QRect skip = find<QWidget>(screen, "skip_button")->geometry();
        EXPECT_LE(painted_text(*heading).right(), skip.left() - focus_ring_width - 2)
            << heading->text().toStdString();
        EXPECT_LE(painted_text(*find<QLabel>(screen, text)).bottom(),
                  painted_text(*find<QLabel>(screen, "sample_problem_label")).top() - 8)
            << text;
    };
    // Level -1 covers the intermediate layout and level 0 the advanced one.
    for (const int level : {-1, 0}) {
        warmup_tutorial t(level);
        SCOPED_TRACE(level);
        check(*t.screen, "instructions_for_player");
    }
    puzzle_tutorial t;
    check(*t.screen, "instructions_description");
}

TEST(warmup_tutorial, the_intermediate_sample_crosses_a_wrong_choice_and_offers_the_answer_at_count_154) {
    warmup_tutorial t(-1);
    // Counts 0 to 73 run here. The next tick is count 74, which puts up the question.
    t.sample_ticks(74);
    EXPECT_EQ(t.prompt(), "") << "the question comes at count 74";
    t.ticks(1);
    EXPECT_EQ(t.prompt(), "Do you see the solution?  If you do, click on it.");
    t.f.sound.clear();
    // Choice 3 is wrong, so it gets a red X and the error sound.
    t.press("puzzle_square_3");
    EXPECT_TRUE(shown(*t.screen, "Big_red_X_3"));
    EXPECT_EQ(t.f.sound.sounds(), sounds{sound::m_error});
    // These ticks cover counts 75 to 153. The answer button then appears at count 154, along with
    // the "Solution" prompt.
    t.ticks(79);
    EXPECT_FALSE(shown(*t.screen, "show_answer_button"));
    t.ticks(1);
    EXPECT_TRUE(shown(*t.screen, "show_answer_button"));
    EXPECT_EQ(t.prompt(), "Solution");

    t.f.sound.clear();
    // For the intermediate sample, the answer is 5 x 3 = 15. The tada sound plays, the
    // multiplication sign moves to the centre, and the other signs are hidden.
    click(*t.screen, "show_answer_button");
    EXPECT_EQ(t.f.sound.sounds(), sounds{sound::tada});
    for (const char* there : {"correct_image", "play_button", "yellow_cover_2", "multiplication_sign_image"})
        EXPECT_TRUE(shown(*t.screen, there)) << there;
    for (const char* gone : {"show_answer_button", "solution_label", "plus_sign_image", "minus_sign_image",
                             "division_sign_image"})
        EXPECT_FALSE(shown(*t.screen, gone)) << gone;
    EXPECT_EQ(t.screen->sign_image[2]->pos(), QPoint(245, 165)) << "in the centre";
    EXPECT_EQ(text_of(*t.screen, "answer_square"), "15");
}

TEST(warmup_tutorial, a_sample_solved_before_count_74_is_not_asked_about_again) {
    warmup_tutorial t(-1);
    // Pressing the answer before count 74 ends the sample at once and shows "Play!!!".
    t.sample_ticks(64); // counts 0 to 63: "15" has just shown
    ASSERT_TRUE(shown(*t.screen, "puzzle_square_5"));
    ASSERT_FALSE(shown(*t.screen, "puzzle_square_6"));
    t.press("puzzle_square_5");
    EXPECT_TRUE(shown(*t.screen, "play_button"));
    t.f.sound.clear();
    // The script keeps running for 300 ticks but only brings up the last choice, which is the
    // single pop, and never puts up the question or the answer button.
    t.ticks(300);
    EXPECT_TRUE(shown(*t.screen, "puzzle_square_6")) << "the last choice still shows";
    EXPECT_EQ(t.f.sound.sounds(), sounds{sound::pop}) << "and nothing else happens";
    EXPECT_EQ(t.prompt(), "");
    EXPECT_FALSE(shown(*t.screen, "show_answer_button"));
}

TEST(warmup_tutorial, a_choice_is_a_button_the_keyboard_and_a_screen_reader_can_press) {
    // The same choice is made three ways: with Return, with Space, and through the accessibility
    // press action. Each way must end the sample just as a click does.
    for (const char* how : {"Return", "Space", "reader"}) {
        warmup_tutorial t(-1);
        t.sample_ticks(64); // "15", the answer, has just shown
        QWidget* fifteen = find(*t.screen, "puzzle_square_5");
        // The choice must take Tab focus and must present itself to accessibility as a button
        // named by its number.
        ASSERT_TRUE(fifteen->focusPolicy() & Qt::TabFocus) << how;
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(fifteen);
        EXPECT_EQ(read->role(), QAccessible::Button);
        EXPECT_EQ(read->text(QAccessible::Name), "15");
        if (std::string(how) == "reader")
            read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        else
            QTest::keyClick(fifteen, std::string(how) == "Return" ? Qt::Key_Return : Qt::Key_Space);
        EXPECT_TRUE(shown(*t.screen, "play_button")) << how << " chooses the answer as a click does";
    }
}

TEST(tutorials, played_to_the_end_read_every_control_once_to_a_screen_reader) {
    // The puzzle tutorial is shown and walked to its end, and then every control is read.
    puzzle_tutorial puzzle;
    puzzle.screen->show();
    puzzle.play_through();
    reading read;
    read_window(*puzzle.screen, read);
    EXPECT_TRUE(read.faults.empty()) << "the puzzle tutorial:" << faults_of(read);

    warmup_tutorial warmup(0); // the advanced sample: several answers found, crosses and highlights shown
    warmup.screen->show();
    // Running 160 counts passes count 154, so the answer button is there to press before the
    // warm-up is read.
    warmup.sample_ticks(160);
    click(*warmup.screen, "show_answer_button");
    reading warmup_read;
    read_window(*warmup.screen, warmup_read);
    EXPECT_TRUE(warmup_read.faults.empty()) << "the warm-up tutorial:" << faults_of(warmup_read);
}

TEST(warmup_tutorial, signs_and_given_numbers_are_not_answers) {
    // Sound is off, so this test relies on beeps being counted apart from the sound log.
    warmup_tutorial t(-1, false);
    t.sample_ticks(65);
    // Pressing a given number is not a wrong answer, so no cross may appear.
    t.press("puzzle_square_0");
    for (auto* cross : t.screen->Big_red_X)
        EXPECT_FALSE(cross->isVisibleTo(t.screen.get())) << "a given number is no wrong answer";
    for (const char* not_a_choice :
         {"plus_sign_image", "division_sign_image", "puzzle_square_0", "puzzle_square_1"}) {
        t.f.sound.clear();
        t.press(not_a_choice);
        EXPECT_TRUE(shown(*t.screen, "error_label")) << not_a_choice;
        EXPECT_EQ(t.f.sound.beeps(), 1) << "a beep even with sound off";
        t.press("puzzle_square_2");
        EXPECT_FALSE(shown(*t.screen, "error_label")) << "a choice hides the line";
        EXPECT_TRUE(shown(*t.screen, "Big_red_X_2"));
    }
    // Only wrong picks were made, so "Play!!!" must not appear.
    EXPECT_FALSE(shown(*t.screen, "play_button"));
}

TEST(warmup_tutorial, the_advanced_sample_found_by_clicks_then_ok_shows_play_and_the_banner) {
    warmup_tutorial t(0);
    t.sample_ticks(100);
    // After the first correct answer is found, the count restarts at 76. It then takes 79 ticks
    // (counts 76 to 154) before the answer button shows.
    t.press("puzzle_square_2"); // "2" at count 99: the counter goes back to 76
    EXPECT_EQ(t.prompt(), "Now Click On The Next Correct Solution.");
    EXPECT_TRUE(shown(*t.screen, "yellow_cover_0"));
    EXPECT_FALSE(shown(*t.screen, "Big_red_X_2"));
    t.ticks(78);
    EXPECT_FALSE(shown(*t.screen, "show_answer_button")) << "not at the first 154";
    t.ticks(1);
    EXPECT_TRUE(shown(*t.screen, "show_answer_button")) << "79 ticks after the click";
    EXPECT_EQ(t.prompt(), "Solution");

    // Finding the remaining answers, 8 and then 15, removes the answer button. The screen then
    // shows all three highlights together with OK and the notice.
    t.press("puzzle_square_4");
    EXPECT_FALSE(shown(*t.screen, "show_answer_button"));
    t.press("puzzle_square_5");
    for (const char* there :
         {"yellow_cover_0", "yellow_cover_1", "yellow_cover_2", "second_ok_button", "notice_label"})
        EXPECT_TRUE(shown(*t.screen, there)) << there;
    EXPECT_FALSE(shown(*t.screen, "solution_label"));
    // With every answer found, 200 more ticks must not bring back the answer button or a prompt.
    t.ticks(200);
    EXPECT_FALSE(shown(*t.screen, "show_answer_button")) << "no dead answer button once all are found";
    EXPECT_EQ(t.prompt(), "");

    t.f.sound.clear();
    // OK plays Musica and then tada, and replaces the notice and OK with "Play!!!" and the banner.
    click(*t.screen, "second_ok_button");
    EXPECT_EQ(t.f.sound.sounds(), (sounds{sound::Musica, sound::tada}));
    EXPECT_TRUE(shown(*t.screen, "play_button") && shown(*t.screen, "correct_image"));
    EXPECT_FALSE(shown(*t.screen, "notice_label") || shown(*t.screen, "second_ok_button"));
}

TEST(warmup_tutorial, the_advanced_answer_button_and_ok_reveal_one_solution_each) {
    warmup_tutorial t(0);
    // Running 155 counts, 0 to 154, reaches the answer button without any choice being pressed.
    t.sample_ticks(155);
    // The answer button reveals the first solution. Each OK after that reveals the next, swapping
    // the shown sign. One more OK brings the notice, and the final OK brings "Play!!!".
    click(*t.screen, "show_answer_button");
    EXPECT_EQ(t.prompt(), "First, using subtraction, you get 5 - 3 = 2.");
    EXPECT_EQ(text_of(*t.screen, "answer_square"), "2");
    EXPECT_TRUE(shown(*t.screen, "minus_sign_image") && shown(*t.screen, "yellow_cover_0"));
    click(*t.screen, "second_ok_button");
    EXPECT_EQ(t.prompt(), "Next, using addition, you get 5 + 3 = 8.");
    EXPECT_TRUE(shown(*t.screen, "plus_sign_image") && !shown(*t.screen, "minus_sign_image"));
    click(*t.screen, "second_ok_button");
    EXPECT_EQ(t.prompt(), "Finally, using multiplication, you get 5 x 3 = 15.");
    click(*t.screen, "second_ok_button");
    EXPECT_TRUE(shown(*t.screen, "notice_label"));
    click(*t.screen, "second_ok_button");
    EXPECT_TRUE(shown(*t.screen, "play_button"));
}

TEST(warmup_tutorial, play_and_skip_open_the_warm_up_of_the_version_shown_and_leave_the_problem_count) {
    for (const char* button : {"play_button", "skip_button"}) {
        for (const int level : {-1, 0}) {
            warmup_tutorial t(level);
            // The sample is run to its end by answer and OK clicks, and only then is the chosen
            // button pressed.
            t.sample_ticks(155);
            click(*t.screen, "show_answer_button");
            while (shown(*t.screen, "second_ok_button"))
                click(*t.screen, "second_ok_button");
            ASSERT_TRUE(shown(*t.screen, "play_button"));
            // Setting the other version's level stands for a Help item chosen meanwhile. The
            // pressed button must restore the level of the version shown.
            t.f.state.game_level = level == 0 ? -1 : 0; // the other version's Help item chosen meanwhile
            t.f.sound.clear();
            click(*t.screen, button);
            // Both buttons open the multiple-choice game, play Musica alone and unload quietly.
            // They leave problem_number at 4.
            EXPECT_EQ(t.f.screens.opened, std::vector<screen_id>{screen_id::Multiple_Choice_form});
            EXPECT_EQ(t.f.state.game_level, level);
            EXPECT_EQ(t.f.state.problem_number, 4) << "only the puzzle screens count problems";
            EXPECT_EQ(t.f.sound.sounds(), sounds{sound::Musica});
            EXPECT_TRUE(t.screen->quiet_unload);
        }
    }
}

} // namespace
} // namespace quorvel
