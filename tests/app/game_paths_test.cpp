// The game as a child plays it: the real screens, opened by id through the real navigator and the screen
// catalogue, driven through their buttons, keys and menu items, on fake time, chance, sound and questions and
// a score log in a fresh folder.

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "app/screen_catalogue.h"
#include "app/startup_form.h"
#include "foundation/number_text.h"
#include "navigation/welcome_form.h"
#include "puzzle_board/puzzle_screen_driver.h"
#include "records/name_form.h"
#include "records/score_report.h"
#include "records/show_scores_form.h"
#include "ui/look.h"

namespace quorvel {
namespace {

using namespace testing;

// The real navigator, except that ending the program is only counted.
class counting_navigator : public window_navigator {
public:
    void quit() override { ++quits; }
    int quits = 0;
};

class a_run : public ::testing::Test {
protected:
    void SetUp() override {
        screens.attach(bundle);
        add_built_screens(screens);
    }
    void TearDown() override {
        g.f.ask.while_open = nullptr;
        close_every_window();
    }

    game_window& front() {
        auto* screen = qobject_cast<game_window*>(screens.front());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    std::string front_name() { return front().objectName().toStdString(); }

    // A menu item of the screen in front, chosen as a click on it does.
    void choose(const char* item) {
        auto* action = front().findChild<QAction*>(QLatin1String(item));
        ASSERT_NE(action, nullptr) << "no menu item " << item;
        ASSERT_TRUE(action->isEnabled()) << item;
        action->trigger();
    }

    // The puzzle screen in front, driven from now on.
    puzzle_screen& puzzle() {
        auto* screen = qobject_cast<puzzle_screen*>(screens.front());
        EXPECT_NE(screen, nullptr) << front_name();
        return g.drive(screen);
    }

    // A signed-in player who has played puzzles before, on `code`'s puzzle screen.
    void play_level(int code) {
        g.f.state.game_level = code;
        g.f.state.puzzle_tutorial_seen = g.f.state.no_solution_explained = true;
        g.f.state.time_trial_seconds = code <= 4 ? 150 : 240;
        screens.open(game_screen_of(code));
        puzzle();
    }
    // A level the screen `id` plays: a warm-up for the warm-up screen, its own size for a puzzle screen.
    static int level_for(screen_id id) {
        switch (id) {
        case screen_id::threeD4:
            return 5;
        case screen_id::threeDS:
            return 9;
        case screen_id::Multiple_Choice_form:
            return -1;
        default:
            return 1;
        }
    }
    static screen_id game_screen_of(int code) {
        return code <= 4 ? screen_id::threeDM : code <= 8 ? screen_id::threeD4 : screen_id::threeDS;
    }

    std::vector<score_record> records() { return g.f.log.read_all().records; }

    // The game screens open now, in front or under another window.
    static std::vector<std::string> open_games() {
        std::vector<std::string> names;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* screen = qobject_cast<game_window*>(w);
            if (screen && screen->isVisible() && std::ranges::count(game_screens, screen->id()))
                names.push_back(screen->objectName().toStdString());
        }
        return names;
    }
    void expect_the_game_in_the_mode_shown(int start_level, const std::vector<const char*>& items,
                                           bool time_trial);

    puzzle_game g;
    counting_navigator screens;
    services bundle{g.f.state, g.f.time, g.f.random, g.f.sound, g.f.ask, screens, g.f.log};
};

TEST_F(a_run, a_new_player_picks_five_numbers_level_2_after_the_tutorial) {
    screens.open(screen_id::startup_form);
    QTest::keyClick(&front(), Qt::Key_Space);
    ASSERT_EQ(front_name(), "name_form");
    auto& sign_in = static_cast<name_form&>(front());
    QTest::keyClicks(sign_in.player_name_textbox, "Mia");
    click(sign_in, "ok_button");
    ASSERT_EQ(front_name(), "welcome_form");
    EXPECT_EQ(text_of(front(), "welcome_label"), "Welcome, Mia!!!");

    click(front(), "main_game_command");
    ASSERT_EQ(front_name(), "instructions_form");
    click(front(), "skip_button");
    ASSERT_EQ(front_name(), "threeDM");
    EXPECT_EQ(puzzle().choice().game_level, 1);
    EXPECT_TRUE(g.f.state.puzzle_tutorial_seen);

    choose("five_number_level_menu_1");
    ASSERT_EQ(front_name(), "threeDS");
    puzzle_screen& five = puzzle();
    EXPECT_EQ(five.choice().game_level, 10);
    EXPECT_EQ(g.text("game_level_label"), "Level  2");
    g.play_problem();
    EXPECT_EQ(g.board().numbers().size(), 5u);
    EXPECT_TRUE(g.shown("correct_image"));

    choose("three_number_level_menu_2");
    EXPECT_EQ(front_name(), "no_solution_form")
        << "the tutorial does not come back; the no-solution explanation comes once";
}

// The mode the menus show is the mode the game plays, captions and logs, however the menus got there: the
// five-number screen's mode items change only the time-trial flag, the others all four mode fields. Starting
// on `start_level`, the `items` are chosen; the last opens three-number level 1, which is played to its end.
void a_run::expect_the_game_in_the_mode_shown(int start_level, const std::vector<const char*>& items,
                                              bool time_trial) {
    play_level(start_level);
    for (const char* item : items)
        choose(item);
    ASSERT_EQ(front_name(), "threeDM");
    puzzle_screen& three = puzzle();
    EXPECT_EQ(three.choice().time_trial(), time_trial);
    EXPECT_EQ(three.menu_bar->item("Time_Trial_menu")->isChecked(), time_trial);
    EXPECT_EQ(three.menu_bar->item("Ten_Problem_Game_menu")->isChecked(), !time_trial);

    // Problems of 60 s end a 150 s time trial on the third; problems of 1 s end a ten-problem game on the
    // tenth.
    const int problems = time_trial ? 3 : 10;
    for (int p = 1; p <= problems; ++p) {
        SCOPED_TRACE("problem " + std::to_string(p));
        ASSERT_NE(g.text("start_label"), "show scores");
        g.start();
        if (time_trial) {
            g.wait(1);
            EXPECT_EQ(g.text("Problem_number_label").rfind("Time Left", 0), 0u)
                << g.text("Problem_number_label");
            g.wait(59);
        } else {
            EXPECT_EQ(g.text("Problem_number_label"), "Problem " + signed_text(p) + " of 10");
            g.wait(1);
        }
        g.finish();
    }
    EXPECT_EQ(g.text("start_label"), "show scores");
    const auto logged = records();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].game_level, 1);
    EXPECT_EQ(logged[0].time_trial, time_trial);

    g.click("start_image");
    ASSERT_EQ(front_name(), "show_scores_form");
    EXPECT_EQ(text_of(front(), "rank_name_label_0"), look::text(ladder_caption(0, time_trial)).toStdString())
        << "the ladder of the mode the game was logged with";
}

TEST_F(a_run, a_time_trial_chosen_on_the_five_number_screen_is_played_on_three_numbers) {
    expect_the_game_in_the_mode_shown(9, {"Time_Trial_menu", "three_number_level_menu_0"}, true);
}

TEST_F(a_run, ten_problems_chosen_on_the_five_number_screen_after_a_time_trial_on_three_are_played_so) {
    expect_the_game_in_the_mode_shown(
        1,
        {"Time_Trial_menu", "five_number_level_menu_0", "Ten_Problem_Game_menu", "three_number_level_menu_0"},
        false);
}

// A tutorial opened from a game's Help menu leads back to that game, which runs on as it was: a second game
// beside it would run its timers unseen.
TEST_F(a_run, a_tutorial_over_a_running_game_leads_back_to_it) {
    for (const char* item : {"puzzle_game_instructions_menu", "multiple_choice_instructions_menu_0",
                             "multiple_choice_instructions_menu_1"}) {
        SCOPED_TRACE(item);
        TearDown();
        play_level(6);
        puzzle_screen& four = puzzle();
        g.start();
        choose(item);
        click(front(), "skip_button");
        EXPECT_EQ(screens.front(), &four);
        EXPECT_EQ(open_games(), std::vector<std::string>{"threeD4"});
        EXPECT_TRUE(four.score().problem_running);
        EXPECT_EQ(four.choice().game_level, 6);
        choose("Ten_Problem_Game_menu"); // a new game from the screen's own menu
        EXPECT_EQ(puzzle().choice().game_level, 6) << "not the tutorial's level";
    }
}

// A warm-up tutorial over a game leaves a warm-up level in the state; the explanation opened next from the
// same game's Help menu must still lead somewhere.
TEST_F(a_run, play_on_the_no_solution_explanation_from_a_games_help_always_leads_on) {
    play_level(1);
    choose("four_number_level_menu_2");
    ASSERT_EQ(front_name(), "threeD4");
    puzzle();
    g.start();
    choose("multiple_choice_instructions_menu_0");
    click(front(), "skip_button");
    ASSERT_EQ(front_name(), "threeD4");
    choose("no_solution_menu");
    ASSERT_EQ(front_name(), "no_solution_form");
    QWidget* explanation = screens.front();
    click(front(), "play_button");
    EXPECT_FALSE(explanation->isVisible());
    EXPECT_EQ(open_games(), std::vector<std::string>{"threeD4"});
}

TEST_F(a_run, a_no_solution_level_first_chosen_on_the_score_report_is_played_after_its_explanation) {
    g.f.state.player_name = g.f.state.player_first_name = "Ann";
    g.f.state.puzzle_tutorial_seen = true;
    g.f.state.game_level = 1;
    g.f.state.last_game_score = 500;
    screens.open(screen_id::show_scores_form);
    choose("three_number_level_menu_2");
    ASSERT_EQ(front_name(), "no_solution_form");
    click(front(), "play_button");
    ASSERT_EQ(front_name(), "threeDM");
    puzzle();
    g.start();
    EXPECT_EQ(g.screen->choice().game_level, 3);
    EXPECT_EQ(g.text("game_level_label"), "Level  3");
}

// Combat offers no hint; the player's own delay is back for the next game and in its record.
TEST_F(a_run, the_players_hint_delay_comes_back_after_a_combat_game) {
    g.f.state.hint_delay_seconds = 20;
    play_level(2);
    choose("combat_menu");
    ASSERT_EQ(front_name(), "threeDM");
    puzzle_screen& combat = puzzle();
    EXPECT_TRUE(combat.menu_bar->item("second_menu_12")->isChecked()) << "No Hint";
    for (int problem = 1; problem <= 5; ++problem) {
        g.start();
        QTest::keyClick(g.screen, 'p');
        g.wait(1);
        g.solve();
    }
    ASSERT_TRUE(g.shown("GAME_OVER"));

    choose("Ten_Problem_Game_menu");
    puzzle_screen& ten = puzzle();
    EXPECT_TRUE(ten.menu_bar->item("second_menu_3")->isChecked()) << "20 seconds";
    for (int problem = 1; problem <= 10; ++problem)
        g.play_problem();
    const auto logged = records();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].hint_delay_seconds, 20);
}

// Each kind of window, closed by its frame while the program has not closed it itself.
TEST_F(a_run, closing_a_window_asks_the_quit_question_closes_it_quietly_or_is_refused) {
    enum class kind { asks, closes, stays };
    struct row {
        screen_id id;
        kind what;
    };
    for (auto [id, what] :
         {row{screen_id::startup_form, kind::asks}, row{screen_id::name_form, kind::asks},
          row{screen_id::welcome_form, kind::asks}, row{screen_id::threeDM, kind::asks},
          row{screen_id::threeD4, kind::asks}, row{screen_id::threeDS, kind::asks},
          row{screen_id::show_scores_form, kind::asks}, row{screen_id::no_solution_form, kind::asks},
          row{screen_id::basic_warmup_selection_form, kind::asks},
          row{screen_id::Multiple_Choice_form, kind::asks}, row{screen_id::instructions_form, kind::asks},
          row{screen_id::multple_choice_instructions_form, kind::asks},
          row{screen_id::grand_overview_form, kind::closes}, row{screen_id::overview_form, kind::closes},
          row{screen_id::scoring_form, kind::closes}, row{screen_id::why_play_form, kind::closes},
          row{screen_id::suggestions_form, kind::closes},
          row{screen_id::combat_instructions_form, kind::closes},
          row{screen_id::keyboard_help_form, kind::closes},
          row{screen_id::Good_bye_form, kind::stays}}) {
        SCOPED_TRACE(std::string(name_of(id)));
        TearDown();
        g.f.state.game_level = level_for(id);
        screens.open(id);
        game_window& window = front();
        ASSERT_EQ(window.id(), id);
        g.f.ask.shown.clear();
        g.f.ask.answers = {false, true};
        const int quits = screens.quits;
        switch (what) {
        case kind::asks:
            EXPECT_FALSE(window.close()) << "No keeps it";
            EXPECT_TRUE(window.isVisible());
            EXPECT_TRUE(window.close()) << "Yes lets it go";
            ASSERT_EQ(g.f.ask.shown.size(), 2u);
            EXPECT_EQ(g.f.ask.shown[0].text, "Are You Sure You Want To Quit?");
            EXPECT_EQ(front_name(), "Good_bye_form");
            break;
        case kind::closes:
            EXPECT_TRUE(window.close());
            EXPECT_TRUE(g.f.ask.shown.empty());
            break;
        case kind::stays:
            EXPECT_FALSE(window.close());
            EXPECT_TRUE(g.f.ask.shown.empty());
            break;
        }
        EXPECT_EQ(screens.quits, quits) << "no window's frame ends the program";
    }
}

// A question box runs its own event loop, in which the windows' timers would go on ticking.
TEST_F(a_run, every_timer_holds_still_while_a_question_is_open) {
    for (const screen_id id :
         {screen_id::startup_form, screen_id::threeDM, screen_id::threeD4, screen_id::threeDS,
          screen_id::show_scores_form, screen_id::Multiple_Choice_form, screen_id::instructions_form,
          screen_id::multple_choice_instructions_form}) {
        SCOPED_TRACE(std::string(name_of(id)));
        TearDown();
        g.f.state.game_level = level_for(id);
        screens.open(id);
        game_window& window = front();
        const auto timers = window.findChildren<QTimer*>();
        ASSERT_FALSE(timers.empty());
        int ticks = 0;
        for (QTimer* timer : timers) {
            QObject::connect(timer, &QTimer::timeout, &window, [&ticks] { ++ticks; });
            timer->start();
        }
        const auto tick_every_timer = [&] {
            for (QTimer* timer : timers) {
                QTimerEvent tick(timer->timerId());
                QCoreApplication::sendEvent(timer, &tick);
            }
        };
        g.f.ask.while_open = tick_every_timer;
        g.f.ask.answers = {false};
        EXPECT_FALSE(window.close());
        EXPECT_EQ(ticks, 0) << "no tick acts behind the quit question";
        g.f.ask.while_open = nullptr;
        tick_every_timer();
        EXPECT_EQ(ticks, static_cast<int>(timers.size())) << "after the answer they tick again";
    }
}

TEST_F(a_run, the_title_does_not_hand_over_behind_the_quit_question) {
    screens.open(screen_id::startup_form);
    auto& title = static_cast<startup_form&>(front());
    title.Timer1->stop();
    for (int t = 0; t < 72; ++t)
        title.on_timer1();
    g.f.ask.while_open = [&] {
        QTimerEvent tick(title.Timer1->timerId());
        QCoreApplication::sendEvent(title.Timer1, &tick); // the tick that would hand over
    };
    title.Timer1->start();
    g.f.ask.answers = {false};
    EXPECT_FALSE(title.close());
    EXPECT_EQ(title.title_tick, 72);
    EXPECT_EQ(front_name(), "startup_form") << "No leaves the title as it was, still animating";
    EXPECT_TRUE(title.Timer1->isActive());
    g.f.ask.while_open = nullptr;
    title.on_timer1();
    EXPECT_EQ(front_name(), "name_form");
}

} // namespace
} // namespace quorvel
