/*
 * Checks game_menu_bar, the menu bar shared by the game screens, where each menu_host has its own
 * captions, item names and set of menus. host_with_bar builds a game_window for the host's screen,
 * creates the bar on it and installs it above a body. Tests trigger QActions by object name, then
 * check the fake services: shared state, screens opened, quits, sounds and dialogs. Game mode
 * items change the mode flags and restart the screen, settings apply without a restart, and level
 * and warm-up items may route through tutorial screens first. Items whose screens are missing are
 * disabled, and apply sets check marks and locks.
 */
#include "navigation/game_menu_bar.h"

#include <QMenu>
#include <QSet>

#include "support/screen_test.h"

namespace quorvel {
namespace {

using namespace testing;

// Maps each host to the screen it belongs to. The value after the switch is reached only for a
// host outside the listed ones.
screen_id screen_of(menu_host host) {
    switch (host) {
    case menu_host::threeDM:
        return screen_id::threeDM;
    case menu_host::threeD4:
        return screen_id::threeD4;
    case menu_host::threeDS:
        return screen_id::threeDS;
    case menu_host::Multiple_Choice_form:
        return screen_id::Multiple_Choice_form;
    case menu_host::show_scores_form:
        return screen_id::show_scores_form;
    }
    return screen_id::welcome_form;
}

// A bare screen carrying the bar, as a game screen would.
struct host_with_bar {
    // The bar is installed with the same 632×425 size as the screen. install returns the body
    // widget placed below the bar.
    explicit host_with_bar(fake_services& f, menu_host which, game_menu_bar::options built = {})
        : screen(f.bundle, screen_of(which), QSize(632, 425)),
          bar(new game_menu_bar(screen, which, f.bundle, built)) {
        body = bar->install(QSize(632, 425));
    }
    // An unknown name records a failure and returns a shared placeholder action, so the test goes
    // on without dereferencing null.
    QAction& item(const char* name) {
        QAction* a = bar->item(name);
        EXPECT_NE(a, nullptr) << "no menu item " << name;
        static QAction missing;
        return a ? *a : missing;
    }
    game_window screen;
    game_menu_bar* bar;
    QWidget* body;
};

// Captions differ by screen even for the same item, for example "Warmup" on threeDM and "Warm-up"
// on threeD4. Item names differ in case too: Time_Trial_menu against time_trial_menu. The trailing
// space in one threeD4 caption is part of the expected text.
TEST(game_menu_bar, captions_follow_each_screen) {
    struct row {
        menu_host host;
        const char* name;
        const char* caption;
    };
    for (auto [host, name, caption] : {
             row{menu_host::threeDM, "intermediate_menu", "Intermediate Warmup Game"},
             row{menu_host::threeDM, "advanced_menu", "Advanced Warmup Game"},
             row{menu_host::threeDM, "Time_Trial_menu", "Time Trial Game"},
             row{menu_host::threeDM, "Suggestions_menu", "Game Tips"},
             row{menu_host::threeDM, "combat_menu", "Combat !  Two Player Game"},
             row{menu_host::threeDM, "three_number_level_menu_2", "Level 3"},
             row{menu_host::threeDM, "second_menu_5", "30 seconds"},
             row{menu_host::threeDM, "second_menu_12", "No Hint"},
             row{menu_host::threeD4, "intermediate_menu", "Intermediate Warm-up Game"},
             row{menu_host::threeD4, "time_trial_menu", "Time Trial Game"},
             row{menu_host::threeD4, "Suggestions_menu", "Puzzle Game Tips and Strategies"},
             row{menu_host::threeD4, "multiple_choice_instructions_menu_1",
                 "Advanced Multiple Choice Warm-up Game "},
             row{menu_host::threeD4, "four_number_game_level_1", "Level 2"},
             row{menu_host::threeDS, "Time_Trial_menu", "Time Trial"},
             row{menu_host::threeDS, "Suggestions_menu", "Game Tips and Strategies"},
             row{menu_host::threeDS, "multiple_choice_instructions_1",
                 "Advanced Multiple Choice Warm-up Game"},
             row{menu_host::threeDS, "puzzle_game_instructions", "Puzzle Game"},
             row{menu_host::threeDS, "puzzle_game_overview", "Puzzle Game Overview"},
             row{menu_host::Multiple_Choice_form, "basic_warmup_menu_1", "Subtraction Only"},
             row{menu_host::Multiple_Choice_form, "Time_Trial_Menu", "Time Trial Game"},
             row{menu_host::Multiple_Choice_form, "Ten_Problem_Game_Menu", "Ten Problem Game"},
             row{menu_host::Multiple_Choice_form, "suggestions_menu", "Puzzle Game Tips and Strategies"},
             row{menu_host::Multiple_Choice_form, "five_puzzle_level_menu_0", "Level 1"},
             row{menu_host::Multiple_Choice_form, "exit_menu", "Exit"},
             row{menu_host::show_scores_form, "warmup_game_instructions_0",
                 "Intermediate Multiple Choice Warm-up Game"},
             row{menu_host::show_scores_form, "about_menu", "About Quorvel"},
         }) {
        fake_services f;
        host_with_bar h(f, host);
        EXPECT_EQ(h.item(name).text().toStdString(), caption) << name;
    }
}

// Only threeDM and threeD4 carry combat and its help and the no-solution help. show_scores_form
// has neither Options nor Settings.
TEST(game_menu_bar, menus_that_exist_on_each_screen) {
    struct row {
        menu_host host;
        bool options, settings, combat, combat_help, no_solution_help;
    };
    for (auto r : {row{menu_host::threeDM, true, true, true, true, true},
                   row{menu_host::threeD4, true, true, true, true, true},
                   row{menu_host::threeDS, true, true, false, false, false},
                   row{menu_host::Multiple_Choice_form, true, true, false, false, false},
                   row{menu_host::show_scores_form, false, false, false, false, false}}) {
        fake_services f;
        host_with_bar h(f, r.host);
        const int host = static_cast<int>(r.host);
        EXPECT_EQ(h.bar->item("Options_menu") != nullptr, r.options) << host;
        EXPECT_EQ(h.bar->item("settings_menu") != nullptr, r.settings) << host;
        EXPECT_EQ(h.bar->item("combat_menu") != nullptr, r.combat) << host;
        EXPECT_EQ(h.bar->item("combat_instructions_menu") != nullptr, r.combat_help) << host;
        EXPECT_EQ(h.bar->item("no_solution_menu") != nullptr, r.no_solution_help) << host;
    }
}

// The state starts with combat on and game_mode 3. A mode item sets its flag and game_mode (1
// ten-problem, 2 time trial, 3 combat), checks itself and reopens the host's screen once,
// unloading it quietly.
TEST(game_menu_bar, options_set_the_mode_fields_and_restart_the_screen) {
    struct row {
        menu_host host;
        const char* item;
        bool ten, trial, combat;
        int game_mode;
    };
    for (auto r : {row{menu_host::threeDM, "Ten_Problem_Game_menu", true, false, false, 1},
                   row{menu_host::threeDM, "Time_Trial_menu", false, true, false, 2},
                   row{menu_host::threeD4, "combat_menu", false, false, true, 3},
                   row{menu_host::threeD4, "time_trial_menu", false, true, false, 2},
                   // no combat here: the other fields stay as the three-number screen left them
                   row{menu_host::threeDS, "Time_Trial_menu", false, true, true, 3},
                   row{menu_host::Multiple_Choice_form, "Ten_Problem_Game_Menu", false, false, true, 3}}) {
        fake_services f;
        f.state.ten_problem_mode = false;
        f.state.combat_mode = true;
        f.state.game_mode = 3;
        // combat_built is set so the combat item exists and is enabled on the hosts that have it.
        host_with_bar h(f, r.host, {.combat_built = true});
        h.item(r.item).trigger();
        EXPECT_EQ(f.state.ten_problem_mode, r.ten) << r.item;
        EXPECT_EQ(f.state.time_trial_mode, r.trial) << r.item;
        EXPECT_EQ(f.state.combat_mode, r.combat) << r.item;
        EXPECT_EQ(f.state.game_mode, r.game_mode) << r.item;
        EXPECT_TRUE(h.item(r.item).isChecked());
        EXPECT_EQ(f.screens.opened, std::vector<screen_id>{screen_of(r.host)}) << "restarted";
        EXPECT_TRUE(h.screen.quiet_unload);
    }
}

// A bar built with combat_built false disables the combat item and its help together. The default
// options leave both enabled on the two combat screens.
TEST(game_menu_bar, combat_help_goes_with_the_combat_item) {
    for (const bool built : {false, true}) {
        fake_services f;
        host_with_bar h(f, menu_host::threeD4, {.combat_built = built});
        EXPECT_EQ(h.item("combat_menu").isEnabled(), built);
        EXPECT_EQ(h.item("combat_instructions_menu").isEnabled(), built)
            << "its help sends the player to the Combat item";
    }
    for (const menu_host host : {menu_host::threeDM, menu_host::threeD4}) {
        fake_services f;
        host_with_bar h(f, host);
        EXPECT_TRUE(h.item("combat_menu").isEnabled());
        EXPECT_TRUE(h.item("combat_instructions_menu").isEnabled());
    }
}

// Hint delay items map 5 to 30 seconds, 12 to 1000 and 0 to 5 seconds. Exactly one stays checked,
// yet the items belong to no QActionGroup, so the bar keeps the marks itself. Sound item 1 turns
// sound off and item 0 turns it on.
TEST(game_menu_bar, settings_take_effect_at_once_with_check_marks) {
    fake_services f;
    host_with_bar h(f, menu_host::threeDM);
    h.item("second_menu_5").trigger();
    EXPECT_EQ(f.state.hint_delay_seconds, 30);
    h.item("second_menu_12").trigger();
    EXPECT_EQ(f.state.hint_delay_seconds, 1000);
    h.item("second_menu_0").trigger();
    EXPECT_EQ(f.state.hint_delay_seconds, 5);
    for (int i = 0; i < hint_delay_items; ++i) {
        const std::string name = "second_menu_" + std::to_string(i);
        EXPECT_EQ(h.item(name.c_str()).isChecked(), i == 0) << name;
        EXPECT_EQ(h.item(name.c_str()).actionGroup(), nullptr) << "check marks, not radio bullets";
    }
    h.item("sound_control_menu_1").trigger();
    EXPECT_FALSE(f.state.sound_on);
    EXPECT_TRUE(h.item("sound_control_menu_1").isChecked());
    EXPECT_FALSE(h.item("sound_control_menu_0").isChecked());
    h.item("sound_control_menu_0").trigger();
    EXPECT_TRUE(f.state.sound_on);
    EXPECT_FALSE(h.item("sound_control_menu_1").isChecked());
    EXPECT_TRUE(f.screens.opened.empty()) << "settings do not restart the game";
}

// With the tutorial unseen, a level item opens instructions_form first. With the tutorial seen but
// the rule not explained, three-number level 3 opens no_solution_form, while level 1 goes straight
// to threeDM. Each item also sets game_level and the time-trial seconds shown in its row.
TEST(game_menu_bar, level_items_route_through_tutorial_and_explanation) {
    struct row {
        bool tutorial_seen, explained;
        const char* item;
        screen_id opens;
        int level, trial_seconds;
    };
    for (auto r : {row{true, true, "four_number_level_menu_1", screen_id::threeD4, 6, 240},
                   row{false, false, "five_number_level_menu_2", screen_id::instructions_form, 11, 0},
                   row{true, false, "three_number_level_menu_2", screen_id::no_solution_form, 3, 150},
                   row{true, false, "three_number_level_menu_0", screen_id::threeDM, 1, 150}}) {
        fake_services f;
        f.state.puzzle_tutorial_seen = r.tutorial_seen;
        f.state.no_solution_explained = r.explained;
        host_with_bar h(f, menu_host::threeDM);
        h.item(r.item).trigger();
        EXPECT_EQ(f.screens.opened, std::vector<screen_id>{r.opens}) << r.item;
        EXPECT_EQ(f.state.game_level, r.level);
        EXPECT_EQ(f.state.time_trial_seconds, r.trial_seconds) << r.item;
        EXPECT_FALSE(f.state.no_level_menu_yet);
        EXPECT_TRUE(h.screen.quiet_unload);
    }
}

// One set of fake services serves all three blocks, so opened screens accumulate and .back()
// checks the latest. Sounds are cleared before the third block.
TEST(game_menu_bar, warm_up_items) {
    fake_services f;
    f.state.intermediate_warmup_played = true;
    {
        host_with_bar h(f, menu_host::threeD4);
        h.item("advanced_menu").trigger();
        EXPECT_EQ(f.screens.opened.back(), screen_id::multple_choice_instructions_form);
        EXPECT_TRUE(f.state.advanced_warmup_played);
        EXPECT_TRUE(f.sound.sounds().empty()) << "the four-number screen's advanced item is silent";
    }
    {
        host_with_bar h(f, menu_host::threeDM);
        h.item("intermediate_menu").trigger();
        EXPECT_EQ(f.screens.opened.back(), screen_id::Multiple_Choice_form);
        EXPECT_EQ(f.state.game_level, -1);
        EXPECT_EQ(f.sound.sounds(), std::vector<sound>{sound::Musica});
    }
    {
        f.sound.clear();
        host_with_bar h(f, menu_host::threeDS);
        h.item("basic_warmup_menu_3").trigger();
        EXPECT_EQ(f.screens.opened.back(), screen_id::Multiple_Choice_form);
        EXPECT_EQ(f.state.game_level, -5);
        EXPECT_TRUE(f.sound.sounds().empty());
    }
}

// Help items open their screens over the current one without unloading it. The About box text ends
// with the build's pointer width in bits, 8 × sizeof(void*).
TEST(game_menu_bar, help_items_open_over_the_screen) {
    fake_services f;
    host_with_bar h(f, menu_host::threeDM, {.combat_built = true});
    for (auto [name, id] : {std::pair{"grand_overview_menu", screen_id::grand_overview_form},
                            {"puzzle_game_overview_menu", screen_id::overview_form},
                            {"Scoring_menu", screen_id::scoring_form},
                            {"why_play_menu", screen_id::why_play_form},
                            {"Suggestions_menu", screen_id::suggestions_form},
                            {"no_solution_menu", screen_id::no_solution_form},
                            {"combat_instructions_menu", screen_id::combat_instructions_form},
                            {"keyboard_help_menu", screen_id::keyboard_help_form},
                            {"puzzle_game_instructions_menu", screen_id::instructions_form}}) {
        h.item(name).trigger();
        EXPECT_EQ(f.screens.opened.back(), id) << name;
    }
    h.item("multiple_choice_instructions_menu_1").trigger();
    EXPECT_EQ(f.state.game_level, 0);
    EXPECT_FALSE(h.screen.quiet_unload) << "the screen stays open below";
    h.item("about_menu").trigger();
    ASSERT_EQ(f.ask.shown.size(), 1u);
    EXPECT_EQ(f.ask.shown[0].type, scripted_dialogs::kind::inform);
    EXPECT_EQ(f.ask.shown[0].title, "About Quorvel");
    EXPECT_EQ(f.ask.shown[0].text,
              "Quorvel\n\nVersion 2.8 " + std::to_string(8 * sizeof(void*)) + " bit\n\nVandrel Software");
}

// An item whose target screen is missing is disabled. Level items need the tutorial first, so they
// are disabled too, and a submenu with no enabled item is greyed out.
TEST(game_menu_bar, items_whose_screens_are_missing_are_disabled) {
    fake_services f;
    f.screens.missing = {screen_id::Multiple_Choice_form, screen_id::instructions_form,
                         screen_id::multple_choice_instructions_form};
    host_with_bar h(f, menu_host::threeDM);
    for (auto name : {"basic_warmup_menu_0", "intermediate_menu", "advanced_menu",
                      "puzzle_game_instructions_menu", "multiple_choice_instructions_menu_0"})
        EXPECT_FALSE(h.item(name).isEnabled()) << name;
    EXPECT_TRUE(h.item("Scoring_menu").isEnabled());
    EXPECT_FALSE(h.item("three_number_level_menu_0").isEnabled())
        << "the tutorial comes first and is missing";
    EXPECT_FALSE(h.item("warmup_menu").isEnabled()) << "a submenu with nothing to choose is greyed out";
    EXPECT_FALSE(h.item("Instructions_menu").isEnabled());
}

// The answers are queued as decline, then confirm. The first exit does nothing; the second quits,
// through Good_bye_form on threeDM and at once on threeD4. exit_menu_name comes from each host's
// menu copy.
TEST(game_menu_bar, exit_asks_first) {
    for (auto [host, goodbye] : {std::pair{menu_host::threeDM, true}, {menu_host::threeD4, false}}) {
        fake_services f;
        host_with_bar h(f, host);
        f.ask.answers = {false, true};
        h.item(menu_copy_for(host).exit_menu_name.c_str()).trigger();
        EXPECT_TRUE(f.screens.opened.empty());
        EXPECT_EQ(f.screens.quits, 0);
        h.item(menu_copy_for(host).exit_menu_name.c_str()).trigger();
        EXPECT_EQ(f.ask.shown.at(1).text, "Are You Sure You Want To Quit?");
        if (goodbye) {
            EXPECT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::Good_bye_form});
        } else {
            EXPECT_EQ(f.screens.quits, 1) << "the four-number screen ends at once";
        }
    }
}

// apply sets the check marks from saved choices. With combat_locks, it disables the five-number
// game, the warm-ups and the no-solution help, while Four_game stays enabled.
TEST(game_menu_bar, opening_marks_and_combat_locks) {
    fake_services f;
    host_with_bar h(f, menu_host::threeDM, {.combat_built = true});
    h.bar->apply({.level_item = 2,
                  .combat = true,
                  .sound_on = false,
                  .hint_delay_item = 12,
                  .combat_locks = true,
                  .no_solution_item_enabled = false});
    EXPECT_TRUE(h.item("three_number_level_menu_2").isChecked());
    EXPECT_FALSE(h.item("three_number_level_menu_0").isChecked());
    EXPECT_TRUE(h.item("combat_menu").isChecked());
    EXPECT_FALSE(h.item("Ten_Problem_Game_menu").isChecked());
    EXPECT_TRUE(h.item("sound_control_menu_1").isChecked());
    EXPECT_TRUE(h.item("second_menu_12").isChecked());
    for (auto name : {"Five_game", "warmup_menu", "intermediate_menu", "advanced_menu", "no_solution_menu"})
        EXPECT_FALSE(h.item(name).isEnabled()) << name;
    EXPECT_TRUE(h.item("Four_game").isEnabled());
}

// What a player meets by opening every menu and submenu: each shown item as "path/caption", in order.
void walk_open_menus(QMenu& menu, const QString& path, QStringList& seen, QSet<QAction*>& reached) {
    menu.popup(QPoint(0, 0));
    for (QAction* a : menu.actions()) {
        seen << path + u'/' + a->text();
        reached << a;
        if (QMenu* sub = a->menu()) walk_open_menus(*sub, path + u'/' + a->text(), seen, reached);
    }
    menu.hide();
}

// Every named action the bar owns must be reachable by opening menus; unnamed actions such as
// separators are skipped. On threeD4 the test also checks sample paths, and that a submenu's first
// item follows directly after its title.
TEST(game_menu_bar, every_item_is_reached_by_opening_the_menus) {
    for (menu_host host : {menu_host::threeDM, menu_host::threeD4, menu_host::threeDS,
                           menu_host::Multiple_Choice_form, menu_host::show_scores_form}) {
        fake_services f;
        host_with_bar h(f, host);
        QStringList seen;
        QSet<QAction*> reached;
        for (QAction* top : h.bar->actions()) {
            reached << top;
            if (top->menu()) walk_open_menus(*top->menu(), top->text(), seen, reached);
        }
        for (QAction* a : h.bar->findChildren<QAction*>())
            if (!a->objectName().isEmpty()) {
                EXPECT_TRUE(reached.contains(a)) << a->objectName().toStdString() << " is never shown";
            }
        if (host != menu_host::threeD4) continue;
        for (auto path : {"Game/Puzzle Game/Four Number Game/Level 3", "Game/Basic Warm-up Game/Division",
                          "Settings/Sound/Off", "Settings/Hint Delay/No Hint", "Help/Overview/Grand Overview",
                          "Help/Instructions/Puzzle Game", "Help/About Quorvel"})
            EXPECT_TRUE(seen.contains(QLatin1String(path))) << path;
        EXPECT_EQ(seen.indexOf(QLatin1String("Game/Puzzle Game/Three Number Game")) + 1,
                  seen.indexOf(QLatin1String("Game/Puzzle Game/Three Number Game/Level 1")))
            << "a submenu's items open from its title";
    }
}

// The body sits below the bar, at a y offset equal to the bar's height, and the screen grows by
// that height so the body keeps its 632×425.
TEST(game_menu_bar, sits_above_the_screen_body) {
    fake_services f;
    host_with_bar h(f, menu_host::threeDM);
    EXPECT_EQ(h.body->geometry(), QRect(0, h.bar->height(), 632, 425));
    EXPECT_EQ(h.screen.size(), QSize(632, 425 + h.bar->height()));
}

} // namespace
} // namespace quorvel
