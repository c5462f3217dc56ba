/*
 * Drives a puzzle_screen into a named state by calling its click, key and timer handlers directly
 * while the manual_clock is moved by hand, so a state is reached the same way on every run. A
 * local player holds the screen and clock: each tick adds one timer period to the clock before
 * firing the handler, pick follows a click with three timer1 ticks, and enter types a whole step.
 * play_into branches on the state name, and the steps it enters come from solution_steps on the
 * board's numbers and target.
 */
#include "puzzle_states.h"

#include "puzzle_board/board_solution.h"
#include "puzzle_board/puzzle_screen.h"

namespace quorvel::testing_tools {
namespace {

// Holds references only, so the screen and clock must outlive the player.
struct player {
    puzzle_screen& screen;
    manual_clock& time;

    const puzzle_variant& variant() const { return screen.variant(); }
    void tick1() {
        // The clock moves by one timer1 period before the handler runs, so the handler reads a
        // time one period later.
        time.seconds += variant().timer1_ms / 1000.0;
        screen.on_timer1();
    }
    void tick2() {
        time.seconds += variant().timer2_ms / 1000.0;
        screen.on_timer2();
    }
    void pick(int item) {
        screen.on_item(item);
        // Every click is followed by three timer1 ticks before the next input.
        for (int i = 0; i < 3; ++i)
            tick1();
    }
    // step is 1-based; finish and play_into pass 1 for the first step.
    void enter(int step, const entered_step& s) {
        pick(s.first_item);
        screen.on_operation(step, s.operation);
        pick(s.second_item);
    }
    // Empty when solution_steps finds no way to the target; callers then report the state as
    // unreachable.
    std::optional<std::vector<entered_step>> solution() const {
        return solution_steps(variant(), screen.board().numbers(), screen.board().target());
    }
    void reveal_one() {
        screen.on_reveal();
        // Ticks timer2 until the reveal is no longer requested or completion is no longer ready.
        while (screen.board().reveal_requested() && screen.board().completion_ready())
            tick2();
    }
    // Solves or rightly claims the problem on the board; the system's steps are shown too.
    bool finish() {
        // A no-solution puzzle is claimed instead of solved, and that counts as finished.
        if (screen.problem().no_solution_puzzle) {
            screen.on_no_solution();
            return true;
        }
        const auto steps = solution();
        if (!steps) return false;
        for (std::size_t i = 0; i < steps->size(); ++i)
            enter(static_cast<int>(i) + 1, (*steps)[i]);
        if (variant().system_finishes()) {
            reveal_one();
            reveal_one();
        }
        // Succeeds when the board is solved or the problem has stopped running.
        return screen.board().solved() || !screen.score().problem_running;
    }
    // Plays problems of `seconds` each until the game is over.
    bool play_game(double seconds) {
        // Capped at 40 problems; false if neither the game-over nor the bonus screen showed by
        // then.
        for (int problem = 0; problem < 40; ++problem) {
            screen.on_start();
            // play_into passes 3 seconds a problem for gameover and 50 for bonus.
            time.seconds += seconds;
            if (!finish()) return false;
            if (screen.GAME_OVER->isVisibleTo(&screen) || screen.hint_bonus_screen->isVisibleTo(&screen))
                return true;
        }
        return false;
    }
    // A combat game that P wins: Q takes every fourth problem.
    bool play_combat_game() {
        for (int problem = 0; problem < 40; ++problem) {
            screen.on_start();
            time.seconds += 2;
            // problem % 4 == 3 gives 'q' on problems 3, 7, 11 and so on, so Q buzzes one problem
            // in four and P buzzes the rest.
            screen.on_key(problem % 4 == 3 ? 'q' : 'p');
            if (!finish()) return false;
            if (screen.GAME_OVER->isVisibleTo(&screen)) return true;
        }
        return false;
    }
};

} // namespace

bool play_into(puzzle_screen& screen, manual_clock& time, const std::string& state) {
    player p{screen, time};
    if (state == "open") return true;
    if (state == "gameover") return p.play_game(3);
    if (state == "bonus") return p.play_game(50);
    if (state == "winner") return p.play_combat_game();

    // Every state below starts exactly one problem first.
    screen.on_start();
    if (state == "rest") return true;
    if (state == "point") {
        time.seconds += 2;
        p.tick2();
        screen.on_key('p');
        return p.finish() && screen.correct_image->isVisibleTo(&screen);
    }
    // Q buzzes after 2 s and one timer2 tick; steal and closed then add 9 s and a tick, then 3 s
    // or 16 s before the final tick.
    if (state == "buzz" || state == "steal" || state == "closed") {
        time.seconds += 2;
        p.tick2();
        screen.on_key('q');
        if (state != "buzz") {
            time.seconds += 9;
            p.tick2();
            time.seconds += state == "closed" ? 16 : 3;
        }
        p.tick2();
        if (state == "steal") return screen.match().phase() == combat_phase::steal;
        if (state == "closed") return screen.match().phase() == combat_phase::closed;
        const auto steps = p.solution();
        // For buzz, the first item of a known solution is picked, and after 5 s more the phase
        // must be answering.
        if (steps) p.pick(steps->front().first_item);
        time.seconds += 5;
        p.tick2();
        return screen.match().phase() == combat_phase::answering;
    }
    if (state == "offer" || state == "hint") {
        // After 16 s and one timer1 tick, offer checks for the first-hint image; hint clicks it
        // and checks for the hint label.
        time.seconds += 16;
        p.tick1();
        if (state == "offer") return screen.SHOW_FIRST_HINT_IMAGE->isVisibleTo(&screen);
        screen.on_first_hint();
        return screen.HINT_LABEL->isVisibleTo(&screen);
    }
    if (state == "claim") {
        if (!screen.no_solution_image) return false;
        // No-solution puzzles are finished and replaced, so the claim is made on a problem that
        // has a solution.
        while (screen.problem().no_solution_puzzle) {
            p.finish();
            screen.on_start();
        }
        time.seconds += 4;
        p.tick1();
        screen.on_no_solution();
        return true;
    }
    // Every remaining state needs a solution path.
    const auto steps = p.solution();
    if (!steps) return false;
    if (state == "glide") {
        // One tick only, where pick would give three.
        screen.on_item(steps->front().first_item);
        p.tick1();
        return true;
    }
    if (state == "operation") {
        p.pick(steps->front().first_item);
        return true;
    }
    if (state == "erase") {
        p.pick(steps->front().first_item);
        screen.on_operation(1, steps->front().operation);
        screen.on_erase();
        return true;
    }
    if (state == "wrong") {
        // A first step that leads nowhere; false when none exists.
        const auto dead_end =
            dead_end_first_step(p.variant(), screen.board().numbers(), screen.board().target());
        if (!dead_end) return false;
        p.enter(1, *dead_end);
        return true;
    }
    if (state == "midway") {
        p.enter(1, steps->front());
        // After the first step, 6 s and one tick pass before the second step's first item is
        // picked.
        time.seconds += 6;
        p.tick1();
        p.pick((*steps)[1].first_item);
        return true;
    }
    // The remaining states enter the whole solution first.
    for (std::size_t i = 0; i < steps->size(); ++i)
        p.enter(static_cast<int>(i) + 1, (*steps)[i]);
    if (state == "solved") return true;
    // reveal and revealed need the system to finish the problem; otherwise false.
    if (!p.variant().system_finishes()) return false;
    if (state == "reveal") {
        screen.on_reveal();
        // A fixed nine timer2 ticks, unlike reveal_one, which ticks until completion is no longer
        // pending.
        for (int i = 0; i < 9; ++i)
            p.tick2();
        return true;
    }
    if (state == "revealed") {
        p.reveal_one();
        p.reveal_one();
        return true;
    }
    // Unknown names reach here and return false.
    return false;
}

} // namespace quorvel::testing_tools
