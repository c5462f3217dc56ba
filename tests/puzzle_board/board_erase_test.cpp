/*
 * Tests the erase control on each of the three puzzle screens through a board_driver. The first
 * test replays accepted steps with step(), half-enters the next step with pick() and, in some
 * rows, choose(), then calls click_erase(). It checks that the board is back to waiting for that
 * step's first number while earlier steps stay on the board. The second test walks one step click
 * by click to pin down when erase is offered and when clicking it does nothing.
 */
#include <gtest/gtest.h>

#include "puzzle_board/board_driver.h"

namespace quorvel {
namespace {

using namespace quorvel::testing;

// One step as the driver enters it: the first item index, the operation, and the second item
// index. The fields hold board item indices, not the numbers themselves.
struct entry {
    int first;
    step_operation op;
    int second;
};

TEST(erase_entry, takes_back_the_half_entered_step_of_each_screen) {
    struct row {
        puzzle_variant variant;
        std::vector<int> numbers;
        int target;
        int level;
        // Each of these is replayed with step() and must be accepted before the half step starts.
        std::vector<entry> before; // accepted steps
        int first;                 // the half-entered step's first number
        // When true, an operation is chosen before erasing. The test always uses minus, because no
        // second number follows and the operation is never judged.
        bool operation_chosen;
        std::string prompt;
    };
    const auto three = puzzle_variant::threeDM(), four = puzzle_variant::threeD4(),
               five = puzzle_variant::threeDS();
    const std::string again = "Click on the first number from your solution.";
    const std::string again_or_unsolvable = "Click on the first number from your solution or on UNSOLVABLE.";
    // Only the four-number row at level 3, step 1, expects the UNSOLVABLE prompt; the same board
    // at level 2 expects the plain one. In the third row, 8 / 2 = 4 is step 1, and the half step
    // starts from that answer's item.
    for (const auto& [variant, numbers, target, level, before, first, operation_chosen, prompt] : {
             row{three, {8, 2, 3}, 7, 3, {}, 0, false, again},
             row{three, {8, 2, 3}, 7, 3, {}, 0, true, again},
             row{three, {8, 2, 3}, 7, 1, {{0, divides, 1}}, three.answer_item(1), true, again},
             row{three, {8, 2, 3}, 7, 1, {{0, divides, 1}}, 2, false, again},
             row{four, {2, 3, 4, 6}, 36, 3, {}, 3, true, again_or_unsolvable},
             row{four, {2, 3, 4, 6}, 36, 2, {}, 3, true, again},
             row{four, {2, 3, 4, 6}, 36, 1, {{3, times, 2}}, 0, true, again},
             row{four,
                 {2, 3, 4, 6},
                 36,
                 1,
                 {{3, times, 2}, {four.answer_item(1), divides, 0}},
                 four.answer_item(2),
                 true,
                 again},
             row{five, {1, 2, 3, 4, 5}, 20, 1, {}, 4, false, again},
             row{five, {1, 2, 3, 4, 5}, 20, 1, {{4, times, 3}}, five.answer_item(1), true, again},
         }) {
        // Two replayed steps give step 3, the step being erased.
        const int step = static_cast<int>(before.size()) + 1;
        SCOPED_TRACE(variant.screen_name + " step " + std::to_string(step) +
                     (operation_chosen ? " with" : " without") + " its operation");
        board_driver d(variant, numbers, target, level);
        for (const auto& [a, op, b] : before)
            ASSERT_TRUE(d.step(a, op, b).step_accepted);
        d.pick(first);
        if (operation_chosen) d.choose(minus);
        // A precondition. The second test shows erase appears only once the first number has
        // landed.
        ASSERT_TRUE(d.board.erase_shown());

        const board_result r = d.board.click_erase();
        const board_model& board = d.board;
        // Erasing plays exactly one sound.
        EXPECT_EQ(r.sounds, std::vector<sound>{sound::laserppt});
        EXPECT_FALSE(board.erase_shown());
        EXPECT_EQ(board.prompt().text, prompt);
        EXPECT_EQ(board.prompt().style, prompt_style::guidance);
        // Erase takes back only the half-entered step; the board stays on the same step instead of
        // going back.
        EXPECT_EQ(board.current_step(), step);
        EXPECT_EQ(board.numbers_in_step(), 0);
        EXPECT_FALSE(board.operation_pending());
        const board_row& cleared = board.row(step);
        EXPECT_FALSE(cleared.slots[0].shown || cleared.operation || cleared.operation_buttons_shown);
        EXPECT_FALSE(cleared.panel_shown) << "no empty panel is left behind";
        for (int s = 1; s < step; ++s)
            EXPECT_TRUE(board.row(s).answer_shown) << "step " << s << " stays";

        EXPECT_EQ(board.item(first).state, item_state::available);
        // Checks that every item that is shown, available and pickable by the player on this
        // variant is clickable again, not only the freed one.
        for (int i = 0; i < variant.item_count(); ++i) {
            if (board.item(i).shown && board.item(i).state == item_state::available &&
                variant.player_may_pick(i)) {
                EXPECT_TRUE(board.item(i).clickable) << "item " << i;
            }
        }
        EXPECT_EQ(board.solution_started(), step > 1);
        EXPECT_EQ(board.second_step_started(), variant.has_second_hint && step > 2);
        // The UNSOLVABLE button depends on the variant's level code, counted from
        // first_level_code, so level 1 maps to first_level_code itself.
        EXPECT_EQ(board.no_solution_button_shown(),
                  step == 1 && variant.offers_no_solution(variant.first_level_code + level - 1));

        // The next click on a value used by an earlier step asks for a green square, not for an operation.
        if (step > 1 && !variant.in_use_squares_guarded) {
            // before[0].first was used by step 1, so it is in use and cannot start a step.
            d.click(before[0].first);
            EXPECT_EQ(board.prompt().text, "Please click on a green square.");
        }
        // The freed first number can start the step again.
        EXPECT_TRUE(d.pick(first).number_picked);
    }
}

TEST(erase_entry, is_offered_only_between_a_steps_first_number_landing_and_its_second_number) {
    board_driver d(puzzle_variant::threeDM(), {8, 2, 3}, 7);
    EXPECT_FALSE(d.board.erase_shown());
    d.click(0);
    // click() only starts the glide; land() below finishes it.
    EXPECT_FALSE(d.board.erase_shown()) << "not while the first number glides";
    // A click on erase while it is hidden is ignored and returns no sounds.
    EXPECT_TRUE(d.board.click_erase().sounds.empty());
    d.land();
    EXPECT_TRUE(d.board.erase_shown());
    d.choose(divides);
    // Choosing the operation keeps erase available.
    EXPECT_TRUE(d.board.erase_shown());
    d.click(1);
    EXPECT_FALSE(d.board.erase_shown()) << "the second number is on its way";
    EXPECT_TRUE(d.board.click_erase().sounds.empty());
    // Erase did not cancel the move: 8 / 2 = 4 leaves 4 and 3, which make 7.
    EXPECT_TRUE(d.land().step_accepted) << "so the step lands and is judged";
}

} // namespace
} // namespace quorvel
