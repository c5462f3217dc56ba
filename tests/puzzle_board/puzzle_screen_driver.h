#pragma once

#include <QMouseEvent>
#include <memory>
#include <string>

#include "puzzle_board/board_solution.h"
#include "puzzle_board/puzzle_screen.h"
#include "support/keyboard.h"
#include "support/screen_test.h"

namespace quorvel::testing {

struct game_setup {
    int game_level = 1;
    game_mode mode = game_mode::ten_problem;
    bool sound_on = true;
};

// A puzzle screen on fake services, played through its named controls while the test moves the clock and
// calls the timer handlers. The problem is whatever the seeded generator sets; the test reads the board's
// numbers and target and solves them with board_solution.
class puzzle_game {
public:
    explicit puzzle_game(game_setup choice = {}) {
        f.state.player_name = "Ann Lee";
        f.state.player_first_name = "Ann";
        f.state.game_level = choice.game_level;
        f.state.sound_on = choice.sound_on;
        f.state.time_trial_mode = choice.mode == game_mode::time_trial;
        f.state.ten_problem_mode = choice.mode == game_mode::ten_problem;
        f.state.combat_mode = choice.mode == game_mode::combat;
        f.state.game_mode = static_cast<int>(choice.mode);
        f.state.time_trial_seconds = puzzle_size_of(choice.game_level) == 3 ? 150 : 240;
        f.state.time_trial_tried = true;
        f.state.games_played = 7;
    }

    puzzle_screen& open() {
        owned_ = std::make_unique<puzzle_screen>(f.bundle, puzzle_variant::for_level(f.state.game_level));
        return drive(owned_.get());
    }
    // A screen opened some other way, as by a real navigator, which owns it.
    puzzle_screen& drive(puzzle_screen* opened) {
        screen = opened;
        screen->Timer1->stop(); // the test drives the ticks
        screen->Timer2->stop();
        return *screen;
    }

    const puzzle_variant& variant() const { return screen->variant(); }
    const board_model& board() const { return screen->board(); }

    QWidget* control(const std::string& name) const {
        auto* w = screen->findChild<QWidget*>(QString::fromStdString(name));
        EXPECT_NE(w, nullptr) << "no control named " << name;
        return w;
    }
    bool shown(const std::string& name) const {
        QWidget* w = control(name);
        return w && w->isVisibleTo(screen);
    }
    std::string text(const std::string& name) const {
        auto* label = qobject_cast<QLabel*>(control(name));
        return label ? label->text().toStdString() : std::string{};
    }
    QColor background(const std::string& name) const {
        QWidget* w = control(name);
        return w ? w->palette().color(QPalette::Window) : QColor();
    }
    QColor digits(const std::string& name) const {
        QWidget* w = control(name);
        return w ? w->palette().color(QPalette::WindowText) : QColor();
    }
    // Guidance prompts are transparent; warnings stand on yellow.
    bool opaque(const std::string& name) const {
        QWidget* w = control(name);
        return w && w->autoFillBackground();
    }
    Qt::CursorShape pointer(const std::string& name) const {
        QWidget* w = control(name);
        return w ? w->cursor().shape() : Qt::ArrowCursor;
    }

    void click(const std::string& name) {
        if (QWidget* w = control(name)) QTest::mouseClick(w, Qt::LeftButton);
    }
    void press(const std::string& name) {
        if (QWidget* w = control(name)) QTest::mousePress(w, Qt::LeftButton);
    }
    // The pointer moves to `at` (in the control's own pixels) while the button is held.
    void drag(const std::string& name, QPoint at) {
        if (QWidget* w = control(name)) {
            QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &move);
        }
    }
    void release(const std::string& name, QPoint at) {
        if (QWidget* w = control(name)) QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    }

    // The control that shows an item: a number square or a step answer.
    std::string item_name(int item) const {
        if (variant().is_square(item)) return "puzzle_square_" + std::to_string(item);
        return screen->rows[static_cast<std::size_t>(variant().step_of_item(item) - 1)]
            .answer->objectName()
            .toStdString();
    }
    std::string operation_name(int step, step_operation op) const {
        return screen->rows[static_cast<std::size_t>(step - 1)]
            .operation_button[static_cast<std::size_t>(op) - 1]
            ->objectName()
            .toStdString();
    }

    void tick1() {
        f.time.advance(variant().timer1_ms / 1000.0);
        last1_ = f.time.seconds;
        screen->on_timer1();
    }
    void tick2() {
        f.time.advance(variant().timer2_ms / 1000.0);
        last2_ = f.time.seconds;
        screen->on_timer2();
    }
    // Both timers run for `seconds`, each tick in its turn.
    void wait(double seconds) {
        const double t1 = variant().timer1_ms / 1000.0, t2 = variant().timer2_ms / 1000.0;
        const double end = f.time.seconds + seconds;
        // A timer that has not run for a while runs once now, not once for every period it missed.
        last1_ = std::max(last1_, f.time.seconds - t1);
        last2_ = std::max(last2_, f.time.seconds - t2);
        while (true) {
            const double next1 = last1_ + t1, next2 = last2_ + t2;
            const double next = std::min(next1, next2);
            if (next > end + 1e-9) break;
            f.time.seconds = std::max(f.time.seconds, next);
            if (next == next1) {
                last1_ = next;
                screen->on_timer1();
            } else {
                last2_ = next;
                screen->on_timer2();
            }
        }
        f.time.seconds = end;
    }

    void start() {
        click("start_image");
        last1_ = last2_ = f.time.seconds;
    }
    // The glide on the first tick, a rest, the landing on the third.
    void land() {
        for (int i = 0; i < 3; ++i)
            tick1();
    }
    void pick(int item) {
        click(item_name(item));
        land();
    }
    void enter(int step, const entered_step& s) {
        pick(s.first_item);
        click(operation_name(step, s.operation));
        pick(s.second_item);
    }
    // The quick key of an item: a square's letter, or an earlier step's number; of an operation, its sign.
    Qt::Key quick_key_of_item(int item) const {
        const puzzle_variant& v = variant();
        return static_cast<Qt::Key>(v.is_square(item) ? Qt::Key_A + item
                                                      : Qt::Key_1 + v.step_of_item(item) - 1);
    }
    static Qt::Key quick_key_of(step_operation op) {
        constexpr std::array<Qt::Key, 4> signs{Qt::Key_Plus, Qt::Key_Minus, Qt::Key_X, Qt::Key_Slash};
        return signs[static_cast<std::size_t>(op) - 1];
    }
    // The steps typed with the quick keys to whatever window is in front, each number landing before the next
    // key; the number of keys typed.
    int enter_by_quick_keys(const std::vector<entered_step>& steps) {
        for (const entered_step& s : steps) {
            type(quick_key_of_item(s.first_item));
            land();
            type(quick_key_of(s.operation));
            type(quick_key_of_item(s.second_item));
            land();
        }
        return 3 * static_cast<int>(steps.size());
    }
    std::vector<entered_step> solution() const {
        const auto steps = solution_steps(variant(), board().numbers(), board().target());
        EXPECT_TRUE(steps) << "the problem on the board has no solution";
        return steps.value_or(std::vector<entered_step>{});
    }
    // One click on the reveal button and the ticks that show the step.
    void reveal() {
        click("SHOW_STEPS_3_AND_4_IMAGE");
        while (board().reveal_requested() && board().completion_ready())
            tick2();
    }
    void solve() {
        const auto steps = solution();
        for (std::size_t i = 0; i < steps.size(); ++i)
            enter(static_cast<int>(i) + 1, steps[i]);
        if (variant().system_finishes()) {
            reveal();
            reveal();
        }
    }
    // Solves the problem, or claims it has none when so.
    void finish() {
        if (screen->problem().no_solution_puzzle)
            click("no_solution_image");
        else
            solve();
    }
    // A problem from the start click to its end, taking about `seconds`.
    void play_problem(double seconds = 1) {
        start();
        wait(seconds);
        finish();
    }

    fake_services f;
    puzzle_screen* screen = nullptr;

private:
    std::unique_ptr<puzzle_screen> owned_;
    double last1_ = 0, last2_ = 0;
};

inline const QColor green{0, 255, 0};
inline const QColor cyan{0, 255, 255};
inline const QColor blue{0, 0, 255};
inline const QColor yellow{255, 255, 0};
inline const QColor magenta{255, 0, 255};

} // namespace quorvel::testing
