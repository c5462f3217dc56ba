/*
 * Plays the warm-up Multiple_Choice_form into a named state. A local player advances the manual
 * clock by 0.07 s before each timer1 tick and 0.1 s before each timer2 tick, and reads the game's
 * view to find squares by value. answer clicks the right squares: the single correct answer in the
 * basic kind, or the problem's results in the advanced kind.
 */
#include "warmup_states.h"

#include "warmup/Multiple_Choice_form.h"

namespace quorvel::testing_tools {
namespace {

struct player {
    Multiple_Choice_form& screen;
    manual_clock& time;

    const warmup_game& game() const { return screen.game(); }
    void tick1() {
        time.seconds += 0.07;
        screen.on_timer1();
    }
    void tick2() {
        time.seconds += 0.1;
        screen.on_timer2();
    }
    void start() {
        screen.on_start();
        tick1();
    }
    int square_of(int value) const {
        // Returns the first shown choice square holding value, or -1 when none does.
        for (int i = first_choice_square; i < warmup_squares; ++i)
            if (game().view().square_shown[static_cast<std::size_t>(i)] &&
                game().view().square_value[static_cast<std::size_t>(i)] == value)
                return i;
        return -1;
    }
    int wrong_square() const {
        // Returns the first choice square that is wrong for the kind (not a result when advanced,
        // not the correct answer otherwise), or -1.
        for (int i = first_choice_square; i < warmup_squares; ++i) {
            const int value = game().view().square_value[static_cast<std::size_t>(i)];
            if (game().kind().advanced() ? !game().problem().is_result(value)
                                         : value != game().problem().correct_answer)
                return i;
        }
        return -1;
    }
    // Clicks every right choice, leaving `left` of them.
    void answer(int left = 0) {
        const warmup_problem& p = game().problem();
        // Basic kind: one click on the correct answer, none when left is nonzero.
        if (!game().kind().advanced()) {
            if (left == 0) screen.on_square(square_of(p.correct_answer));
            return;
        }
        // Advanced: clicks shown result squares in order; with 4 answers and left 2, it clicks the
        // first two.
        int to_click = p.correct_answer_count - left;
        for (int i = first_choice_square; i < warmup_squares && to_click > 0; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (game().view().square_shown[k] && p.is_result(game().view().square_value[k])) {
                screen.on_square(i);
                --to_click;
            }
        }
    }
};

} // namespace

bool play_warmup_into(Multiple_Choice_form& screen, manual_clock& time, const std::string& state) {
    player p{screen, time};
    if (state == "open") return true;
    if (state == "gameover") {
        // Ten problems are started, given 3 s, answered and closed with a tick; 12 timer2 ticks
        // then follow.
        for (int problem = 0; problem < 10; ++problem) {
            p.start();
            time.seconds += 3;
            p.answer();
            p.tick1();
        }
        for (int i = 0; i < 12; ++i)
            p.tick2();
        return screen.game().view().game_over_shown;
    }
    if (state == "three" || state == "four" || state == "signs") {
        if (!screen.game().kind().advanced()) return false;
        const int wanted = state == "four" ? 4 : 3;
        // Tries up to nine problems for one with 3 or 4 answers; the others are answered and
        // closed.
        for (int problem = 0; problem < 9; ++problem) {
            p.start();
            if (screen.game().problem().correct_answer_count == wanted) {
                if (state == "signs") {
                    // Leaves two answers unclicked, then 30 timer2 ticks.
                    p.answer(2);
                    for (int i = 0; i < 30; ++i)
                        p.tick2();
                    return true;
                }
                p.answer();
                return true;
            }
            p.answer();
            p.tick1();
        }
        return false;
    }
    p.start();
    time.seconds += 2;
    p.tick1();
    if (state == "problem") return true;
    if (state == "hint") {
        // Undoes the 2 s and the start tick's 0.07 s, then adds 15 s: from a start at T the clock
        // reads T+15.07, and T+15.14 after this tick.
        time.seconds = time.seconds - 2.07 + 15;
        p.tick1();
        return true;
    }
    if (state == "wrong") {
        screen.on_square(p.wrong_square());
        return true;
    }
    if (state == "right") {
        // The tick after the answer closes the problem, as a child sees it.
        p.answer();
        p.tick1();
        return true;
    }
    return false;
}

} // namespace quorvel::testing_tools
