/*
 * Tests the five-number board when the player's second step leaves three values the system can
 * finish from. That step solves the problem at once, and steps 3 and 4 appear only when the reveal
 * button is clicked. solved_by_the_completion builds a board one step in. Each test then takes the
 * second step and drives click_reveal and reveal_tick one tick at a time, checking the sounds, the
 * glide lines and the rows.
 */
#include <gtest/gtest.h>

#include "puzzle_board/board_driver.h"

namespace quorvel {
namespace {

using namespace quorvel::testing;
using sounds = std::vector<sound>;

// 6 x 2 = 12, then 12 x 1 = 12 leaves 4, 5 and 12 for the target 15: the system finds 12 / 4 = 3 and 5 x 3
// = 15.
board_driver solved_by_the_completion() {
    // Going by the checks below, items 0 to 4 hold 1, 2, 4, 5 and 6. Step 2's answer becomes item
    // 6, and step 3's answer item 7.
    board_driver d(puzzle_variant::threeDS(), {1, 2, 4, 5, 6}, 15);
    EXPECT_TRUE(d.step(4, times, 1).step_accepted);
    return d;
}

TEST(five_number_completion, accepts_step_two_when_the_system_can_finish_and_waits_for_the_reveal) {
    board_driver d = solved_by_the_completion();
    // 12 x 1 = 12 leaves 12, 4 and 5, from which 15 can be reached. So the step solves the problem
    // instead of being accepted as a step.
    const board_result r = d.step(d.answer(1), times, 0);
    const board_model& b = d.board;
    EXPECT_TRUE(r.problem_solved);
    EXPECT_FALSE(r.step_accepted || r.step_wrong);
    EXPECT_EQ(r.sounds.back(), sound::tada);
    EXPECT_TRUE(r.hide_second_hint_offer);
    EXPECT_TRUE(b.solved());
    EXPECT_TRUE(b.completion_ready());
    EXPECT_FALSE(b.prompt().shown);
    EXPECT_FALSE(b.erase_shown());
    EXPECT_TRUE(b.reveal_button_shown());
    EXPECT_EQ(b.reveal_caption(), "SEE THIRD STEP ");
    EXPECT_EQ(b.screen_cursor(), cursor_kind::wait);

    // Step 3's two values are set aside; the one left for step 4 stays green. Nothing may be picked any more.
    for (const int taken : {6, 2}) {
        // Item 6 (the 12) and item 2 (the 4) are step 3's operands. Item 3 (the 5) is kept for
        // step 4.
        EXPECT_EQ(b.item(taken).state, item_state::taken_by_completion);
        EXPECT_EQ(b.item_background(taken), (rgb{0, 230, 0}));
    }
    EXPECT_EQ(b.item(3).state, item_state::available);
    for (int i = 0; i < b.variant().item_count(); ++i)
        EXPECT_FALSE(b.item(i).clickable) << i;
    EXPECT_TRUE(b.row(3).panel_shown);
    EXPECT_TRUE(b.row(3).caption_shown) << "the second pairing shows its caption at once";
    EXPECT_FALSE(b.row(3).slots[0].shown || b.row(3).answer_shown || b.row(4).slots[0].shown);
    EXPECT_TRUE(d.board.reveal_tick().sounds.empty()) << "nothing moves before the button is clicked";
}

TEST(five_number_completion, reveals_each_step_with_the_players_glide_on_request) {
    board_driver d = solved_by_the_completion();
    d.step(d.answer(1), times, 0);
    board_model& b = d.board;
    const puzzle_variant& v = b.variant();
    // The expected glide runs from the item's top-left corner to the slot's left edge, glide_above
    // pixels above the slot's top.
    const auto glide = [&](int item, int step, int slot) {
        const auto& row = v.row_layout(step);
        const pixel_rect to = slot == 0 ? row.first_slot : row.second_slot;
        return glide_line{v.item_rect(item).top_left(), {to.left, to.top - v.layout.glide_above}};
    };

    // The click already sets the caption to the next step's. The button stays hidden until step
    // 3's ticks are done.
    EXPECT_EQ(b.click_reveal().sounds, sounds{sound::Musica});
    EXPECT_FALSE(b.reveal_button_shown());
    EXPECT_EQ(b.reveal_caption(), "SEE FOURTH STEP ");
    EXPECT_EQ(b.screen_cursor(), cursor_kind::normal);

    struct tick_want {
        sounds heard;
        std::optional<glide_line> painted;
        bool wiped;
    };
    const sounds glide_sounds{sound::drop2, sound::whoosh};
    // For each operand in turn, a glide is painted with drop2 and whoosh and wiped two ticks later
    // with drop2. Step 3's last wipe also plays tada, before drop2.
    const std::vector<tick_want> third{{glide_sounds, glide(6, 3, 0), false},
                                       {{}, {}, false},
                                       {{sound::drop2}, {}, true},
                                       {{}, {}, false},
                                       {glide_sounds, glide(2, 3, 1), false},
                                       {{}, {}, false},
                                       {{sound::tada, sound::drop2}, {}, true},
                                       {{}, {}, false}};
    // Step 4 opens with an idle tick, so its glides come one tick later than step 3's. Its last
    // wipe plays drop2 before tada.
    const std::vector<tick_want> fourth{{{}, {}, false}, {glide_sounds, glide(3, 4, 0), false},
                                        {{}, {}, false}, {{sound::drop2}, {}, true},
                                        {{}, {}, false}, {glide_sounds, glide(7, 4, 1), false},
                                        {{}, {}, false}, {{sound::drop2, sound::tada}, {}, true},
                                        {{}, {}, false}};
    const auto play = [&](const std::vector<tick_want>& wants) {
        board_result last;
        for (std::size_t t = 0; t < wants.size(); ++t) {
            const board_result r = b.reveal_tick();
            EXPECT_EQ(r.sounds, wants[t].heard) << "tick " << t + 1;
            EXPECT_EQ(r.paint_glide, wants[t].painted) << "tick " << t + 1;
            EXPECT_EQ(r.wipe_glide.has_value(), wants[t].wiped) << "tick " << t + 1;
            // last keeps the final result that reports reveal_finished. If no tick reports it,
            // last stays a default board_result.
            if (r.reveal_finished) last = r;
            // Comparing addresses picks out the step-3 script. On its first tick, the 12 is
            // already shown in row 3's first slot in step 3's colour, on the same tick its glide
            // is painted.
            if (t == 0 && &wants == &third) {
                EXPECT_EQ(b.item(6).state, item_state::in_use);
                EXPECT_EQ(b.item_digits(6), v.step_colour(3));
                EXPECT_EQ(b.row(3).slots[0].value, 12);
                EXPECT_TRUE(b.row(3).slots[0].shown);
            }
        }
        return last;
    };

    play(third);
    EXPECT_EQ(b.row(3).operation, divides);
    EXPECT_TRUE(b.row(3).answer_shown && b.row(3).equal_sign_shown);
    EXPECT_EQ(b.item(7).value, 3);
    EXPECT_EQ(b.item(2).state, item_state::in_use);
    EXPECT_FALSE(b.row(4).caption_shown);
    EXPECT_TRUE(b.reveal_button_shown());
    EXPECT_EQ(b.reveal_caption(), "SEE FOURTH STEP ");

    EXPECT_EQ(b.click_reveal().sounds, sounds{sound::Musica});
    EXPECT_EQ(b.reveal_caption(), "SEE THIRD STEP ");
    EXPECT_FALSE(b.reveal_button_shown());
    const board_result last = play(fourth);
    EXPECT_TRUE(last.reveal_finished);
    EXPECT_EQ(b.row(4).operation, times);
    EXPECT_TRUE(b.row(4).caption_shown && b.row(4).panel_shown);
    EXPECT_EQ(b.row(4).slots[0].value, 5);
    EXPECT_EQ(b.row(4).slots[1].value, 3);
    EXPECT_TRUE(b.row(4).answer_shown && b.row(4).equal_sign_shown);
    EXPECT_EQ(b.row(4).answer, 15);
    for (const int i : {3, 7})
        EXPECT_EQ(b.item_digits(i), v.step_colour(4));
    EXPECT_FALSE(b.completion_ready());
    EXPECT_FALSE(b.reveal_button_shown());
}

TEST(five_number_completion, the_first_pairings_caption_waits_for_the_first_reveal_tick) {
    // 5 x 4 = 20 and 20 + 1 = 21 leave 21, 3 and 2. Step 3 takes the two largest values, so the
    // pairing is 1.
    board_driver d(puzzle_variant::threeDS(), {1, 2, 3, 4, 5}, 20);
    d.step(4, times, 3);
    ASSERT_TRUE(d.step(d.answer(1), plus, 0).problem_solved); // 21, 3 and 2: 21 - 3 = 18, 18 + 2 = 20
    ASSERT_EQ(d.board.found_steps()->pairing, 1);
    // Unlike the second pairing in the first test, the first pairing's caption stays hidden until
    // the first tick after the click.
    EXPECT_FALSE(d.board.row(3).caption_shown);
    d.board.click_reveal();
    d.board.reveal_tick();
    EXPECT_TRUE(d.board.row(3).caption_shown);
    EXPECT_EQ(d.board.row(3).slots[0].value, 21);
}

} // namespace
} // namespace quorvel
