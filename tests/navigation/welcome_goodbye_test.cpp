/*
 * Checks the welcome and goodbye screens built on fake_services. It covers their texts, fonts,
 * colours and layout, where each welcome button leads, how that changes the game level and sound,
 * and how the screens quit. fake_services records the screens opened, quits, sounds played and
 * questions asked. It answers questions from preset replies used in order, so a test sets replies,
 * clicks by object name and then reads the records.
 */
#include "navigation/Good_bye_form.h"
#include "navigation/welcome_form.h"

#include "support/screen_test.h"

namespace quorvel {
namespace {

using namespace testing;

TEST(welcome_screen, greets_by_first_name_with_every_text) {
    fake_services f;
    f.state.player_first_name = "Mary";
    welcome_form screen(f.bundle);
    EXPECT_EQ(text_of(screen, "welcome_label"), "Welcome, Mary!!!");
    // The greeting is blue, bold and italic, and the face sits 20 pixels right of the label's
    // right edge.
    EXPECT_EQ(text_colour(*screen.welcome_label), QColor(0, 0, 192));
    EXPECT_TRUE(screen.welcome_label->font().bold() && screen.welcome_label->font().italic());
    EXPECT_EQ(screen.welcome_face->x(), screen.welcome_label->geometry().right() + 20);
    EXPECT_EQ(text_of(screen, "first_paragraph_label"), "Get ready for a Math adventure!  We recommend that "
                                                        "you  try the Warm-up Multiple Choice games before "
                                                        "playing the Main Puzzle games.");
    EXPECT_EQ(text_of(screen, "third_paragraph_label"), "If you are still learning basic math, click here.");
    EXPECT_EQ(
        text_of(screen, "second_paragraph_label"),
        "If you have confidence in your basic Math skills, click here for the Intermediate Multiple Choice "
        "Warm-up game.");
    EXPECT_EQ(text_of(screen, "Label2"),
              "If you would like a more difficult challenge, click here for the Advanced "
              "Multiple Choice Warm-up game.");
    EXPECT_EQ(text_of(screen, "Label1"), "Or to jump right into the Main games, click here.");
    EXPECT_EQ(text_of(screen, "Label3"), "Want to learn more about first?  Click here.");
    EXPECT_EQ(text_of(screen, "try_me_label"), "Try Me!");
    struct row {
        const char* name;
        const char* caption;
    };
    // Each button has its caption and a bitmap cursor; ASSERT stops a row whose name finds no
    // button.
    for (auto [name, caption] :
         {row{"basic_button", "Basic Warm-up Game"}, row{"intermediate_button", "Intermediate Warm-up Game"},
          row{"advanced_button", "Advanced Warm-up Game"}, row{"main_game_command", "Main Puzzle Games"},
          row{"grand_overview_button", "Grand Overview"}, row{"exit_command", "Exit"}}) {
        auto* b = find<QAbstractButton>(screen, name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), caption);
        EXPECT_EQ(b->cursor().shape(), Qt::BitmapCursor) << name;
    }
    EXPECT_EQ(screen.palette().color(QPalette::Window), QColor(0, 255, 255));
}

// Every text keeps clear of the window's edges, "Try Me!" beside the right one too, and every button's
// caption fits it.
TEST(welcome_screen, texts_keep_clear_of_the_edges) {
    fake_services f;
    f.state.player_first_name = "Mary";
    welcome_form screen(f.bundle);
    // A 6-pixel margin inside the window's edges.
    const QRect inside = screen.rect().adjusted(6, 6, -6, -6);
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        // Empty labels paint nothing, so they have no area to check.
        if (label->text().isEmpty()) continue;
        EXPECT_TRUE(inside.contains(painted_text(*label)))
            << label->objectName().toStdString() << " ends at " << painted_text(*label).right();
    }
    // A size hint no wider than the button means its caption fits.
    for (QAbstractButton* button : screen.findChildren<QAbstractButton*>())
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->objectName().toStdString();
}

TEST(welcome_screen, buttons_route_through_tutorials_and_play_musica) {
    struct row {
        const char* button;
        screen_id opens;
        int level_after;
    };
    // Level starts at -7 so a change shows: intermediate sets -1 and advanced 0, as game_level_of
    // gives. The main game leaves -7 and opens its instructions, since the tutorial is unseen
    // here.
    for (auto [button, opens, level] :
         {row{"intermediate_button", screen_id::multple_choice_instructions_form, -1},
          row{"advanced_button", screen_id::multple_choice_instructions_form, 0},
          row{"main_game_command", screen_id::instructions_form, -7}}) {
        // Fresh services per row, so each row records only its own click.
        fake_services f;
        f.state.game_level = -7;
        welcome_form screen(f.bundle);
        click(screen, button);
        EXPECT_EQ(f.screens.opened, std::vector<screen_id>{opens}) << button;
        EXPECT_EQ(f.state.game_level, level) << button;
        EXPECT_EQ(f.sound.sounds(), std::vector<sound>{sound::Musica});
        // Each route unloads the welcome screen quietly after playing Musica once.
        EXPECT_TRUE(screen.quiet_unload);
    }
}

TEST(welcome_screen, main_game_goes_straight_to_level_1_once_the_tutorial_is_seen) {
    fake_services f;
    // With the tutorial seen, the main game opens threeDM at level 1 with a 150-second time trial;
    // sound off means nothing plays.
    f.state.puzzle_tutorial_seen = true;
    f.state.sound_on = false;
    welcome_form screen(f.bundle);
    click(screen, "main_game_command");
    EXPECT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::threeDM});
    EXPECT_EQ(f.state.game_level, 1);
    EXPECT_EQ(f.state.time_trial_seconds, 150);
    EXPECT_TRUE(f.sound.sounds().empty());
}

TEST(welcome_screen, basic_and_overview_open_over_it) {
    fake_services f;
    welcome_form screen(f.bundle);
    click(screen, "grand_overview_button");
    // The overview opens over the welcome screen, leaving it enabled and not unloaded.
    EXPECT_TRUE(screen.isEnabled());
    EXPECT_FALSE(screen.quiet_unload);
    click(screen, "basic_button");
    // The basic warm-up instead disables it until the operation choice closes.
    EXPECT_FALSE(screen.isEnabled()) << "waits disabled behind the operation choice";
    EXPECT_EQ(f.screens.opened, (std::vector<screen_id>{screen_id::grand_overview_form,
                                                        screen_id::basic_warmup_selection_form}));
}

TEST(welcome_screen, buttons_whose_screens_are_missing_are_disabled) {
    fake_services f;
    // A button whose screen is missing is disabled, but Try Me stays because the intermediate
    // warm-up is still available.
    f.screens.missing = {screen_id::basic_warmup_selection_form, screen_id::grand_overview_form};
    welcome_form screen(f.bundle);
    EXPECT_FALSE(screen.basic_button->isEnabled());
    EXPECT_FALSE(screen.grand_overview_button->isEnabled());
    EXPECT_TRUE(screen.main_game_command->isEnabled());
    EXPECT_TRUE(screen.exit_command->isEnabled());
    EXPECT_TRUE(screen.try_me_label->isVisibleTo(&screen));
}

TEST(welcome_screen, try_me_points_at_nothing_while_the_intermediate_warm_up_cannot_be_played) {
    fake_services f;
    f.screens.missing = {screen_id::multple_choice_instructions_form};
    welcome_form screen(f.bundle);
    EXPECT_FALSE(screen.intermediate_button->isEnabled());
    // Try Me and its face hide together when the intermediate button is disabled.
    EXPECT_FALSE(screen.try_me_label->isVisibleTo(&screen));
    EXPECT_FALSE(screen.try_me_face->isVisibleTo(&screen));
}

TEST(welcome_screen, exit_and_close) {
    fake_services f;
    welcome_form screen(f.bundle);
    // Replies are used in order: the first exit gets No, the second Yes.
    f.ask.answers = {false, true};
    click(screen, "exit_command");
    EXPECT_EQ(f.screens.quits, 0);
    EXPECT_EQ(f.sound.sounds(), std::vector<sound>{sound::Musica}) << "Musica also when the answer is No";
    click(screen, "exit_command");
    EXPECT_EQ(f.screens.quits, 1);
    EXPECT_TRUE(f.screens.opened.empty()) << "Yes ends the program without the goodbye screen";
    EXPECT_EQ(f.sound.sounds(), (std::vector<sound>{sound::Musica, sound::Musica}));
    // Two questions were asked; the second shows the quit wording with No as default.
    ASSERT_EQ(f.ask.shown.size(), 2u);
    EXPECT_EQ(f.ask.shown[1].title, "Quit?");
    EXPECT_EQ(f.ask.shown[1].text, "Are You Sure You Want To Quit?");
    EXPECT_TRUE(f.ask.shown[1].default_no);
    // With sound off, exit plays nothing even when the answer is Yes.
    fake_services quiet;
    quiet.state.sound_on = false;
    welcome_form silent(quiet.bundle);
    quiet.ask.answers = {true};
    click(silent, "exit_command");
    EXPECT_TRUE(quiet.sound.sounds().empty());
    f.ask.answers = {true};
    fake_services g;
    welcome_form other(g.bundle);
    g.ask.answers = {true};
    // Closing the window with a Yes reply is allowed and opens the goodbye screen, unlike exit,
    // which quits at once.
    EXPECT_TRUE(other.close());
    EXPECT_EQ(g.screens.opened, std::vector<screen_id>{screen_id::Good_bye_form});
}

TEST(goodbye_screen, greets_by_first_name_cannot_be_closed_and_exit_ends) {
    fake_services f;
    f.state.player_first_name = "Mary";
    Good_bye_form screen(f.bundle);
    EXPECT_EQ(text_of(screen, "goodbye_label"), "Goodbye, Mary!!!");
    EXPECT_EQ(text_of(screen, "enjoy_label"), "Hope you enjoyed playing!");
    // The goodbye screen has no close button and refuses close without asking or quitting; only
    // exit ends the program, with Musica.
    EXPECT_FALSE(screen.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(screen.close());
    EXPECT_TRUE(f.ask.shown.empty());
    EXPECT_EQ(f.screens.quits, 0);
    click(screen, "exit_command");
    EXPECT_EQ(f.screens.quits, 1);
    EXPECT_EQ(f.sound.sounds(), std::vector<sound>{sound::Musica});
}

} // namespace
} // namespace quorvel
