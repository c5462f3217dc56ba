// Renders one screen of the game into a PNG, so a developer can look at it without clicking their way there:
//   screen_shot SCREEN OUT.png [player name] [level=N] [mode=ten|trial|combat] [state=NAME] [seed=N]
// It runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise.
//
// A puzzle screen (threeDM, threeD4, threeDS) can be played into a state first (see puzzle_states.h) at the
// level and mode given; time is then a manual clock, so a state is the same on every run with the same seed.
//
// A tutorial (instructions_form, multple_choice_instructions_form) can be played into a state too (see
// tutorial_states.h); QUORVEL_GAME_LEVEL=0 gives the advanced warm-up tutorial.
//
// For the other screens a few environment variables set the shared state a screen reads, as the game would
// have left it: QUORVEL_GAME_LEVEL (a game_level code), QUORVEL_TIME_TRIAL (1 for a time trial),
// QUORVEL_LAST_SCORE, QUORVEL_LAST_SAVED (0 when the log could not take that game), QUORVEL_SOUND (0 for
// sound off). QUORVEL_WAIT_MS, for every screen: how long the screen runs before it is taken, so its timers
// can move it on (a promotion screen, an animation) or an assistive tool can read it.
//
// The warm-up screen, Multiple_Choice_form, with a state= is played like a puzzle screen (see
// warmup_states.h); its kind is level=N, a game_level code from -5 to 0.
//
// focus=NAME gives the control of that name the keyboard focus, as a Tab would, so its focus frame shows.
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "app/screen_catalogue.h"
#include "foundation/fixed_seed_random.h"
#include "puzzle_board/puzzle_screen.h"
#include "puzzle_states.h"
#include "records/score_log_file.h"
#include "tutorial_states.h"
#include "ui/language_choice.h"
#include "ui/look.h"
#include "ui/real_services.h"
#include "warmup/Multiple_Choice_form.h"
#include "warmup_states.h"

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
    void open_afresh(quorvel::screen_id) override {}
    bool can_open(quorvel::screen_id) const override { return true; }
    bool has_screen(quorvel::screen_id) const override { return true; }
    bool is_open(quorvel::screen_id) const override { return false; }
    void quit() override {}
};

// A puzzle screen played into a state asks nothing; a failed score record is told on the console.
class quiet_dialogs : public quorvel::dialogs {
public:
    bool yes_no(const std::string&, const std::string&, bool) override { return false; }
    void inform(const std::string&, const std::string&) override {}
    void warn(const std::string& title, const std::string& text) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    }
    std::optional<std::string> save_file(const std::string&, const std::string&,
                                         const std::string&) override {
        return std::nullopt;
    }
};

int setting(const char* name, int otherwise) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

// Takes the picture of a shown screen, with the focus on the control `focus=` names.
int take(QWidget& screen, const char* out, std::map<std::string, std::string>& options) {
    screen.show();
    if (options.contains("focus")) {
        QApplication::setActiveWindow(&screen);
        auto* control = screen.findChild<QWidget*>(QString::fromStdString(options["focus"]));
        if (!control) {
            std::fprintf(stderr, "no control named %s\n", options["focus"].c_str());
            return 1;
        }
        control->clearFocus(); // the first control may hold it already, since the window opened
        control->setFocus(Qt::TabFocusReason);
    }
    QElapsedTimer waited;
    waited.start();
    const int wait_ms = setting("QUORVEL_WAIT_MS", 0);
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    } while (waited.elapsed() < wait_ms);
    return screen.grab().save(QString::fromLocal8Bit(out)) ? 0 : 1;
}

int puzzle_shot(const std::string& screen_name, const char* out, quorvel::shared_state& state,
                std::map<std::string, std::string>& options) {
    quorvel::testing_tools::manual_clock time;
    quorvel::fixed_seed_random random(
        options.contains("seed") ? static_cast<unsigned>(std::stoul(options["seed"])) : 7u);
    silent_sound sound;
    quiet_dialogs ask;
    no_navigation nowhere;
    quorvel::score_log_file log;
    quorvel::services services{state, time, random, sound, ask, nowhere, log};

    const int first_level = screen_name == "threeDM" ? 1 : screen_name == "threeD4" ? 5 : 9;
    state.game_level = first_level - 1 + (options.contains("level") ? std::stoi(options["level"]) : 1);
    const bool trial = options["mode"] == "trial";
    const bool combat = options["mode"] == "combat";
    state.time_trial_mode = trial;
    state.ten_problem_mode = !trial && !combat;
    state.combat_mode = combat;
    state.game_mode = trial ? 2 : combat ? 3 : 1;
    state.time_trial_seconds = screen_name == "threeDM" ? 150 : 240;
    state.time_trial_tried = true;
    quorvel::puzzle_screen screen(services, quorvel::puzzle_variant::for_level(state.game_level));
    screen.Timer1->stop();
    screen.Timer2->stop();
    const std::string wanted = options.contains("state") ? options["state"] : "open";
    if (!quorvel::testing_tools::play_into(screen, time, wanted)) {
        std::fprintf(stderr, "could not play %s into state %s\n", screen_name.c_str(), wanted.c_str());
        return 1;
    }
    return take(screen, out, options);
}

// The warm-up screen of the kind QUORVEL_GAME_LEVEL gives (advanced when unset), played into a state.
int warmup_shot(const char* out, quorvel::shared_state& state, std::map<std::string, std::string>& options) {
    quorvel::testing_tools::manual_clock time;
    quorvel::fixed_seed_random random(
        options.contains("seed") ? static_cast<unsigned>(std::stoul(options["seed"])) : 7u);
    silent_sound sound;
    quiet_dialogs ask;
    no_navigation nowhere;
    quorvel::score_log_file log;
    quorvel::services services{state, time, random, sound, ask, nowhere, log};
    if (options.contains("level")) state.game_level = std::stoi(options["level"]);
    state.time_trial_mode = options["mode"] == "trial";
    state.time_trial_tried = true;
    quorvel::Multiple_Choice_form screen(services);
    screen.Timer1->stop();
    screen.Timer2->stop();
    const std::string wanted = options.contains("state") ? options["state"] : "open";
    if (!quorvel::testing_tools::play_warmup_into(screen, time, wanted)) {
        std::fprintf(stderr, "could not play the warm-up into state %s\n", wanted.c_str());
        return 1;
    }
    return take(screen, out, options);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: screen_shot SCREEN OUT.png [player name] [level=N] [mode=ten|trial|combat] [state=NAME] "
            "[seed=N]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quorvel::look::use_keyboard_style();
    quorvel::use_language_at_start();

    std::map<std::string, std::string> options;
    std::string name = "Mary Jane";
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        if (eq == std::string::npos)
            name = arg;
        else
            options[arg.substr(0, eq)] = arg.substr(eq + 1);
    }

    quorvel::shared_state state;
    state.player_name = name;
    state.player_first_name = quorvel::first_name_of(state.player_name);
    state.game_level = setting("QUORVEL_GAME_LEVEL", state.game_level);
    state.time_trial_mode = setting("QUORVEL_TIME_TRIAL", 0) != 0;
    state.ten_problem_mode = !state.time_trial_mode;
    state.last_game_score = setting("QUORVEL_LAST_SCORE", state.last_game_score);
    state.last_game_saved = setting("QUORVEL_LAST_SAVED", 1) != 0;
    state.sound_on = setting("QUORVEL_SOUND", 1) != 0;

    const std::string screen_name = argv[1];
    if (screen_name == "threeDM" || screen_name == "threeD4" || screen_name == "threeDS")
        return puzzle_shot(screen_name, argv[2], state, options);
    if (screen_name == "Multiple_Choice_form" && options.contains("state"))
        return warmup_shot(argv[2], state, options);

    quorvel::system_clock time;
    quorvel::system_random random(time);
    silent_sound sound;
    quorvel::message_box_dialogs ask;
    no_navigation nowhere;
    quorvel::score_log_file log;
    quorvel::services services{state, time, random, sound, ask, nowhere, log};

    quorvel::window_navigator screens;
    screens.attach(services);
    quorvel::add_built_screens(screens);
    for (int i = 0; i <= static_cast<int>(quorvel::screen_id::Good_bye_form); ++i) {
        const auto id = static_cast<quorvel::screen_id>(i);
        if (quorvel::name_of(id) != screen_name) continue;
        screens.open(id);
        QWidget* screen = screens.front();
        if (!screen || screen->objectName() != argv[1]) break;
        if (options.contains("state") &&
            !quorvel::testing_tools::play_tutorial_into(*screen, options["state"])) {
            std::fprintf(stderr, "could not play %s into state %s\n", argv[1], options["state"].c_str());
            return 1;
        }
        return take(*screen, argv[2], options);
    }
    std::fprintf(stderr, "no screen named %s\n", argv[1]);
    return 1;
}
