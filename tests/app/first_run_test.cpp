// A new player's first run through the real screens and the real navigator: the tutorials come once, and
// afterwards every way into a game opens the game chosen.
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>

#include "app/screen_catalogue.h"
#include "app/startup.h"
#include "navigation/instructions_form.h"
#include "navigation/multple_choice_instructions_form.h"
#include "puzzle_board/puzzle_screen_driver.h"
#include "records/name_form.h"
#include "records/show_scores_form.h"

namespace quorvel {
namespace {

using namespace testing;

// Each test gets its own fixture: the catalogue's real screens sit in a real navigator, which
// works on the puzzle_game's fake services and score log.
class first_run : public ::testing::Test {
protected:
    void SetUp() override {
        // The state is set back to its defaults before the navigator is given the bundle, which
        // refers to this state.
        g.f.state = shared_state{};
        screens.attach(bundle);
        add_built_screens(screens);
        // While the warm-up screen is not built, a plain window of its name shows that the way reached it.
        if (!screens.has_screen(screen_id::Multiple_Choice_form))
            screens.add(screen_id::Multiple_Choice_form, [](services& s) -> QWidget* {
                return new game_window(s, screen_id::Multiple_Choice_form, QSize(632, 444));
            });
    }
    void TearDown() override { close_every_window(); }

    // An empty name when no window is in front, so comparisons fail with a readable message.
    std::string front() const { return screens.front() ? screens.front()->objectName().toStdString() : ""; }
    template <typename screen> screen& front_as() {
        auto* s = qobject_cast<screen*>(screens.front());
        // EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions
        // returning void.
        EXPECT_NE(s, nullptr) << "in front: " << front();
        return *s;
    }
    void press(const char* button) { click(*screens.front(), button); }
    void choose(const char* menu_item) {
        QAction* item =
            screens.front()->findChild<QMenuBar*>()->findChild<QAction*>(QLatin1String(menu_item));
        // A fatal assertion in this helper returns from the helper only, so the calling test runs
        // on, with the failure recorded.
        ASSERT_NE(item, nullptr) << menu_item;
        // Checked first, so that an item a player could not click fails the test instead of being
        // triggered from code.
        ASSERT_TRUE(item->isEnabled()) << menu_item;
        item->trigger();
    }
    // The puzzle screen in front, driven by the test's clock.
    puzzle_screen& game_in_front() { return g.drive(&front_as<puzzle_screen>()); }
    // The label puts two spaces after "Level", as the tests' expected texts show.
    std::string level_shown() { return text_of(*screens.front(), "game_level_label"); }
    // Ann, who has seen the puzzle tutorial and the no-solution explanation, one problem into a
    // three-number level 3 game, with the second under way.
    puzzle_screen& ann_on_her_second_level_3_problem() {
        g.f.state.player_name = "Ann Lee";
        g.f.state.player_first_name = "Ann";
        g.f.state.puzzle_tutorial_seen = g.f.state.no_solution_explained = true;
        g.f.state.game_level = 3;
        g.f.state.time_trial_seconds = 150;
        screens.open(screen_id::threeDM);
        puzzle_screen& game = game_in_front();
        // One problem is played through and the next is started, so the state's problem_number is
        // 2 and a problem is under way.
        g.play_problem();
        g.start();
        return game;
    }

    void sign_in_new(const char* name) {
        // start_up runs before the name form, as at a program start, on the same log the later
        // runs read.
        start_up(g.f.state, g.f.log);
        screens.open(screen_id::name_form);
        QTest::keyClicks(front_as<name_form>().player_name_textbox, QString::fromUtf8(name));
        press("ok_button");
    }
    // A later run: a fresh shared state, the same score log.
    void sign_in_again(const char* name) {
        close_every_window();
        // A fresh state stands for a new program run; only the score log carries over from the
        // earlier run.
        g.f.state = shared_state{};
        start_up(g.f.state, g.f.log);
        screens.open(screen_id::name_form);
        auto& list = *front_as<name_form>().player_name_list;
        // Exactly one exact match is required, so a name listed twice fails here.
        const auto found = list.findItems(QString::fromUtf8(name), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // The double-click signal is emitted directly on the found item instead of simulating
        // mouse clicks.
        Q_EMIT list.itemDoubleClicked(found[0]);
    }
    // Plays the puzzle tutorial to its end and presses "Play!!!".
    void watch_the_puzzle_tutorial() {
        auto& t = front_as<instructions_form>();
        // With Timer2 stopped, the tutorial moves only when the test calls on_timer2.
        t.Timer2->stop();
        for (QPushButton* b : {t.continue_button, t.first_step_button, t.second_step_button, t.play_button}) {
            // Each button is ticked toward for at most 200 ticks; if it is still hidden after
            // that, the click lands on a hidden button and the later front() check fails.
            for (int i = 0; i < 200 && b->isHidden(); ++i)
                t.on_timer2();
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }

    // Members are built in declaration order, so the fakes inside g and the navigator exist before
    // bundle binds references to them.
    puzzle_game g;
    window_navigator screens;
    services bundle{g.f.state, g.f.time, g.f.random, g.f.sound, g.f.ask, screens, g.f.log};
};

TEST_F(first_run, the_puzzle_tutorial_comes_once_then_every_puzzle_game_opens_as_chosen) {
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "Skip" : "Play!!!");
        close_every_window();
        // A different name on each pass, so each pass signs in a new player.
        sign_in_new(skip ? "Ann Lee" : "Bo Park");
        ASSERT_EQ(front(), "welcome_form");
        press("main_game_command");
        ASSERT_EQ(front(), "instructions_form");
        if (skip)
            press("skip_button");
        else
            watch_the_puzzle_tutorial();
        ASSERT_EQ(front(), "threeDM");
        EXPECT_EQ(level_shown(), "Level  1");

        // Menu suffixes count from 0: item 0 opens level 1 and item 1 opens level 2, as the level
        // checks that follow show.
        choose("four_number_level_menu_0");
        ASSERT_EQ(front(), "threeD4") << "no tutorial the second time";
        EXPECT_EQ(level_shown(), "Level  1");
        choose("five_number_game_level_1");
        ASSERT_EQ(front(), "threeDS");
        EXPECT_EQ(level_shown(), "Level  2");
    }
}

TEST_F(first_run, after_a_game_a_returning_player_goes_to_the_games_chosen_without_the_tutorial) {
    sign_in_new("Ann Lee");
    press("main_game_command");
    press("skip_button");
    choose("Time_Trial_menu"); // a short game, so the run leaves a record
    game_in_front();
    g.play_problem(151);
    // One record in the log proves the time trial ended and was written before the next run.
    ASSERT_EQ(g.f.log.read_all().records.size(), 1u);

    sign_in_again("Ann Lee");
    // The returning player skips the welcome screen and the tutorial and goes straight to the
    // three-number screen.
    ASSERT_EQ(front(), "threeDM") << "straight back to the last game";
    EXPECT_TRUE(g.f.state.puzzle_tutorial_seen);
    // Item 1 of the four-number menu gives Level 2.
    choose("four_number_level_menu_1");
    ASSERT_EQ(front(), "threeD4");
    EXPECT_EQ(level_shown(), "Level  2");
}

TEST_F(first_run, a_first_puzzle_choice_from_a_menu_goes_through_the_tutorial_to_three_number_level_1) {
    sign_in_new("Ann Lee");
    g.f.state.game_level = -1; // as after a warm-up game and its report
    screens.open(screen_id::show_scores_form);
    // The first puzzle choice from the report goes through the tutorial and lands on three-number
    // level 1, not the five-number level chosen; the same item chosen again then opens five-number
    // level 3.
    choose("five_number_level_menu_2");
    ASSERT_EQ(front(), "instructions_form");
    press("skip_button");
    ASSERT_EQ(front(), "threeDM");
    EXPECT_EQ(level_shown(), "Level  1");
    choose("five_number_level_menu_2");
    ASSERT_EQ(front(), "threeDS");
    EXPECT_EQ(level_shown(), "Level  3");
}

TEST_F(first_run, each_warm_up_tutorial_comes_once) {
    sign_in_new("Ann Lee");
    press("intermediate_button");
    ASSERT_EQ(front(), "multple_choice_instructions_form");
    EXPECT_EQ(text_of(*screens.front(), "instructions_label"),
              "Intermediate Multiple Choice Warm-up Game Instructions ");
    press("skip_button");
    ASSERT_EQ(front(), "Multiple_Choice_form");
    // The intermediate warm-up leaves level -1 in the state and the advanced one, checked below,
    // leaves 0.
    EXPECT_EQ(g.f.state.game_level, -1);

    close_every_window(); // the warm-up ends before the welcome screen comes back
    screens.open(screen_id::welcome_form);
    press("intermediate_button");
    ASSERT_EQ(front(), "Multiple_Choice_form") << "the intermediate tutorial was seen";
    close_every_window(); // the warm-up ends before the welcome screen comes back
    screens.open(screen_id::welcome_form);
    press("advanced_button");
    ASSERT_EQ(front(), "multple_choice_instructions_form");
    EXPECT_EQ(text_of(*screens.front(), "instructions_label"),
              "Advanced Multiple Choice Warm-up Game Instructions");
    press("skip_button");
    ASSERT_EQ(front(), "Multiple_Choice_form");
    EXPECT_EQ(g.f.state.game_level, 0);
}

TEST_F(first_run, a_tutorial_from_the_help_menu_opens_over_the_game_and_leaves_its_game_alone) {
    puzzle_screen& game = ann_on_her_second_level_3_problem();
    // The problem label is kept so it can be compared once the tutorial has been skipped.
    const std::string problem = text_of(game, "Problem_number_label");

    choose("puzzle_game_instructions_menu");
    ASSERT_EQ(front(), "instructions_form");
    EXPECT_TRUE(game.isVisible()) << "the game stays open below";
    press("skip_button");
    ASSERT_EQ(screens.front(), &game) << "brought to the front, not opened again";
    EXPECT_EQ(level_shown(), "Level  3");
    EXPECT_EQ(text_of(game, "Problem_number_label"), problem);
    EXPECT_EQ(g.f.state.problem_number, 2);
    EXPECT_EQ(g.f.state.game_level, 3) << "the next game here is of the game's own level";

    choose("multiple_choice_instructions_menu_0");
    ASSERT_EQ(front(), "multple_choice_instructions_form");
    QWidget* tutorial = screens.front();
    // Opening the game screen again brings the running game forward, so the next choice comes from
    // its menu bar while the intermediate tutorial stays open.
    screens.open(screen_id::threeDM);
    choose("multiple_choice_instructions_menu_1"); // the advanced one, while the intermediate one stands open
    EXPECT_EQ(screens.front(), tutorial) << "the open tutorial comes to the front";
    press("skip_button");
    ASSERT_EQ(screens.front(), &game) << "one game at a time: back to the one running";
    EXPECT_FALSE(screens.is_open(screen_id::Multiple_Choice_form));
    EXPECT_EQ(g.f.state.game_level, 3) << "no warm-up level for the puzzle screen's menus";
    EXPECT_EQ(g.f.state.problem_number, 2) << "the game below keeps its problem count";
    EXPECT_EQ(text_of(game, "Problem_number_label"), problem);
}

TEST_F(first_run, a_game_played_under_a_tutorial_is_logged_and_reported_as_it_was_chosen) {
    puzzle_screen& game = ann_on_her_second_level_3_problem();

    choose("puzzle_game_instructions_menu");
    press("skip_button");
    ASSERT_EQ(screens.front(), &game);
    g.f.state.game_level = 1; // a screen opened over the game may change the shared choice
    // Finishing problem 2 and playing problems 3 to 10 completes the ten-problem game, which
    // writes exactly one record.
    g.finish();
    for (int problem = 3; problem <= 10; ++problem)
        g.play_problem();

    const auto records = g.f.log.read_all().records;
    ASSERT_EQ(records.size(), 1u);
    // The record keeps the level the game was started with, not the 1 set into the shared state
    // above.
    EXPECT_EQ(records[0].game_level, 3) << "logged as the level played";
    EXPECT_FALSE(records[0].time_trial);
    // After the last problem, clicking the start image opens the score report.
    g.click("start_image");
    ASSERT_EQ(front(), "show_scores_form");
    EXPECT_EQ(g.f.state.game_level, 3) << "the report is about the game just played";
}

} // namespace
} // namespace quorvel
