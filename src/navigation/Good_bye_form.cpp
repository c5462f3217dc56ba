/*
 * Builds the closing screen: a heading that greets the player by the first name kept in the shared
 * state, a second line with a happy face to its right, and an Exit button. Exit plays the Musica
 * sound if sound is on and then quits the program.
 */
#include "navigation/Good_bye_form.h"

#include "ui/look.h"
#include "ui/translated.h"

namespace quorvel {

Good_bye_form::Good_bye_form(services& services_)
    : game_window(services_, screen_id::Good_bye_form, look::main_screen_size) {
    // No close box, no minimise or maximise: only "Exit" leaves.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // TRANSLATORS: the last screen's heading; %1 is the player's first name, as they typed it.
    goodbye_label = new QLabel(translated_sentence("Goodbye, %1!!!", {s.state.player_first_name}), this);
    goodbye_label->setObjectName(QStringLiteral("goodbye_label"));
    enjoy_label = new QLabel(translated("Hope you enjoyed playing!"), this);
    enjoy_label->setObjectName(QStringLiteral("enjoy_label"));
    for (QLabel* label : {goodbye_label, enjoy_label}) {
        label->setFont(look::heading_font());
        look::set_text_colour(*label, look::heading_blue);
    }
    // Both labels are sized to fit the screen width less the two margins. The second is narrowed
    // by the face and its gap (68 pixels), so the face placed after it still ends inside the right
    // margin.
    constexpr int margin = 24, face_size = 48, face_gap = 20;
    const int widest = look::main_screen_size.width() - 2 * margin;
    size_to_text_within(*goodbye_label, widest);
    size_to_text_within(*enjoy_label, widest - face_gap - face_size);
    goodbye_label->move(margin, 24);
    enjoy_label->move(margin, 90);
    face = new happy_face_image(this, face_size);
    // The face sits face_gap to the right of the second line, and its top is that line's centre
    // less half the face's height, which centres it vertically on the text.
    face->move(enjoy_label->geometry().right() + face_gap,
               enjoy_label->geometry().center().y() - face->height() / 2);

    exit_command = look::push_button(this, "exit_command", translated("Exit"), QRect(512, 388, 100, 36));
    connect(exit_command, &QPushButton::clicked, this, &Good_bye_form::on_exit);
}

void Good_bye_form::on_exit() {
    play_if_sound_on(s, sound::Musica);
    // Set before quitting, as game_menu_bar::exit_game does on its path that ends the program at
    // once.
    quiet_unload = true;
    s.screens.quit();
}

} // namespace quorvel
