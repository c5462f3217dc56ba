// start_to_title [signin]
//
// The game's own start (the set-up and the `real_game` that main.cpp starts), ending at the first paint of
// the title screen; with `signin`, the title hands over as soon as it has done its work on the score log, and
// the run ends at the first paint of the sign-in screen, printing how long that took after the hand-over.
// Timed from outside (hyperfine under Xvfb) beside start_minimal, a window with one label, in a folder with
// the score log to measure.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/real_game.h"
#include "app/startup_form.h"
#include "records/name_form.h"

namespace {

// Ends the run after the first paint of a window of the given kind.
template <class window> class end_after_first_paint : public QObject {
public:
    explicit end_after_first_paint(std::function<void()> on_paint) : on_paint_(std::move(on_paint)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<window*>(watched) && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, on_paint_);
        }
        return false;
    }

private:
    std::function<void()> on_paint_;
    bool done_ = false;
};

// Counted with callgrind the start runs some fifty times slower, and the title's first animation tick (at
// 100 ms) would come before its first paint and load the sound module, which at full speed it never does. So
// until the title has painted, its ticks are held back: at full speed there is none to hold, and the count is
// that of a player's start.
class no_tick_before_the_title_paints : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (painted_) return false;
        if (event->type() == QEvent::Paint && qobject_cast<quorvel::startup_form*>(watched)) painted_ = true;
        return event->type() == QEvent::Timer && qobject_cast<QTimer*>(watched) &&
               qobject_cast<quorvel::startup_form*>(watched->parent());
    }

private:
    bool painted_ = false;
};

// At once, before any other work the paint left waiting for the next turn of the event loop.
[[noreturn]] void end_now() {
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool to_sign_in = argc > 1 && QByteArray(argv[1]) == "signin";
    quorvel::set_up_program();

    quorvel::real_game game;
    const quorvel::shared_state& state = game.state;

    QElapsedTimer since_hand_over;
    end_after_first_paint<quorvel::name_form> sign_in_painted([&] {
        std::printf("sign-in painted %.1f ms after the hand-over, %d names\n",
                    since_hand_over.nsecsElapsed() / 1e6, state.player_count());
        end_now();
    });
    end_after_first_paint<quorvel::startup_form> title_painted([&] {
        if (!to_sign_in) end_now();
        // The title's own work comes after its first paint: wait for it as a player would, then press.
        QTimer::singleShot(50, qApp, [&] {
            auto* title = qobject_cast<quorvel::startup_form*>(QApplication::activeWindow());
            QWidget* target = title ? static_cast<QWidget*>(title) : QApplication::topLevelWidgets().value(0);
            since_hand_over.start();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QApplication::sendEvent(target, &press);
        });
    });
    no_tick_before_the_title_paints no_early_tick;
    app.installEventFilter(&no_early_tick);
    app.installEventFilter(&title_painted);
    app.installEventFilter(&sign_in_painted);

    game.open_title();
    return QApplication::exec();
}
