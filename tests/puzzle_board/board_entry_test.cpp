/*
 * Checks how the puzzle board takes a step — a number, an operation, then a second number — on the
 * three-, four- and five-number screens. board_driver does each pick by clicking a square and
 * ticking Timer1 until the glide lands. Tests read the board_model's prompt text and style, item
 * states, cursors and rows, and the result each call returns. The screens differ in which prompts
 * are warnings, whether squares in use lie under guards, which placed numbers answer a click and
 * when step answers become pickable. Combat mode also waits for the squares to be made clickable.
 */
#include <gtest/gtest.h>

#include "puzzle_board/board_driver.h"
#include "puzzle_board/board_model.h"

namespace quorvel {
namespace {

using namespace quorvel::testing;
using sounds = std::vector<sound>;

constexpr const char* black_squares = "Please click on one of the black operation squares below.";
constexpr const char* green_square = "Please click on a green square.";

struct screen_case {
    puzzle_variant variant;
    std::vector<int> numbers;
    int target;
};

// One puzzle per screen, in the order the tests index them; 8, 2, 3 reach 7 as 8 ÷ 2 = 4, then 4 +
// 3.
std::vector<screen_case> screens() {
    return {{puzzle_variant::threeDM(), {8, 2, 3}, 7},
            {puzzle_variant::threeD4(), {2, 3, 4, 6}, 36},
            {puzzle_variant::threeDS(), {1, 2, 3, 4, 5}, 20}};
}

void expect_prompt(const board_model& board, const std::string& text, prompt_style style) {
    EXPECT_EQ(board.prompt().text, text);
    EXPECT_EQ(board.prompt().style, style);
}

TEST(board_entry, a_step_is_entered_number_operation_number_with_its_prompts_sounds_and_glides) {
    for (const auto& [variant, numbers, target] : screens()) {
        SCOPED_TRACE(variant.screen_name);
        board_driver d(variant, numbers, target);
        const board_model& b = d.board;
        expect_prompt(b, "Now click on the first number from your solution.", prompt_style::guidance);
        EXPECT_TRUE(b.prompt().shown);
        EXPECT_EQ(b.item_cursor(0), cursor_kind::hand);

        // The first number plays drop2, is marked in use in the step's colour and sets the wait
        // cursor; its row's caption shows at once.
        board_result r = d.click(0);
        EXPECT_EQ(r.sounds, sounds{sound::drop2});
        EXPECT_TRUE(r.number_picked);
        expect_prompt(b, "Now click below on the correct operation.", prompt_style::guidance);
        EXPECT_EQ(b.screen_cursor(), cursor_kind::wait);
        EXPECT_EQ(b.item(0).state, item_state::in_use);
        EXPECT_EQ(b.item_background(0), in_use_background);
        EXPECT_EQ(b.item_digits(0), variant.step_colour(1));
        EXPECT_TRUE(b.solution_started());
        EXPECT_TRUE(b.row(1).caption_shown);
        EXPECT_FALSE(b.row(1).slots[0].shown) << "the slot waits for the glide";

        // The first tick plays whoosh and paints a line from the square's top-left to glide_above
        // pixels over the slot, filling the slot.
        r = d.tick();
        EXPECT_EQ(r.sounds, sounds{sound::whoosh});
        const pixel_rect slot = variant.row_layout(1).first_slot;
        const glide_line line{variant.layout.squares[0].top_left(),
                              {slot.left, slot.top - variant.layout.glide_above}};
        EXPECT_EQ(r.paint_glide, line);
        EXPECT_TRUE(b.row(1).slots[0].shown);
        EXPECT_EQ(b.row(1).slots[0].value, numbers[0]);
        r = d.tick();
        EXPECT_TRUE(r.sounds.empty());
        EXPECT_FALSE(r.wipe_glide);
        EXPECT_TRUE(b.busy()) << "still gliding";
        // The third tick wipes the same line, restores the cursor and offers the operation buttons
        // and erase.
        r = d.tick();
        EXPECT_EQ(r.wipe_glide, line);
        EXPECT_TRUE(r.sounds.empty());
        EXPECT_EQ(b.screen_cursor(), cursor_kind::normal);
        EXPECT_TRUE(b.row(1).operation_buttons_shown);
        EXPECT_TRUE(b.erase_shown());
        expect_prompt(b, "Now select plus, minus, times, or divides.", prompt_style::guidance);

        // The operation plays drop2, replaces the buttons with the row's panel and turns the used
        // square's cursor to no_drop.
        r = d.choose(plus);
        EXPECT_EQ(r.sounds, sounds{sound::drop2});
        EXPECT_FALSE(b.row(1).operation_buttons_shown);
        EXPECT_EQ(b.row(1).operation, plus);
        EXPECT_TRUE(b.row(1).panel_shown);
        EXPECT_FALSE(b.operation_ordered());
        expect_prompt(b, "Now click on the next number from your solution.", prompt_style::guidance);
        EXPECT_EQ(b.item_cursor(1), cursor_kind::hand);
        EXPECT_EQ(b.item_cursor(0), cursor_kind::no_drop);

        // Once the second number is taken, the count of numbers in the step is back at 0.
        EXPECT_TRUE(d.click(1).number_picked);
        EXPECT_FALSE(b.erase_shown()) << "a step whose second number is taken cannot be erased";
        EXPECT_EQ(b.numbers_in_step(), 0);
    }
}

TEST(board_entry, refuses_clicks_out_of_order_with_each_screens_prompts) {
    struct want {
        prompt_style wait_style;
        std::string not_clickable;
        prompt_style not_clickable_style;
        bool in_use_square_answers; // false where a guard covers a square in use
    };
    // One entry per screen, in screens() order.
    const std::vector<want> wants{
        {prompt_style::warning, black_squares, prompt_style::warning, true},
        {prompt_style::guidance, black_squares, prompt_style::warning, true},
        {prompt_style::guidance, "Please click on valid square.", prompt_style::guidance, false}};
    const auto cases = screens();
    for (std::size_t s = 0; s < cases.size(); ++s) {
        const auto& [variant, numbers, target] = cases[s];
        const want& w = wants[s];
        SCOPED_TRACE(variant.screen_name);
        board_driver d(variant, numbers, target);
        const board_model& b = d.board;
        d.click(0);

        // A click during the glide is refused with "Please wait." and the clicked square stays
        // available.
        EXPECT_EQ(d.click(1).sounds, sounds{sound::m_error});
        expect_prompt(b, "Please wait.", w.wait_style);
        EXPECT_EQ(b.item(1).state, item_state::available);

        d.land();
        // A second number before the operation: refused, and the first number stays.
        EXPECT_EQ(d.click(1).sounds, sounds{sound::m_error});
        expect_prompt(b, w.not_clickable, w.not_clickable_style);
        EXPECT_EQ(b.first_operand(), numbers[0]);
        EXPECT_EQ(b.row(1).slots[0].value, numbers[0]);
        EXPECT_EQ(b.numbers_in_step(), 1);
        EXPECT_EQ(b.item(1).state, item_state::available);

        // The square already in use is clicked once before an operation and once after one.
        const board_result on_pending = d.click(0);
        d.choose(minus);
        const board_result on_chosen = d.click(0);
        // Three and four numbers refuse it with the green square warning. On five numbers the
        // guard takes the click, so nothing sounds and the prompt stays.
        if (w.in_use_square_answers) {
            EXPECT_EQ(on_pending.sounds, sounds{sound::m_error});
            EXPECT_EQ(on_chosen.sounds, sounds{sound::m_error});
            expect_prompt(b, green_square, prompt_style::warning);
        } else {
            EXPECT_TRUE(on_pending.sounds.empty());
            EXPECT_TRUE(on_chosen.sounds.empty());
            expect_prompt(b, "Now click on the next number from your solution.", prompt_style::guidance);
        }
    }
}

TEST(board_entry, in_use_prompts_mention_the_operation_while_one_is_pending) {
    // Three and four numbers: a square in use; five numbers: the first answer in use (its squares lie under
    // guards and do not answer).
    struct row {
        screen_case screen;
        int first, second; // step 1, a times step the search accepts
        std::string pending, in_use;
    };
    for (const auto& [screen, first, second, pending, in_use] :
         {row{screens()[0], 0, 1, black_squares, green_square},
          row{screens()[1], 3, 2, black_squares, green_square},
          row{screens()[2], 4, 3, "Please select an operation below.",
              "Please select from green squares."}}) {
        SCOPED_TRACE(screen.variant.screen_name);
        board_driver d(screen.variant, screen.numbers, screen.target);
        const int answer = d.answer(1);
        // Three numbers start 8 ÷ 2; the others use times, as 6 × 4 or 5 × 4.
        ASSERT_TRUE(d.step(first, screen.variant.numbers == 3 ? divides : times, second).step_accepted);
        d.pick(answer);
        // Where squares are guarded, the step's answer is the in-use number that can still be
        // clicked.
        const int in_use_item = screen.variant.in_use_squares_guarded ? answer : first;
        const prompt_style style =
            screen.variant.every_prompt_guidance ? prompt_style::guidance : prompt_style::warning;

        // The refusal's prompt asks for an operation until one is chosen, then for a green square.
        EXPECT_EQ(d.click(in_use_item).sounds, sounds{sound::m_error});
        expect_prompt(d.board, pending, style);
        d.choose(plus);
        EXPECT_EQ(d.click(in_use_item).sounds, sounds{sound::m_error});
        expect_prompt(d.board, in_use, style);
    }
}

TEST(board_entry, step_answers_may_be_picked_only_in_later_steps) {
    // Three numbers: the first answer is step 2's first number, with its own operation prompt.
    board_driver three(puzzle_variant::threeDM(), {8, 2, 3}, 7);
    // The step 1 answer is hidden until step 1 is done, then takes a hand cursor.
    EXPECT_FALSE(three.board.item(three.answer(1)).shown);
    three.step(0, divides, 1);
    EXPECT_EQ(three.board.item_cursor(three.answer(1)), cursor_kind::hand);
    three.click(three.answer(1));
    // Picking an answer first asks for the operation without "below".
    EXPECT_EQ(three.board.prompt().text, "Now click on the correct operation.");
    EXPECT_EQ(three.board.item_digits(three.answer(1)), (rgb{255, 0, 255}));
    EXPECT_EQ(three.board.step_items(2)[0], three.answer(1));

    // Three numbers: an answer that may not be clicked now answers with the operation prompt.
    board_driver three_b(puzzle_variant::threeDM(), {8, 2, 3}, 7);
    three_b.step(0, divides, 1);
    // With step 2's first number already picked from square 2, the answer is refused with the
    // black squares prompt.
    three_b.pick(2);
    EXPECT_EQ(three_b.click(three_b.answer(1)).sounds, sounds{sound::m_error});
    expect_prompt(three_b.board, black_squares, prompt_style::warning);

    // Four numbers: the second answer only in step 3; an answer that may not be clicked asks for a valid
    // square.
    board_driver four(puzzle_variant::threeD4(), {2, 3, 4, 6}, 36);
    // Step 1 is 6 × 4 = 24; after square 0 is picked, the answer from step 1 is refused until an
    // operation is chosen.
    four.step(3, times, 2);
    four.pick(0);
    EXPECT_EQ(four.click(four.answer(1)).sounds, sounds{sound::m_error});
    expect_prompt(four.board, "Please click on valid square.", prompt_style::guidance);
    four.choose(divides);
    EXPECT_EQ(four.board.item_cursor(four.answer(1)), cursor_kind::hand);
    ASSERT_TRUE(four.pick(four.answer(1)).step_accepted);
    // After step 2, the step 2 answer and the unused square 1 are pickable for step 3.
    EXPECT_EQ(four.board.item_cursor(four.answer(2)), cursor_kind::hand);
    EXPECT_EQ(four.board.item_cursor(1), cursor_kind::hand);
    EXPECT_EQ(four.board.item(four.answer(1)).state, item_state::in_use);
    EXPECT_EQ(four.board.item_digits(four.answer(1)), (rgb{0, 128, 0}));
}

TEST(board_entry, a_showing_wrong_mark_lets_only_the_green_square_prompt_through) {
    board_driver d(puzzle_variant::threeDM(), {8, 2, 3}, 7);
    // 8 + 3 = 11 is not 7, so a wrong mark shows and the prompt goes blank.
    ASSERT_TRUE(d.step(0, plus, 2).step_wrong);
    ASSERT_EQ(d.board.prompt().text, "");

    // Available squares, including the answer, sound an error but keep the prompt blank and stay
    // available.
    for (const int available : {1, d.answer(1)}) {
        EXPECT_EQ(d.click(available).sounds, sounds{sound::m_error});
        EXPECT_EQ(d.board.prompt().text, "");
        EXPECT_EQ(d.board.item(available).state, item_state::available);
    }
    // Only the square in use brings the green square warning.
    EXPECT_EQ(d.click(0).sounds, sounds{sound::m_error});
    expect_prompt(d.board, green_square, prompt_style::warning);
}

TEST(board_entry, placed_numbers_answer_as_each_screen_guards_them) {
    // Three numbers: step 1's slots and step 2's first slot prompt; step 2's second slot only sounds.
    board_driver three(puzzle_variant::threeDM(), {8, 2, 3}, 7);
    three.pick(0);
    // A guard over step 1's first slot asks for an operation before one is chosen, then for a
    // green square.
    EXPECT_EQ(three.board.click_slot_guard(1, 0).sounds, sounds{sound::m_error});
    expect_prompt(three.board, black_squares, prompt_style::warning);
    three.choose(divides);
    three.board.click_slot_guard(1, 0);
    expect_prompt(three.board, green_square, prompt_style::warning);
    three.pick(1);
    three.step(three.answer(1), times, 2); // 4 x 3 is not 7
    ASSERT_TRUE(three.board.row(2).wrong_mark_shown);
    // On a wrong row, its second slot only sounds while its first slot still prompts.
    EXPECT_EQ(three.board.click_slot_guard(2, 1).sounds, sounds{sound::m_error});
    EXPECT_EQ(three.board.prompt().text, "");
    three.board.click_slot_guard(2, 0);
    EXPECT_EQ(three.board.prompt().text, green_square);

    // Four numbers: step 3's slots only sound.
    board_driver four(puzzle_variant::threeD4(), {2, 3, 4, 6}, 36);
    // 6 × 4 = 24, 24 ÷ 2 = 12 and 12 + 3 = 15, which is not 36, so row 3 is marked wrong.
    four.step(3, times, 2);
    four.step(four.answer(1), divides, 0);
    four.step(four.answer(2), plus, 1);
    ASSERT_TRUE(four.board.row(3).wrong_mark_shown);
    for (const int slot : {0, 1}) {
        EXPECT_EQ(four.board.click_slot_guard(3, slot).sounds, sounds{sound::m_error});
        EXPECT_EQ(four.board.prompt().text, "");
    }
    // A slot on an earlier row still prompts for a green square.
    EXPECT_EQ(four.board.click_slot_guard(2, 1).sounds, sounds{sound::m_error});
    EXPECT_EQ(four.board.prompt().text, green_square);

    // Five numbers: the guards do nothing.
    board_driver five(puzzle_variant::threeDS(), {1, 2, 3, 4, 5}, 20);
    // On five numbers the slot guard neither sounds nor changes the operation prompt.
    five.pick(4);
    EXPECT_TRUE(five.board.click_slot_guard(1, 0).sounds.empty());
    EXPECT_EQ(five.board.prompt().text, "Now select plus, minus, times, or divides.");
}

TEST(board_entry, picking_hides_the_hint_offers_and_the_unsolvable_button) {
    // At level 3 the unsolvable button shows and the first prompt names it, set at the left edge.
    board_driver d(puzzle_variant::threeD4(), {2, 3, 4, 6}, 36, 3);
    EXPECT_TRUE(d.board.no_solution_button_shown());
    expect_prompt(d.board, "Now click on the first number from your solution or on UNSOLVABLE.",
                  prompt_style::guidance);
    EXPECT_TRUE(d.board.prompt().at_left_edge);

    // The first pick hides the first hint offer and the unsolvable button.
    board_result r = d.click(3);
    EXPECT_TRUE(r.hide_first_hint_offer);
    EXPECT_FALSE(d.board.no_solution_button_shown());
    d.land();
    d.choose(times);
    r = d.pick(2);
    EXPECT_TRUE(r.hide_hint_label) << "the first hint goes once step 1 is computed";

    // The first pick of step 2 hides the second hint's offer and label.
    r = d.click(0);
    EXPECT_TRUE(d.board.second_step_started());
    EXPECT_TRUE(r.hide_second_hint_offer);
    EXPECT_TRUE(r.hide_second_hint_label);
}

TEST(board_entry, in_combat_the_squares_wait_for_a_buzz_and_the_combat_rules_handle_a_wrong_step) {
    // Combat at level 3 hides the prompt and refuses squares until they are made clickable.
    board_driver d(puzzle_variant::threeDM(), {8, 2, 3}, 7, 3, true);
    EXPECT_FALSE(d.board.prompt().shown);
    EXPECT_EQ(d.click(0).sounds, sounds{sound::m_error});
    EXPECT_EQ(d.board.item(0).state, item_state::available);

    d.board.set_squares_clickable(true);
    d.step(0, plus, 2);
    ASSERT_TRUE(d.board.row(1).wrong_mark_shown);
    EXPECT_EQ(d.board.wrong_step_text(1), "Oops, you are wrong. Click to continue");
    // In combat, clicking the wrong mark returns its row and plays nothing.
    const board_result r = d.board.click_wrong_mark(1);
    EXPECT_EQ(r.wrong_mark_clicked_in_combat, 1);
    EXPECT_TRUE(r.sounds.empty());
    EXPECT_TRUE(d.board.row(1).wrong_mark_shown) << "the combat rules clear the board";

    // Clearing hides the slots and the answer, frees every square and shows the unsolvable button
    // again.
    d.board.clear_to_empty_board();
    EXPECT_FALSE(d.board.wrong_mark_showing());
    EXPECT_FALSE(d.board.row(1).slots[0].shown);
    EXPECT_FALSE(d.board.item(d.answer(1)).shown);
    EXPECT_EQ(d.board.item(0).state, item_state::available);
    EXPECT_EQ(d.board.item(2).state, item_state::available);
    EXPECT_FALSE(d.board.solution_started());
    EXPECT_TRUE(d.board.no_solution_button_shown());
    // Squares must be made clickable again after clearing.
    d.board.set_squares_clickable(true);
    EXPECT_TRUE(d.click(1).number_picked) << "the next player starts on an empty board";
}

} // namespace
} // namespace quorvel
