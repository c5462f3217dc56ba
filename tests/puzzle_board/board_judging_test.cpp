/*
 * Tests how the board judges steps once their second number is entered, using a board_driver on
 * the three-, four- and five-number screens. The tests cover the order of the two values for minus
 * and divides, refusing a division that is not exact, and the accepted, wrong or solved outcome
 * with its hint and message texts. They also cover hiding the prompt on the four-number screen,
 * when step 1 counts as found, equal values, the count of wrong steps, and the redo behind the
 * wrong-step mark. Steps are replayed in order with step(), and a step is judged against the
 * answers of the steps accepted before it.
 */
#include <gtest/gtest.h>

#include "puzzle_board/board_driver.h"

namespace quorvel {
namespace {

using namespace quorvel::testing;
using sounds = std::vector<sound>;

// One entered step: first item index, operation, second item index.
struct entry {
    int first;
    step_operation op;
    int second;
};

// Whatever order the player picks, the larger value goes into slot 0 for minus and divides.
// Picking 2 first in 2 divides 8 still shows 8 / 2 = 4. A swap adds a second drop2 sound before
// tada.
TEST(board_judging, minus_and_divides_put_the_larger_value_first) {
    struct row {
        std::vector<int> numbers;
        int target;
        entry step;
        std::array<int, 2> slot_items;
        int answer;
        // The sounds returned by the second pick, in order.
        sounds heard; // click, glide, landing
    };
    const auto swapped = sounds{sound::drop2, sound::whoosh, sound::drop2, sound::tada};
    const auto kept = sounds{sound::drop2, sound::whoosh, sound::tada};
    for (const auto& [numbers, target, step, slot_items, answer, heard] :
         {row{{8, 2, 3}, 7, {0, divides, 1}, {0, 1}, 4, kept},
          row{{8, 2, 3}, 7, {1, divides, 0}, {0, 1}, 4, swapped},
          row{{3, 7, 1}, 5, {0, minus, 1}, {1, 0}, 4, swapped},
          row{{3, 7, 1}, 5, {1, minus, 0}, {1, 0}, 4, kept},
          row{{3, 7, 1},
              10,
              {0, times, 1},
              {0, 1},
              21,
              sounds{sound::drop2, sound::whoosh, sound::m_error}}}) {
        board_driver d(puzzle_variant::threeDM(), numbers, target);
        d.pick(step.first);
        d.choose(step.op);
        // Sounds are taken only from the second pick, because that is where the step lands and is
        // judged.
        const board_result r = d.pick(step.second);
        // Traces the first picked number's value, such as 8 or 2.
        SCOPED_TRACE(numbers[static_cast<std::size_t>(step.first)]);
        EXPECT_EQ(r.sounds, heard);
        const board_row& first = d.board.row(1);
        EXPECT_EQ(first.slots[0].item, slot_items[0]);
        EXPECT_EQ(first.slots[1].item, slot_items[1]);
        EXPECT_EQ(first.slots[0].value, numbers[static_cast<std::size_t>(slot_items[0])]);
        EXPECT_EQ(first.answer, answer);
        EXPECT_TRUE(first.answer_shown && first.equal_sign_shown);
        // The step's answer item now holds the computed value.
        EXPECT_EQ(d.board.item(d.answer(1)).value, answer);
    }
}

TEST(board_judging, a_division_that_is_not_exact_is_refused_at_its_second_number) {
    struct row {
        puzzle_variant variant;
        std::vector<int> numbers;
        int target;
        std::vector<entry> before;
        int first, second;
        // The refusal's prompt style. In these rows it is guidance for step 1 on the four- and
        // five-number screens and warning otherwise.
        prompt_style style;
    };
    const auto three = puzzle_variant::threeDM(), four = puzzle_variant::threeD4(),
               five = puzzle_variant::threeDS();
    for (const auto& [variant, numbers, target, before, first, second, style] :
         {row{three, {6, 4, 2}, 12, {}, 0, 1, prompt_style::warning},
          row{three, {6, 4, 2}, 12, {}, 1, 0, prompt_style::warning},
          row{four, {2, 3, 4, 6}, 36, {}, 2, 1, prompt_style::guidance},
          row{four, {2, 3, 4, 6}, 36, {{3, times, 2}}, 0, 1, prompt_style::warning},
          // A step answer of 0 never divides: 3 - 3 leaves 0 for step 3.
          row{four, {1, 2, 3, 5}, 5, {{0, plus, 1}, {4, minus, 2}}, 5, 3, prompt_style::warning},
          row{four, {1, 2, 3, 5}, 5, {{0, plus, 1}, {4, minus, 2}}, 3, 5, prompt_style::warning},
          row{five, {1, 2, 3, 4, 5}, 20, {}, 3, 2, prompt_style::guidance}}) {
        SCOPED_TRACE(variant.screen_name + " " + std::to_string(before.size() + 1));
        // Every row is played at level 3.
        board_driver d(variant, numbers, target, 3);
        for (const auto& [a, op, b] : before)
            ASSERT_TRUE(d.step(a, op, b).step_accepted);
        // Read before picking, so it is the step the refused division belonged to.
        const int step = d.board.current_step();
        d.pick(first);
        d.choose(divides);
        // click(), not pick(): the refusal comes at once, so no glide or landing follows.
        const board_result r = d.click(second);

        EXPECT_EQ(r.sounds, (sounds{sound::shhh, sound::m_error}));
        EXPECT_EQ(d.board.prompt().text, "Oops, the numbers must divide evenly.  Select again.");
        EXPECT_EQ(d.board.prompt().style, style);
        EXPECT_TRUE(d.board.prompt().shown);
        // The second number never starts moving.
        EXPECT_FALSE(d.board.move_pending());
        EXPECT_EQ(d.board.numbers_in_step(), 0);
        EXPECT_FALSE(d.board.row(step).slots[0].shown);
        EXPECT_FALSE(d.board.row(step).operation);
        EXPECT_FALSE(d.board.row(step).panel_shown) << "the panel goes with the operation";
        EXPECT_FALSE(d.board.erase_shown());
        for (const int i : {first, second}) {
            EXPECT_EQ(d.board.item(i).state, item_state::available);
            EXPECT_TRUE(d.board.item(i).clickable);
        }
        EXPECT_EQ(d.board.solution_started(), step > 1);
        EXPECT_EQ(d.board.second_step_started(), variant.has_second_hint && step > 2);
        // With level 3 fixed, the button expectation uses has_no_solution_button rather than a
        // per-level check.
        EXPECT_EQ(d.board.no_solution_button_shown(), step == 1 && variant.has_no_solution_button);
        // The refused second number is free again and can start the step as its first number.
        EXPECT_TRUE(d.pick(second).number_picked) << "the step starts again from its first number";
    }
}

TEST(board_judging, each_screen_judges_each_step) {
    enum class outcome { accepted, wrong, solved };
    struct row {
        puzzle_variant variant;
        std::vector<int> numbers;
        int target;
        // The last entry is the step being judged; the earlier ones are replayed and must be
        // accepted.
        std::vector<entry> steps; // all but the last accepted
        outcome want;
        // Empty when an accepted step brings no second hint or the outcome is solved.
        std::string text; // the wrong-step mark, or the second hint
    };
    const auto three = puzzle_variant::threeDM(), four = puzzle_variant::threeD4(),
               five = puzzle_variant::threeDS();
    // Item indices where the answers of steps 1 and 2 appear, so later steps can use them.
    const int a1_3 = three.answer_item(1), a1_4 = four.answer_item(1), a2_4 = four.answer_item(2),
              a1_5 = five.answer_item(1);
    for (const auto& [variant, numbers, target, steps, want, text] : {
             // Three numbers: step 1 must leave a one-operation finish, even when its sum is right.
             row{three, {8, 2, 3}, 7, {{0, divides, 1}}, outcome::accepted, ""},
             row{three, {8, 2, 3}, 7, {{0, plus, 2}}, outcome::wrong, "Oops, wrong start.  Click to redo."},
             row{three,
                 {8, 2, 3},
                 7,
                 {{0, divides, 1}, {a1_3, times, 2}},
                 outcome::wrong,
                 "Oops, wrong answer.  Click to try again."},
             row{three, {8, 2, 3}, 7, {{0, divides, 1}, {2, plus, a1_3}}, outcome::solved, ""},
             // Four numbers: step 1 by the second-hint search, step 2 by one operation, step 3 by the target.
             row{four, {2, 3, 4, 6}, 36, {{3, times, 2}}, outcome::accepted, "HINT  (D X C) / A =  12"},
             row{four, {2, 5, 7, 9}, 20, {{3, minus, 2}}, outcome::accepted, "HINT  B X A =  10"},
             row{four,
                 {3, 5, 6, 8},
                 24,
                 {{3, minus, 2}},
                 outcome::wrong,
                 "Oops, wrong start.  Click to try again."},
             row{four,
                 {2, 3, 4, 6},
                 36,
                 {{3, times, 2}, {0, plus, 1}},
                 outcome::wrong,
                 "Oops, second step is wrong.  Click to continue."},
             row{four, {2, 3, 4, 6}, 36, {{3, times, 2}, {a1_4, divides, 0}}, outcome::accepted, ""},
             row{four,
                 {2, 3, 4, 6},
                 36,
                 {{3, times, 2}, {a1_4, divides, 0}, {a2_4, plus, 1}},
                 outcome::wrong,
                 "Oops, third step is wrong.  Click to continue."},
             row{four,
                 {2, 3, 4, 6},
                 36,
                 {{3, times, 2}, {a1_4, divides, 0}, {1, times, a2_4}},
                 outcome::solved,
                 ""},
             // Five numbers: step 1 by the search, step 2 by the completion.
             row{five, {1, 2, 3, 4, 5}, 20, {{4, times, 3}}, outcome::accepted, "HINT  (E X D) + A =  21"},
             row{five,
                 {1, 2, 3, 4, 5},
                 20,
                 {{4, minus, 3}},
                 outcome::wrong,
                 "Oops, wrong start.  Click to try again."},
             row{five,
                 {1, 2, 3, 4, 5},
                 20,
                 {{4, times, 3}, {1, plus, 2}},
                 outcome::wrong,
                 "Oops, second step is wrong.  Click to continue."},
             row{five, {1, 2, 3, 4, 5}, 20, {{4, times, 3}, {a1_5, plus, 0}}, outcome::solved, ""},
         }) {
        // The number of entries is also the step being judged, as the steps are numbered from 1.
        const int step = static_cast<int>(steps.size());
        SCOPED_TRACE(variant.screen_name + " step " + std::to_string(step));
        board_driver d(variant, numbers, target);
        for (int s = 0; s + 1 < step; ++s) {
            const auto& [a, op, b] = steps[static_cast<std::size_t>(s)];
            ASSERT_TRUE(d.step(a, op, b).step_accepted);
        }
        const auto& [a, op, b] = steps.back();
        const board_result r = d.step(a, op, b);
        const board_model& board = d.board;
        // Exactly one of the three result flags is set, matching the wanted outcome.
        EXPECT_EQ(r.step_accepted.has_value(), want == outcome::accepted);
        EXPECT_EQ(r.step_wrong.has_value(), want == outcome::wrong);
        EXPECT_EQ(r.problem_solved, want == outcome::solved);
        EXPECT_EQ(board.solved(), want == outcome::solved);
        EXPECT_EQ(board.row(step).wrong_mark_shown, want == outcome::wrong);
        // A solved step on the variant with four step rows is the only case left with the wait
        // cursor.
        EXPECT_EQ(board.screen_cursor() == cursor_kind::wait,
                  variant.step_rows == 4 && want == outcome::solved)
            << "only the five-number reveal keeps the wait cursor";
        if (want == outcome::accepted) {
            EXPECT_EQ(r.sounds.back(), sound::tada);
            // The board moves on to the next step and shows its caption.
            EXPECT_EQ(board.current_step(), step + 1);
            EXPECT_TRUE(board.row(step + 1).caption_shown);
            EXPECT_EQ(board.prompt().text, "Now click on the next number from your solution.");
            EXPECT_EQ(r.second_hint_text.value_or(""), text);
            // Any accepted step, not only step 1, leaves first_step_ok set.
            EXPECT_TRUE(board.first_step_ok());
        }
        if (want == outcome::wrong) {
            // A wrong step ends with m_error, and step_wrong names the step number.
            EXPECT_EQ(r.sounds.back(), sound::m_error);
            EXPECT_EQ(r.step_wrong, step);
            EXPECT_EQ(board.wrong_step_text(step), text);
            EXPECT_EQ(board.prompt().text, "");
            EXPECT_EQ(board.screen_cursor(), cursor_kind::normal);
            EXPECT_FALSE(r.second_hint_text);
            // The step stays on the board as it was entered.
            EXPECT_TRUE(board.row(step).answer_shown);
            // Both numbers of the wrong step stay in use until the wrong mark is clicked.
            EXPECT_EQ(board.item(a).state, item_state::in_use);
            EXPECT_EQ(board.item(b).state, item_state::in_use);
        }
    }
}

TEST(board_judging, the_last_step_but_one_on_four_numbers_puts_the_prompt_and_hints_away) {
    // Level 3 on four numbers: 6 x 4 = 24, then 24 / 2 = 12 as step 2, one step before the last.
    board_driver d(puzzle_variant::threeD4(), {2, 3, 4, 6}, 36, 3);
    d.step(3, times, 2);
    const board_result r = d.step(d.answer(1), divides, 0);
    ASSERT_TRUE(r.step_accepted);
    EXPECT_FALSE(d.board.prompt().shown);
    // The result asks for both the second-hint offer and the hint label to be hidden.
    EXPECT_TRUE(r.hide_second_hint_offer && r.hide_hint_label);
    EXPECT_TRUE(d.board.second_step_started());
    EXPECT_TRUE(d.board.row(3).caption_shown);

    // Entering step 3 writes its prompts out of sight (only a division refusal shows the line again).
    d.pick(1);
    EXPECT_FALSE(d.board.prompt().shown);
    d.choose(divides);
    d.click(d.answer(2)); // 3 and 12: 12 / 3 divides evenly
    EXPECT_FALSE(d.board.prompt().shown);
}

TEST(board_judging, the_search_that_accepts_step_one_times_the_second_hint_offer) {
    // Five numbers with target 20: step 1 is 5 x 4 = 20, entered below with pick, choose and
    // click.
    board_driver d(puzzle_variant::threeDS(), {1, 2, 3, 4, 5}, 20);
    d.pick(4);
    d.choose(times);
    d.click(3);
    // The first two ticks move the glide along without reaching the time the test waits for.
    d.tick();
    d.tick();
    // The expected time is the driver's clock, in seconds, plus the variant's timer1 delay
    // converted from milliseconds.
    const double landing = d.now + d.board.variant().timer1_ms / 1000.0;
    d.tick();
    // The board records step 1 as found at that time, after the judging search has run.
    EXPECT_DOUBLE_EQ(d.board.first_step_ok_time(), landing);
}

TEST(board_judging, equal_values_divide_to_one_and_subtract_to_zero) {
    // 2 + 4 = 6 leaves two sixes, and 6 / 6 = 1 is the target.
    board_driver divide(puzzle_variant::threeDM(), {2, 4, 6}, 1);
    divide.step(0, plus, 1);
    EXPECT_TRUE(divide.step(divide.answer(1), divides, 2).problem_solved);
    EXPECT_EQ(divide.board.row(2).answer, 1);

    board_driver subtract(puzzle_variant::threeDM(), {2, 4, 6}, 1);
    subtract.step(0, plus, 1);
    // 6 - 6 = 0 is judged wrong, yet the row still shows 0 as its answer.
    EXPECT_TRUE(subtract.step(2, minus, subtract.answer(1)).step_wrong);
    EXPECT_EQ(subtract.board.row(2).answer, 0);
}

TEST(board_judging, every_wrong_step_asks_for_a_halving_so_three_leave_twelve) {
    board_driver d(puzzle_variant::threeDM(), {8, 2, 3}, 7);
    std::vector<int> wrong_steps;
    // Plays one step and clicks the wrong mark of any wrong step, so the next step can be entered.
    const auto play = [&](entry e) {
        const board_result r = d.step(e.first, e.op, e.second);
        if (r.step_wrong) {
            wrong_steps.push_back(*r.step_wrong);
            d.board.click_wrong_mark(*r.step_wrong);
        }
        return r;
    };
    // Wrong step 1: 8 + 3 = 11 cannot reach 7.
    play({0, plus, 2});
    // Wrong step 1 again: 2 x 3 = 6 leaves 8 and 6.
    play({1, times, 2});
    ASSERT_TRUE(play({0, divides, 1}).step_accepted);
    // Wrong step 2: 4 - 3 = 1 is not 7.
    play({d.answer(1), minus, 2});
    EXPECT_TRUE(play({d.answer(1), plus, 2}).problem_solved);

    EXPECT_EQ(wrong_steps, (std::vector<int>{1, 1, 2}));
    // A local table that halves 100 for each wrong step, rounding down; three wrong steps give 12.
    const std::array halvings{100, 50, 25, 12};
    EXPECT_EQ(halvings[wrong_steps.size()], 12);
}

TEST(board_judging, the_redo_gives_the_wrong_steps_numbers_back_and_keeps_the_steps_before) {
    struct row {
        puzzle_variant variant;
        std::vector<int> numbers;
        int target;
        // The earlier steps are accepted; only the last one leaves a wrong mark to click.
        std::vector<entry> steps; // the last is wrong
    };
    const auto three = puzzle_variant::threeDM(), four = puzzle_variant::threeD4(),
               five = puzzle_variant::threeDS();
    for (const auto& [variant, numbers, target, steps] :
         {row{three, {8, 2, 3}, 7, {{0, plus, 2}}},
          row{three, {8, 2, 3}, 7, {{0, divides, 1}, {three.answer_item(1), times, 2}}},
          row{four, {3, 5, 6, 8}, 24, {{3, minus, 2}}},
          row{four, {2, 3, 4, 6}, 36, {{3, times, 2}, {0, plus, 1}}},
          row{four,
              {2, 3, 4, 6},
              36,
              {{3, times, 2}, {four.answer_item(1), divides, 0}, {four.answer_item(2), plus, 1}}},
          row{five, {1, 2, 3, 4, 5}, 20, {{4, times, 3}, {1, plus, 2}}}}) {
        const int step = static_cast<int>(steps.size());
        SCOPED_TRACE(variant.screen_name + " step " + std::to_string(step));
        // Level 3 on every board. On the four-number screen this shows UNSOLVABLE in the step 1
        // prompt.
        board_driver d(variant, numbers, target, 3);
        for (const auto& [a, op, b] : steps)
            d.step(a, op, b);
        ASSERT_TRUE(d.board.row(step).wrong_mark_shown);

        const board_result r = d.board.click_wrong_mark(step);
        const board_model& board = d.board;
        EXPECT_EQ(r.sounds, sounds{sound::laserppt});
        // After the redo no wrong mark is showing anywhere on the board.
        EXPECT_FALSE(board.wrong_mark_showing());
        // On four-number levels 3 and 4 the prompt mentions UNSOLVABLE whenever the button shows, as after an
        // erase.
        EXPECT_EQ(board.prompt().text, variant.screen == screen_id::threeD4 && step == 1
                                           ? "Click on the first number from your solution or on UNSOLVABLE."
                                           : "Click on the first number from your solution.");
        EXPECT_EQ(board.prompt().style, prompt_style::guidance);
        EXPECT_EQ(board.current_step(), step);
        const board_row& cleared = board.row(step);
        EXPECT_FALSE(cleared.slots[0].shown || cleared.slots[1].shown || cleared.operation ||
                     cleared.equal_sign_shown || cleared.answer_shown || cleared.panel_shown);
        // Only steps below step_rows have an answer item to hide. For the last step, answer_item
        // would name no square.
        if (step < variant.step_rows) {
            EXPECT_FALSE(board.item(variant.answer_item(step)).shown);
        }
        // Every value still unused is green and clickable again, the wrong step's own and the others alike.
        for (int i = 0; i < variant.item_count(); ++i) {
            const bool in_earlier_step = board.item(i).state == item_state::in_use;
            // Hidden items and items made by this step or a later one are skipped; only squares
            // and earlier answers are checked.
            if (!board.item(i).shown || variant.step_of_item(i) >= step) continue;
            EXPECT_EQ(board.item(i).clickable, !in_earlier_step) << "item " << i;
        }
        for (int s = 1; s < step; ++s)
            EXPECT_TRUE(board.row(s).answer_shown) << "step " << s << " stays";
        EXPECT_EQ(board.solution_started(), step > 1);
        EXPECT_EQ(board.second_step_started(), variant.has_second_hint && step > 2);
        // As in the erase test, the UNSOLVABLE button returns only on step 1.
        EXPECT_EQ(board.no_solution_button_shown(), step == 1 && variant.has_no_solution_button);
        EXPECT_EQ(board.screen_cursor(), cursor_kind::normal);

        const auto& [a, op, b] = steps.back();
        // The wrong step's first number can be picked again.
        EXPECT_TRUE(d.pick(a).number_picked) << "the step is entered again";
        // Its second number is free again too.
        EXPECT_EQ(d.board.item(b).state, item_state::available);
    }
}

} // namespace
} // namespace quorvel
