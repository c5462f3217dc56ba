#pragma once

#include <vector>

#include "puzzle_board/board_model.h"

namespace quorvel::testing {

// Plays a board the way the screen does: clicks, and Timer1 ticks until a picked number has landed. Every
// action returns what all of its calls returned, sounds in order.
class board_driver {
public:
    board_driver(puzzle_variant variant, std::vector<int> numbers, int target, int level = 1,
                 bool combat = false)
        : board(std::move(variant)) {
        board.start_problem(
            {std::move(numbers), target, board.variant().first_level_code + level - 1, combat});
    }

    board_result click(int item) { return board.click_item(item); }
    board_result choose(step_operation op) { return board.click_operation(op); }
    board_result tick() { return board.tick(now += board.variant().timer1_ms / 1000.0); }

    // The glide on the first tick, a rest, the landing on the third.
    board_result land() {
        board_result all;
        for (int i = 0; i < 3; ++i)
            add(all, tick());
        return all;
    }
    board_result pick(int item) {
        board_result all = click(item);
        add(all, land());
        return all;
    }
    // A whole step; returns what its last number's click and landing did.
    board_result step(int first, step_operation op, int second) {
        pick(first);
        choose(op);
        return pick(second);
    }
    int answer(int step) const { return board.variant().answer_item(step); }

    static void add(board_result& all, const board_result& more) {
        all.sounds.insert(all.sounds.end(), more.sounds.begin(), more.sounds.end());
        if (more.paint_glide) all.paint_glide = more.paint_glide;
        if (more.wipe_glide) all.wipe_glide = more.wipe_glide;
        all.number_picked = all.number_picked || more.number_picked;
        if (more.step_accepted) all.step_accepted = more.step_accepted;
        if (more.step_wrong) all.step_wrong = more.step_wrong;
        all.problem_solved = all.problem_solved || more.problem_solved;
        all.reveal_finished = all.reveal_finished || more.reveal_finished;
        all.hide_first_hint_offer = all.hide_first_hint_offer || more.hide_first_hint_offer;
        all.hide_hint_label = all.hide_hint_label || more.hide_hint_label;
        all.hide_second_hint_offer = all.hide_second_hint_offer || more.hide_second_hint_offer;
        all.hide_second_hint_label = all.hide_second_hint_label || more.hide_second_hint_label;
        if (more.second_hint_text) all.second_hint_text = more.second_hint_text;
    }

    board_model board;
    double now = 100;
};

inline constexpr auto plus = step_operation::plus;
inline constexpr auto minus = step_operation::minus;
inline constexpr auto times = step_operation::times;
inline constexpr auto divides = step_operation::divides;

} // namespace quorvel::testing
