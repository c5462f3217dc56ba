// Renders one screen of the game into a PNG, so a developer can look at it without clicking their way there:
//   screen_shot SCREEN OUT.png [player name]
// It runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise. A few environment variables set
// the shared state a screen reads, as the game would have left it:
//   QUORVEL_GAME_LEVEL (a game_level code), QUORVEL_TIME_TRIAL (1 for a time trial), QUORVEL_LAST_SCORE,
//   QUORVEL_SOUND (0 for sound off), and QUORVEL_WAIT_MS: how long the screen runs before it is taken, so its
//   timers can move it on (a promotion screen, an animation).
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "app/real_services.h"
#include "navigation/screen_catalogue.h"

namespace {

// Draws nothing and goes nowhere: the screen is only looked at.
class silent_sound : public quorvel::sound_player {
public:
    void play(quorvel::sound) override {}
    void beep() override {}
};

class no_navigation : public quorvel::navigator {
public:
    void open(quorvel::screen_id) override {}
    bool can_open(quorvel::screen_id) const override { return true; }
    bool has_screen(quorvel::screen_id) const override { return true; }
    void quit() override {}
};

int setting(const char* name, int otherwise) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: screen_shot SCREEN OUT.png [player name]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    quorvel::shared_state state;
    state.player_name = argc > 3 ? argv[3] : "Mary Jane";
    state.player_first_name = quorvel::first_name_of(state.player_name);
    state.game_level = setting("QUORVEL_GAME_LEVEL", state.game_level);
    state.time_trial_mode = setting("QUORVEL_TIME_TRIAL", 0) != 0;
    state.ten_problem_mode = !state.time_trial_mode;
    state.last_game_score = setting("QUORVEL_LAST_SCORE", state.last_game_score);
    state.sound_on = setting("QUORVEL_SOUND", 1) != 0;
    quorvel::system_clock time;
    quorvel::system_random random(time);
    silent_sound sound;
    quorvel::message_box_dialogs ask;
    no_navigation nowhere;
    quorvel::score_log log;
    quorvel::services services{state, time, random, sound, ask, nowhere, log};

    quorvel::window_navigator screens;
    screens.attach(services);
    quorvel::add_built_screens(screens);
    for (int i = 0; i <= static_cast<int>(quorvel::screen_id::Good_bye_form); ++i) {
        const auto id = static_cast<quorvel::screen_id>(i);
        if (quorvel::name_of(id) != argv[1]) continue;
        screens.open(id);
        QWidget* screen = screens.front();
        if (!screen || screen->objectName() != argv[1]) break;
        QElapsedTimer waited;
        waited.start();
        const int wait_ms = setting("QUORVEL_WAIT_MS", 0);
        do {
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        } while (waited.elapsed() < wait_ms);
        return screen->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    std::fprintf(stderr, "no screen named %s\n", argv[1]);
    return 1;
}
