/*
 * These tests check the sign-in screen against fake services. Each test builds a name_form over a
 * fake bundle whose state holds the known player names, then drives it with Qt key presses, clicks
 * and emitted signals. It then checks the labels and list the screen shows, the warnings it
 * raises, the screens it opens, the sounds it plays and the name it writes into the shared state.
 * The fixture shares one fake_services and screen, and some tests make their own fake_services so
 * they start from other names.
 */
#include "records/name_form.h"

#include "support/screen_test.h"

namespace quorvel {
namespace {

using namespace testing;

class sign_in_screen : public ::testing::Test {
protected:
    void SetUp() override {
        f.state.player_names = {"Bob", "Ann", "Zed"};
        screen = std::make_unique<name_form>(f.bundle);
    }

    // Clearing first makes each typed text replace the earlier one when a test types several times
    // on one screen.
    void type(const char* text) {
        screen->player_name_textbox->clear();
        QTest::keyClicks(screen->player_name_textbox, QString::fromUtf8(text));
    }

    fake_services f;
    std::unique_ptr<name_form> screen;
};

// OK starts disabled and one typed key enables it; the bitmap cursor shape shows the button
// carries a custom cursor, not a standard one.
TEST_F(sign_in_screen, opens_with_the_known_names_sorted_and_ok_disabled) {
    EXPECT_EQ(text_of(*screen, "Label1_1"), "Welcome to Quorvel");
    EXPECT_EQ(text_of(*screen, "Label1_0"), "Please Sign In");
    EXPECT_EQ(text_of(*screen, "Label2"), "First time players, please type your name.  When you're done, click OK.");
    EXPECT_EQ(text_of(*screen, "Label3"), "Otherwise, please select your name from the list.");
    ASSERT_EQ(screen->player_name_list->count(), 3);
    EXPECT_EQ(screen->player_name_list->item(0)->text(), "Ann");
    EXPECT_EQ(screen->player_name_list->item(2)->text(), "Zed");
    EXPECT_FALSE(screen->ok_button->isEnabled());
    EXPECT_EQ(screen->ok_button->cursor().shape(), Qt::BitmapCursor);
    type("K");
    EXPECT_TRUE(screen->ok_button->isEnabled());
}

TEST(sign_in_list, lists_every_one_of_a_thousand_players_once_in_order) {
    fake_services f;
    // The names are zero-padded to four digits (5 gives "Player 0005", 1000 gives "Player 1000"),
    // so string order matches number order, and the strict less-than over every neighbouring pair
    // proves the list is sorted with no name shown twice.
    for (int n = 1000; n >= 1; --n) // the log's order, the reverse of the list's
        f.state.player_names.push_back("Player " + std::string(n < 1000 ? "0" : "") + (n < 100 ? "0" : "") +
                                       (n < 10 ? "0" : "") + std::to_string(n));
    name_form screen(f.bundle);
    ASSERT_EQ(screen.player_name_list->count(), 1000);
    EXPECT_EQ(screen.player_name_list->item(0)->text(), "Player 0001");
    for (int row = 1; row < 1000; ++row)
        ASSERT_LT(screen.player_name_list->item(row - 1)->text(), screen.player_name_list->item(row)->text());
}

// Case is ignored ("ann" comes before "Carl"), and the name starting with a two-byte UTF-8 letter
// falls between "Ed" and "Zed", not after every ASCII name as byte order would put it.
TEST_F(sign_in_screen, lists_the_known_names_as_a_person_sorts_them) {
    fake_services g;
    g.state.player_names = {"Carl", "Zed", "ann", "\xC3\x89mile", "bob", "Ed"};
    name_form form(g.bundle);
    QStringList shown;
    for (int i = 0; i < form.player_name_list->count(); ++i)
        shown << form.player_name_list->item(i)->text();
    EXPECT_EQ(shown.join(", "), QString::fromUtf8("ann, bob, Carl, Ed, \xC3\x89mile, Zed"));
}

// Both OK and Enter must accept a full name whose first name matches a known player; the first
// name stored is the part before the space ("Bob Smith" gives "Bob").
TEST_F(sign_in_screen, a_new_name_is_accepted_with_ok_or_enter) {
    for (bool with_enter : {false, true}) {
        fake_services g;
        g.state.player_names = {"Bob"};
        name_form form(g.bundle);
        QTest::keyClicks(form.player_name_textbox, "Bob Smith");
        if (with_enter)
            QTest::keyClick(form.player_name_textbox, Qt::Key_Return);
        else
            click(form, "ok_button");
        EXPECT_EQ(g.state.player_name, "Bob Smith");
        EXPECT_EQ(g.state.player_first_name, "Bob");
        EXPECT_EQ(g.screens.opened, std::vector<screen_id>{screen_id::welcome_form});
        EXPECT_EQ(g.sound.sounds(), std::vector<sound>{sound::Musica});
        EXPECT_TRUE(g.ask.shown.empty());
    }
}

// Each case enables OK by hand and moves focus away, so the test sees the refusal itself disable
// OK and put focus back in the box.
TEST_F(sign_in_screen, refused_names_leave_the_screen_with_ok_disabled_and_the_box_focused) {
    struct row {
        const char* typed;
        const char* title;
        const char* text;
    };
    for (auto [typed, title, text] : {
             // An empty entry and an entry of spaces alike count as no name.
             row{"", "Name", "You must enter your name to play!"},
             row{"   ", "Name", "You must enter your name to play!"},
             row{"bOB", "Name Error",
                 "Sorry, your first name is already being used by another player.  Please enter your first and last "
                 "name."},
             row{"Ann \"A\"", "Name", "Sorry, a name cannot contain quotation marks or control characters."},
         }) {
        f.ask.shown.clear();
        type(typed);
        screen->ok_button->setEnabled(true);
        screen->player_name_list->setFocus(); // as after a click elsewhere
        click(*screen, "ok_button");
        ASSERT_EQ(f.ask.shown.size(), 1u) << typed;
        EXPECT_EQ(f.ask.shown[0].type, scripted_dialogs::kind::warn);
        EXPECT_EQ(f.ask.shown[0].title, title);
        EXPECT_EQ(f.ask.shown[0].text, text);
        EXPECT_FALSE(screen->ok_button->isEnabled());
        EXPECT_EQ(screen->focusWidget(), screen->player_name_textbox);
    }
    // After every refusal nothing has opened, played or been stored.
    EXPECT_TRUE(f.screens.opened.empty());
    EXPECT_TRUE(f.sound.sounds().empty());
    EXPECT_EQ(f.state.player_name, "");
}

TEST_F(sign_in_screen, a_returning_player_goes_straight_back_to_the_last_puzzle_game) {
    // The records are appended after the screen was built, so the settings must come from reading
    // the log when the name is chosen; games_played counts only Ann's two games, not Bob's.
    ASSERT_TRUE(f.log.append({"Ann", "01-01-2026", 3, false, 400, 15}).ok);
    ASSERT_TRUE(f.log.append({"Bob", "01-01-2026", 1, false, 400, 15}).ok);
    ASSERT_TRUE(f.log.append({"Ann", "01-02-2026", 6, true, 300, 1000}).ok);
    // Row 0 holds "Ann" because the list is sorted.
    auto* ann = screen->player_name_list->item(0);
    Q_EMIT screen->player_name_list->itemDoubleClicked(ann);
    EXPECT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::threeD4});
    EXPECT_EQ(f.state.game_level, 6);
    EXPECT_EQ(f.state.time_trial_seconds, 240);
    EXPECT_EQ(f.state.hint_delay_seconds, 1000);
    EXPECT_EQ(f.state.games_played, 2);
    EXPECT_TRUE(f.state.no_solution_explained);
    EXPECT_EQ(f.sound.sounds(), std::vector<sound>{sound::Musica});
}

// Answers are used in order: the first No keeps the program running and the second Yes quits; with
// sound off nothing is played.
TEST_F(sign_in_screen, exit_ends_the_program_on_yes_only) {
    f.state.sound_on = false;
    f.ask.answers = {false, true};
    click(*screen, "exit_command");
    EXPECT_EQ(f.screens.quits, 0);
    click(*screen, "exit_command");
    EXPECT_EQ(f.screens.quits, 1);
    EXPECT_TRUE(f.screens.opened.empty()) << "no goodbye screen from Exit";
    EXPECT_TRUE(f.sound.sounds().empty());
}

// close() returns false while the answer is No; unlike Exit, a Yes here opens the goodbye screen.
TEST_F(sign_in_screen, closing_the_window_asks_and_yes_says_goodbye) {
    f.ask.answers = {false, true};
    EXPECT_FALSE(screen->close());
    EXPECT_TRUE(f.screens.opened.empty());
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::Good_bye_form});
    EXPECT_TRUE(f.sound.sounds().empty());
}

} // namespace
} // namespace quorvel
