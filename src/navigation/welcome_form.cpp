/*
 * Builds the welcome screen: a heading greeting the player by first name with a face beside it, a
 * paragraph-and-button row for each route, and Exit. Each route button is enabled only when
 * s.screens.can_open allows its target, and the "Try Me!" face and label follow the intermediate
 * button. A click plays a sound and then does one of three things: opens a screen over this one,
 * leaves for the screen a routing function picks, or, for Exit, quits once the quit question is
 * answered yes.
 */
#include "navigation/welcome_form.h"

#include "navigation/routing.h"
#include "ui/look.h"
#include "ui/quit_question.h"
#include "ui/translated.h"

namespace quorvel {

welcome_form::welcome_form(services& services_)
    : game_window(services_, screen_id::welcome_form, look::main_screen_size) {
    // TRANSLATORS: the welcome screen's heading; %1 is the player's first name, as they typed it.
    welcome_label = new QLabel(translated_sentence("Welcome, %1!!!", {s.state.player_first_name}), this);
    welcome_label->setObjectName(QStringLiteral("welcome_label"));
    welcome_label->setFont(look::heading_font());
    look::set_text_colour(*welcome_label, look::heading_blue);
    // The face keeps its place beside the heading, inside the window, however long the name.
    size_to_text_within(*welcome_label, look::main_screen_size.width() - 2 * 16 - 20 - 36);
    welcome_label->move(16, 10);
    // Created and placed after the heading is sized, because its place depends on the heading's
    // final right edge.
    welcome_face = new happy_face_image(this, 36);
    // 20 pixels right of the heading, centred on the heading's middle line.
    welcome_face->move(welcome_label->geometry().right() + 20,
                       welcome_label->geometry().center().y() - welcome_face->height() / 2);

    first_paragraph_label = look::wrapped_label(
        this, "first_paragraph_label",
        translated("Get ready for a Math adventure!  We recommend that you  try the Warm-up Multiple "
                   "Choice games before playing the Main Puzzle games."),
        QRect(16, 56, 600, 40), 10, Qt::AlignLeft | Qt::AlignVCenter);

    // The buttons leave room on their right for a happy face and "Try Me!" clear of the window's edge.
    const int text_width = 320, button_x = 340, button_w = 228, row_h = 52;
    // Rows are 52 pixels tall with 4 between, so they start at 104, 160, 216, 272 and 328. Each
    // button sits 10 pixels down, centring its 32 pixels in the row.
    int y = 104;
    third_paragraph_label = look::wrapped_label(
        this, "third_paragraph_label", translated("If you are still learning basic math, click here."),
        QRect(16, y, text_width, row_h), 10, Qt::AlignLeft | Qt::AlignVCenter);
    basic_button = look::push_button(this, "basic_button", translated("Basic Warm-up Game"),
                                     QRect(button_x, y + 10, button_w, 32));
    y += row_h + 4;
    second_paragraph_label =
        look::wrapped_label(this, "second_paragraph_label",
                            translated("If you have confidence in your basic Math skills, click here "
                                       "for the Intermediate Multiple Choice Warm-up game."),
                            QRect(16, y, text_width, row_h), 10, Qt::AlignLeft | Qt::AlignVCenter);
    intermediate_button =
        look::push_button(this, "intermediate_button", translated("Intermediate Warm-up Game"),
                          QRect(button_x, y + 10, button_w, 32));
    try_me_face = new happy_face_image(this, 26);
    try_me_face->move(button_x + button_w + 12, y + 2);
    try_me_label = new QLabel(translated("Try Me!"), this);
    try_me_label->setObjectName(QStringLiteral("try_me_label"));
    QFont small_bold = look::text_font(8);
    small_bold.setBold(true);
    try_me_label->setFont(small_bold);
    look::set_text_colour(*try_me_label, look::heading_blue);
    try_me_label->setAlignment(Qt::AlignHCenter);
    // Centred under the face with room on both sides for a longer word than "Try Me!".
    try_me_label->setGeometry(button_x + button_w + 2 - 9, y + 30, 64, 16);
    y += row_h + 4;
    Label2 = look::wrapped_label(
        this, "Label2",
        translated("If you would like a more difficult challenge, click here for the Advanced "
                   "Multiple Choice Warm-up game."),
        QRect(16, y, text_width, row_h), 10, Qt::AlignLeft | Qt::AlignVCenter);
    advanced_button = look::push_button(this, "advanced_button", translated("Advanced Warm-up Game"),
                                        QRect(button_x, y + 10, button_w, 32));
    y += row_h + 4;
    Label1 =
        look::wrapped_label(this, "Label1", translated("Or to jump right into the Main games, click here."),
                            QRect(16, y, text_width, row_h), 10, Qt::AlignLeft | Qt::AlignVCenter);
    main_game_command = look::push_button(this, "main_game_command", translated("Main Puzzle Games"),
                                          QRect(button_x, y + 10, button_w, 32));
    y += row_h + 4;
    Label3 = look::wrapped_label(this, "Label3", translated("Want to learn more about first?  Click here."),
                                 QRect(16, y, text_width, row_h), 10, Qt::AlignLeft | Qt::AlignVCenter);
    grand_overview_button = look::push_button(this, "grand_overview_button", translated("Grand Overview"),
                                              QRect(button_x, y + 10, button_w, 32));
    overview_face = new happy_face_image(this, 26);
    overview_face->move(button_x + button_w + 12, y + 13);

    // Exit stands apart at the bottom right, outside the row layout.
    exit_command = look::push_button(this, "exit_command", translated("Exit"), QRect(512, 398, 100, 32));

    for (QPushButton* button : {basic_button, intermediate_button, advanced_button, main_game_command,
                                grand_overview_button, exit_command})
        shrink_to_fit(*button);
    shrink_to_fit(*try_me_label);

    enable_if_reachable(basic_button, screen_id::basic_warmup_selection_form);
    enable_if_reachable(intermediate_button, screen_id::multple_choice_instructions_form);
    // Both warm-up buttons check the same instructions screen.
    enable_if_reachable(advanced_button, screen_id::multple_choice_instructions_form);
    enable_if_reachable(main_game_command, screen_id::instructions_form);
    enable_if_reachable(grand_overview_button, screen_id::grand_overview_form);
    // "Try Me!" points at the intermediate warm-up, so it says nothing while that button cannot be pressed.
    try_me_face->setVisible(intermediate_button->isEnabled());
    try_me_label->setVisible(intermediate_button->isEnabled());

    connect(basic_button, &QPushButton::clicked, this, &welcome_form::on_basic);
    // -1 for intermediate and 0 for advanced, the levels game_level_of gives for each tutorial
    // version.
    connect(intermediate_button, &QPushButton::clicked, this, [this] { on_warmup(-1); });
    connect(advanced_button, &QPushButton::clicked, this, [this] { on_warmup(0); });
    connect(main_game_command, &QPushButton::clicked, this, &welcome_form::on_main_game);
    connect(grand_overview_button, &QPushButton::clicked, this, &welcome_form::on_grand_overview);
    connect(exit_command, &QPushButton::clicked, this, &welcome_form::on_exit);
}

// A button whose target can't be opened stays on the screen but disabled.
void welcome_form::enable_if_reachable(QPushButton* b, screen_id target) {
    b->setEnabled(s.screens.can_open(target));
}

void welcome_form::on_basic() {
    play_if_sound_on(s, sound::Musica);
    // The operation choice opens over this screen, which waits disabled behind it.
    setEnabled(false);
    s.screens.open(screen_id::basic_warmup_selection_form);
}

void welcome_form::on_warmup(int kind) {
    // open_warmup_game works on s.state and returns the screen to leave for.
    const screen_id next = open_warmup_game(s.state, kind);
    play_if_sound_on(s, sound::Musica);
    leave_for(next);
}

void welcome_form::on_main_game() {
    play_if_sound_on(s, sound::Musica);
    leave_for(open_main_puzzle_games(s.state));
}

void welcome_form::on_grand_overview() {
    play_if_sound_on(s, sound::Musica);
    // Opened without leaving or disabling this form, unlike the basic route.
    s.screens.open(screen_id::grand_overview_form);
}

void welcome_form::on_exit() {
    play_if_sound_on(s, sound::Musica);
    if (ask_quit_question(s.ask)) {
        // Set only on a yes, before quit() is called. A no leaves the form as it was.
        quiet_unload = true;
        s.screens.quit();
    }
}

} // namespace quorvel
