// Plays a three-number problem and a warm-up problem with the keyboard alone (Tab to a control and Space or
// Return there, and the quick keys) on the real screens, then opens a score report and counts a combat
// countdown's texts, for the screen-reader test (listen.py), which starts this program on its own display and
// accessibility bus and checks what a screen reader would speak. Each line "expect: <words>" names words that
// must be spoken, in this order, and a line "fail: <why>" a fault found here; the program then waits to be
// ended, so that nothing it told the bus is cut off.
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <array>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "puzzle_board/board_solution.h"
#include "puzzle_board/puzzle_screen.h"
#include "records/show_scores_form.h"
#include "support/fakes.h"
#include "support/keyboard.h"
#include "ui/announcer.h"
#include "ui/look.h"
#include "warmup/Multiple_Choice_form.h"

using namespace quorvel;
using namespace quorvel::testing;

namespace {

void expect(const QString& words) {
    std::printf("expect: %s\n", words.toUtf8().constData());
    std::fflush(stdout);
}

// How many notifications the screens showed, and how many of them the listener has read. A screen reader
// reads a notification's name when the event reaches it; the child's next press comes seconds later, so the
// player waits for the listener before it presses again.
QByteArray last_spoken, last_read, input;
bool input_closed = false, looked = false;

// The listener sends each name it read, one a line.
void on_input() {
    char buffer[4096];
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) input_closed = true;
    if (got > 0) input.append(buffer, got);
    for (qsizetype end = input.indexOf('\n'); end >= 0; end = input.indexOf('\n')) {
        const QByteArray line = input.left(end);
        input.remove(0, end + 1);
        if (line == "looked")
            looked = true;
        else
            last_read = line;
    }
}

// One action of the child, then the turn of the event loop in which the screen's announcer speaks, and the
// listener's reading of it.
void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QElapsedTimer waited;
    waited.start();
    while (last_read != last_spoken && !input_closed && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// The window shown, mapped and active, as the child has it when it opens.
void open_for_keys(QWidget& screen) {
    screen.show();
    if (!QTest::qWaitForWindowExposed(&screen))
        std::fprintf(stderr, "spoken_play: the window never showed\n");
    screen.activateWindow();
    bring_to_front(screen);
    if (auto* notice = screen.findChild<announcer*>(QStringLiteral("spoken_notice")))
        QObject::connect(notice, &announcer::spoken, notice,
                         [](const QString& text) { last_spoken = text.toUtf8(); });
}

// Asks the listener to read the screens' tree over the bus, as a screen reader's review does, and to find
// these controls in it, in this order: each a role and a name. Waits until it has looked.
void expect_in_tree(const std::vector<std::pair<QString, QString>>& controls) {
    for (const auto& [role, name] : controls)
        std::printf("look: %s\t%s\n", role.toUtf8().constData(), name.toUtf8().constData());
    std::printf("look-now\n");
    std::fflush(stdout);
    looked = false;
    QElapsedTimer waited;
    waited.start();
    while (!looked && !input_closed && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Qt hands every key to the accessibility bus first and delivers it when the bus answers, in a later turn of
// the event loop; the key has done its work once its release reaches a control of the window (after a Tab,
// another control than the one that had the key's press).
class key_delivery : public QObject {
public:
    bool released = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) released = true;
        return false;
    }
};

// One key as the child types it, to whatever has the focus in the screen.
void type_key(QWidget& screen, Qt::Key k) {
    QWidget* focused = screen.focusWidget() ? screen.focusWidget() : &screen;
    key_delivery delivered;
    const QList<QWidget*> controls = screen.findChildren<QWidget*>() << &screen;
    for (QWidget* w : controls)
        w->installEventFilter(&delivered);
    QTest::keyClick(focused, k);
    QElapsedTimer waited;
    waited.start();
    while (!delivered.released && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (QWidget* w : controls)
        w->removeEventFilter(&delivered);
}

std::string focused_name(QWidget& screen) {
    return screen.focusWidget() ? screen.focusWidget()->objectName().toStdString() : std::string{};
}

// The child walks to a control with Tab, as far as it takes, and presses a key there;
// QUORVEL_PLAY_BY_MOUSE=1 clicks instead, for a session with Orca listening too (with a screen reader
// running, Qt hands every key to it first and delivers it only when it answers, seconds later).
void press(QWidget& screen, const std::string& control, Qt::Key k = Qt::Key_Space) {
    auto* w = screen.findChild<QWidget*>(QString::fromStdString(control));
    if (!w) {
        std::fprintf(stderr, "spoken_play: no control named %s\n", control.c_str());
        return;
    }
    if (qEnvironmentVariableIntValue("QUORVEL_PLAY_BY_MOUSE") == 1) {
        QTest::mouseClick(w, Qt::LeftButton);
    } else {
        for (int tabs = 0; tabs < 40 && focused_name(screen) != control; ++tabs)
            type_key(screen, Qt::Key_Tab);
        if (focused_name(screen) != control)
            std::fprintf(stderr, "spoken_play: Tab never reaches %s\n", control.c_str());
        type_key(screen, k);
    }
    settle();
}

// A quick key, wherever the focus is; the mouse clicks its control instead when asked to.
void quick_key(QWidget& screen, Qt::Key k, const std::string& control) {
    if (qEnvironmentVariableIntValue("QUORVEL_PLAY_BY_MOUSE") == 1) {
        if (auto* w = screen.findChild<QWidget*>(QString::fromStdString(control)))
            QTest::mouseClick(w, Qt::LeftButton);
    } else {
        type_key(screen, k);
    }
    settle();
}

std::unique_ptr<QWidget> play_puzzle(fake_services& f) {
    f.state.player_name = "Ann Lee";
    f.state.player_first_name = "Ann";
    f.state.game_level = 1;
    f.state.time_trial_tried = true;
    f.state.hint_delay_seconds = 5;
    auto owned = std::make_unique<puzzle_screen>(f.bundle, puzzle_variant::for_level(1));
    puzzle_screen& screen = *owned;
    screen.Timer1->stop();
    screen.Timer2->stop();
    open_for_keys(screen);
    const auto tick = [&] {
        f.time.advance(screen.variant().timer1_ms / 1000.0);
        screen.on_timer1();
        screen.on_timer2();
        settle();
    };

    press(screen, "start_image", Qt::Key_Return);
    expect(QStringLiteral("Make %1.").arg(screen.board().target()));
    while (!screen.findChild<QWidget*>(QStringLiteral("SHOW_FIRST_HINT_IMAGE"))->isVisible())
        tick();
    press(screen, "SHOW_FIRST_HINT_IMAGE");
    expect(screen.HINT_LABEL->text());

    const auto steps = solution_steps(screen.variant(), screen.board().numbers(), screen.board().target());
    // The quick keys: a square by its letter, an earlier step's result by its number, an operation by its
    // sign.
    const auto pick = [&](int i) {
        const puzzle_variant& v = screen.variant();
        if (v.is_square(i))
            quick_key(screen, static_cast<Qt::Key>(Qt::Key_A + i), "puzzle_square_" + std::to_string(i));
        else
            quick_key(screen, static_cast<Qt::Key>(Qt::Key_1 + v.step_of_item(i) - 1),
                      screen.rows[static_cast<std::size_t>(v.step_of_item(i) - 1)]
                          .answer->objectName()
                          .toStdString());
    };
    constexpr std::array<Qt::Key, 4> signs{Qt::Key_Plus, Qt::Key_Minus, Qt::Key_X, Qt::Key_Slash};
    for (std::size_t k = 0; k < steps->size(); ++k) {
        const entered_step& s = (*steps)[k];
        const int step = static_cast<int>(k) + 1;
        const auto land = [&] {
            for (int i = 0; i < 3; ++i)
                tick();
        };
        pick(s.first_item);
        land();
        const auto op = static_cast<std::size_t>(s.operation) - 1;
        quick_key(screen, signs[op], screen.rows[k].operation_button[op]->objectName().toStdString());
        pick(s.second_item);
        land();
        expect(QStringLiteral("Step %1:").arg(step));
        if (step == 1) {
            // The first step reads as one line after the squares it used, each read with its letter.
            const auto value = [&](int i) { return QString::number(screen.board().item(i).value); };
            // The row as the screen shows it, larger number first where the operation needs it.
            const QString row =
                QStringLiteral("First step: %1 %2 %3 equals %4")
                    .arg(screen.rows[0].slot[0]->text(), QString::fromUtf8(spoken(s.operation)),
                         screen.rows[0].slot[1]->text(), value(screen.variant().answer_item(1)));
            expect_in_tree({{QStringLiteral("push button"), QStringLiteral("A, %1, ").arg(value(0))},
                            {QStringLiteral("label"), row}});
        }
    }
    for (int i = 0; i < 10; ++i)
        tick();
    expect(QStringLiteral("Correct!"));
    screen.hide();
    return owned;
}

std::unique_ptr<QWidget> play_warmup(fake_services& f) {
    f.state.player_name = "Ann Lee";
    f.state.player_first_name = "Ann";
    f.state.game_level = -4;
    f.state.time_trial_tried = true;
    auto owned = std::make_unique<Multiple_Choice_form>(f.bundle);
    Multiple_Choice_form& screen = *owned;
    screen.Timer1->stop();
    screen.Timer2->stop();
    open_for_keys(screen);
    press(screen, "start_image", Qt::Key_Return);
    const warmup_problem& p = screen.game().problem();
    expect(QStringLiteral("Your numbers are %1 and %2.").arg(p.first).arg(p.second));
    f.time.advance(0.07);
    screen.on_timer1();
    settle();
    expect_in_tree(
        {{QStringLiteral("push button"),
          QStringLiteral("A, %1, choice").arg(screen.puzzle_square[first_choice_square]->text())}});
    for (int i = first_choice_square; i < warmup_squares; ++i)
        if (screen.puzzle_square[static_cast<std::size_t>(i)]->text() == QString::number(p.correct_answer)) {
            quick_key(screen, static_cast<Qt::Key>(Qt::Key_A + i - first_choice_square),
                      "puzzle_square_" + std::to_string(i));
            break;
        }
    expect(QStringLiteral("Correct!"));
    screen.hide();
    return owned;
}

// A combat game's countdown tells assistive tools of a new text once for each number it shows, not twice on
// every tick. Counted here, where Qt is on the accessibility bus and hands on everything it would tell it; a
// fault goes to the listener as a line "fail: <why>".
QObject* countdown_label = nullptr;
int countdown_told = 0;

void count_countdown_texts(QAccessibleEvent* event) {
    if (event->object() == countdown_label && event->type() == QAccessible::NameChanged) ++countdown_told;
}

void count_combat_countdown(fake_services& f) {
    f.state.game_level = 1;
    f.state.combat_mode = true;
    f.state.ten_problem_mode = false;
    f.state.game_mode = 3;
    puzzle_screen screen(f.bundle, puzzle_variant::for_level(1));
    screen.Timer1->stop();
    screen.Timer2->stop();
    screen.show();
    screen.on_start();
    screen.on_key('q'); // Q buzzes and lets the 8 seconds run out; P then has the steal's 15 seconds
    QLabel& countdown = *screen.average_score_label;
    countdown_label = &countdown;
    const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler(&count_countdown_texts);
    int numbers_shown = 0;
    QString last_shown = countdown.text();
    for (int tenth = 0; tenth < 120; ++tenth) {
        f.time.advance(0.1);
        screen.on_timer2();
        if (countdown.isHidden() || countdown.text() == last_shown) continue;
        ++numbers_shown;
        last_shown = countdown.text();
    }
    QAccessible::installUpdateHandler(bridge);
    if (numbers_shown < 10 || countdown_told != numbers_shown)
        std::printf(
            "fail: the combat countdown told assistive tools of %d new texts while it showed %d numbers\n",
            countdown_told, numbers_shown);
    std::fflush(stdout);
    screen.hide();
}

// The score report of a ten-problem game: the scores and the rank reached are read as the ladders start.
std::unique_ptr<QWidget> open_report(fake_services& f) {
    f.state.player_name = "Ann Lee";
    f.state.player_first_name = "Ann";
    f.state.game_level = 1;
    f.state.last_game_score = 1138;
    if (!f.log.append({"Ann Lee", "12-14-2026", 1, false, 1138, 5}).ok)
        std::fprintf(stderr, "spoken_play: the score log could not be written\n");
    auto owned = std::make_unique<show_scores_form>(f.bundle);
    owned->Timer1->stop();
    open_for_keys(*owned);
    settle();
    expect(QStringLiteral("THIS GAME: 1138."));
    expect(QStringLiteral("Rank for this game: MATH PRO."));
    return owned;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    look::use_keyboard_style();
    // The bridge to the accessibility bus connects after the program starts; what is said before would be
    // lost.
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, on_input);
    if (!QAccessible::isActive()) {
        std::fprintf(stderr, "spoken_play: Qt never reached the accessibility bus\n");
        return 2;
    }
    // The screens stay until the end: the listener asks them about what they said after they said it.
    fake_services puzzle_services, warmup_services, report_services, combat_services;
    const std::unique_ptr<QWidget> puzzle = play_puzzle(puzzle_services);
    const std::unique_ptr<QWidget> warmup = play_warmup(warmup_services);
    const std::unique_ptr<QWidget> report = open_report(report_services);
    count_combat_countdown(combat_services);
    std::printf("played\n");
    std::fflush(stdout);
    // Runs on until the listener closes our input, answering its questions about the screens.
    while (!input_closed)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return 0;
}
