/*
 * Builds the sign-in screen, where a new player types a name or a returning player picks one from
 * the sorted list. OK, Return in the box, a double-click and Return on the list each lead to a
 * sign-in and then to the screen the sign-in chooses, unless a typed name is refused. Exit asks
 * before quitting. The list is filled once, in the constructor, from the shared state's player
 * names.
 */
#include "records/name_form.h"

#include <QKeyEvent>

#include "records/player_names.h"
#include "records/sign_in.h"
#include "ui/look.h"
#include "ui/pictures.h"
#include "ui/quit_question.h"
#include "ui/translated.h"

namespace quorvel {

name_form::name_form(services& services_)
    : game_window(services_, screen_id::name_form, look::main_screen_size) {
    const auto centred = Qt::AlignCenter;
    Label1_1 = look::wrapped_label(this, "Label1_1", translated("Welcome to Quorvel"), QRect(20, 14, 592, 40),
                                   11, centred);
    Label1_1->setFont(look::heading_font());
    look::set_text_colour(*Label1_1, look::heading_blue);
    Label1_0 = look::wrapped_label(this, "Label1_0", translated("Please Sign In"), QRect(20, 54, 592, 32), 11,
                                   centred);
    QFont sub = look::heading_font();
    sub.setPointSize(15);
    Label1_0->setFont(sub);
    look::set_text_colour(*Label1_0, look::heading_blue);

    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    Label2 = look::wrapped_label(
        this, "Label2", translated("First time players, please type your name.  When you're done, click OK."),
        QRect(30, 100, 572, 44), 11, left);
    player_name_textbox = new QLineEdit(this);
    player_name_textbox->setObjectName(QStringLiteral("player_name_textbox"));
    player_name_textbox->setFont(look::text_font(13));
    player_name_textbox->setGeometry(30, 150, 430, 32);
    player_name_textbox->setAccessibleName(translated("New player's name"));
    player_name_textbox->setAccessibleDescription(Label2->text());
    ok_button = look::push_button(this, "ok_button", translated("OK"), QRect(476, 150, 90, 32));
    // OK stays disabled until the box's text first changes, and a refused name disables it again
    // until the next edit.
    ok_button->setEnabled(false);

    Label3 =
        look::wrapped_label(this, "Label3", translated("Otherwise, please select your name from the list."),
                            QRect(30, 200, 572, 24), 11, left);
    player_name_list = new QListWidget(this);
    player_name_list->setObjectName(QStringLiteral("player_name_list"));
    player_name_list->setFont(look::text_font(12));
    player_name_list->setGeometry(30, 230, 430, 190);
    player_name_list->setAccessibleName(translated("Returning players"));
    player_name_list->setAccessibleDescription(Label3->text());
    // The filter is what lets Return on the list sign in; see eventFilter.
    player_name_list->installEventFilter(this);
    // A long list fills in one go, sorted once as a person reads a list (the list box's own sort would put
    // "Zed" before "ann"); rows of one height need no measuring one by one.
    player_name_list->setUniformItemSizes(true);
    QStringList names;
    // Reserving once avoids regrowing the list while copying a long roster.
    names.reserve(static_cast<qsizetype>(s.state.player_names.size()));
    for (const auto& name : sorted_as_people_read(s.state.player_names))
        names.append(QString::fromStdString(name));
    player_name_list->addItems(names);

    exit_command = look::push_button(this, "exit_command", translated("Exit"), QRect(512, 388, 100, 36));

    // Any edit re-enables OK; whether the name is acceptable is left to check_new_name in on_ok.
    connect(player_name_textbox, &QLineEdit::textChanged, this, [this] { ok_button->setEnabled(true); });
    connect(player_name_textbox, &QLineEdit::returnPressed, this, &name_form::on_ok);
    connect(ok_button, &QPushButton::clicked, this, &name_form::on_ok);
    connect(player_name_list, &QListWidget::itemDoubleClicked, this, &name_form::on_list_double_click);
    connect(exit_command, &QPushButton::clicked, this, &name_form::on_exit);
    // Focus starts in the box so a new player can type at once.
    player_name_textbox->setFocus();
}

void name_form::on_ok() {
    const std::string typed = player_name_textbox->text().toStdString();
    // A refusal comes back with a title and a text for the warning; nothing is signed in, and the
    // typed text stays in the box to be corrected.
    if (auto refusal = check_new_name(typed, s.state.player_names)) {
        s.ask.warn(refusal->title, refusal->text);
        ok_button->setEnabled(false);
        player_name_textbox->setFocus();
        return;
    }
    play_if_sound_on(s, sound::Musica);
    sign_in_new_player(s.state, typed);
    leave_for(screen_id::welcome_form);
}

void name_form::on_list_double_click(QListWidgetItem* item) {
    // A null item comes from Return while the list has no current row; then nothing happens.
    if (!item) return;
    play_if_sound_on(s, sound::Musica);
    const std::string name = item->text().toStdString();
    s.log.catch_up(); // games this player finished elsewhere since the title read the log
    // The returning player's logged games go with the sign-in, which picks the next screen.
    leave_for(sign_in_returning_player(s.state, name, s.log.games_of(name)));
}

bool name_form::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the list are looked at; every other event goes to the base filter.
    if (watched == player_name_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Return on a name signs in as a double-click on it does.
            on_list_double_click(player_name_list->currentItem());
            // Returning true consumes the key, so the list does not also act on it.
            return true;
        }
    }
    return game_window::eventFilter(watched, event);
}

void name_form::on_exit() {
    play_if_sound_on(s, sound::Musica);
    if (ask_quit_question(s.ask)) {
        // quiet_unload is set before quitting, and only once the player confirms; declining leaves
        // the screen as it was.
        quiet_unload = true;
        s.screens.quit();
    }
}

} // namespace quorvel
