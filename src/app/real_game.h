#pragma once

#include <QString>

#include "app/screen_catalogue.h"
#include "app/screen_warm_up.h"
#include "app/window_navigator.h"
#include "foundation/services.h"
#include "records/score_log_file.h"
#include "ui/qt_sound_player.h"
#include "ui/real_services.h"

namespace quorvel {

// The name desktops know the game by: its menu entry's and its icon's.
QString desktop_name();

// The program-wide set-up the game makes once its QApplication exists: the style, the rule that closing the
// last window does not end the program, and the name desktops know it by. The program and the start-up timing
// both call it, so they start alike.
void set_up_program();

// Opens the title screen and returns it. The window icon is looked up in the icon theme only after the
// title's first paint: the lookup reads the theme's folders, a third of the whole start, for an icon the
// player does not see before the window is up; every window, the title too, takes it from then on.
QWidget* open_title(window_navigator& screens);

// The running game: the real services wired into one bundle and the screens it can open. The program and the
// start-up timing both begin with it, so they start the same game.
struct real_game {
    shared_state state;
    system_clock time;
    system_random random{time};
    qt_sound_player sound;
    message_box_dialogs ask;
    window_navigator screens;
    score_log_file log;
    services bundle{state, time, random, sound, ask, screens, log};
    screen_warm_up puzzle_screens_ahead{screens, log};

    explicit real_game(std::filesystem::path log_file = score_log_file_name) : log(std::move(log_file)) {
        screens.attach(bundle);
        add_built_screens(screens);
    }
    void open_title() {
        if (QWidget* title = quorvel::open_title(screens)) puzzle_screens_ahead.after_first_paint_of(*title);
    }
    // The overview alone: closing it ends the program, as it is the only window.
    void open_class_overview();
};

} // namespace quorvel
