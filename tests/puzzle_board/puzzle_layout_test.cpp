/*
 * Checks the fixed geometry of each variant's puzzle_layout, together with the glide trail and the
 * pressed_mark states. shown_together gathers every rectangle that can be visible at the same
 * time, using its framed size where a frame is drawn, and the tests require each one to lie inside
 * the window and to overlap none of the others. The operation band of a step, the row panels and
 * the combat panels each get their own rules, because they may share space only with things that
 * are hidden at the same time.
 */
#include <gtest/gtest.h>

#include "puzzle_board/glide.h"
#include "puzzle_board/pressed_mark.h"
#include "puzzle_board/puzzle_variant.h"

namespace quorvel {
namespace {

// Pairs a rectangle with a readable name, so overlap failures say which two controls collide.
struct named {
    std::string name;
    pixel_rect rect;
};

// A square, slot or answer together with the frame drawn around it.
pixel_rect framed(const pixel_rect& r, const puzzle_layout& l) {
    // Grows the rectangle by frame_left on the left, right and bottom and by frame_above on top.
    // For example, {100, 50, 40, 30} with frame_left 3 and frame_above 5 becomes {97, 45, 46, 38}.
    return {r.left - l.frame_left, r.top - l.frame_above, r.width + 2 * l.frame_left,
            r.height + l.frame_above + l.frame_left};
}

// Items are added only where the variant has them: second hints, UNSOLVABLE, and the reveal button
// when the system plays some of the rows. Row entries are named "row N ..." so that later checks
// can exclude a whole row by its prefix.
std::vector<named> shown_together(const puzzle_variant& v) {
    const puzzle_layout& l = v.layout;
    std::vector<named> all;
    for (int i = 0; i < v.numbers; ++i) {
        all.push_back({"square " + v.letter_of(i), framed(l.squares[static_cast<std::size_t>(i)], l)});
        all.push_back({"letter " + v.letter_of(i), l.letters[static_cast<std::size_t>(i)]});
    }
    all.push_back({"target", framed(l.target, l)});
    all.push_back({"equal sign", l.equal_sign_blue});
    for (int step = 1; step <= v.step_rows; ++step) {
        const step_row_layout& row = v.row_layout(step);
        const std::string name = "row " + std::to_string(step) + " ";
        // The caption is grown by one pixel to the right and below, so that extra pixel must also
        // clear its neighbours.
        all.push_back({name + "caption",
                       {row.caption.left, row.caption.top, row.caption.width + 1, row.caption.height + 1}});
        all.push_back({name + "first slot", framed(row.first_slot, l)});
        all.push_back({name + "operation", row.operation_image});
        all.push_back({name + "second slot", framed(row.second_slot, l)});
        all.push_back({name + "equal sign", row.equal_sign});
        all.push_back({name + "answer", framed(row.answer, l)});
    }
    all.push_back({"start", l.start.image});
    all.push_back({"hint offer", l.first_hint_offer.image});
    all.push_back({"hint offer caption", l.first_hint_offer.label});
    all.push_back({"hint", l.hint_label});
    if (v.has_second_hint) {
        all.push_back({"second hint offer", l.second_hint_offer.image});
        all.push_back({"second hint offer caption", l.second_hint_offer.label});
        all.push_back({"second hint", l.second_hint_label});
    }
    if (v.has_no_solution_button) {
        all.push_back({"unsolvable", l.no_solution.image});
        all.push_back({"unsolvable caption", l.no_solution.label});
    }
    if (v.player_steps < v.step_rows) {
        all.push_back({"reveal", l.reveal.image});
        all.push_back({"reveal caption", l.reveal.label});
    }
    all.push_back({"prompt", l.prompt_line});
    for (std::size_t i = 0; i < l.status_bar.size(); ++i)
        all.push_back({"status " + std::to_string(i), l.status_bar[i]});
    return all;
}

// A rectangle may end exactly on the window's width or height.
bool inside_window(const pixel_rect& r) {
    return r.left >= 0 && r.top >= 0 && r.right() <= puzzle_window_width &&
           r.bottom() <= puzzle_window_height;
}

TEST(puzzle_layout, every_control_fits_the_window_and_none_covers_another_shown_with_it) {
    for (const auto& v : {puzzle_variant::threeDM(), puzzle_variant::threeD4(), puzzle_variant::threeDS()}) {
        SCOPED_TRACE(v.screen_name);
        const auto all = shown_together(v);
        // Every pair is compared once, since j starts after i.
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(inside_window(all[i].rect)) << all[i].name;
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(all[i].rect.overlaps(all[j].rect)) << all[i].name << " and " << all[j].name;
        }
        // A step's operation buttons and wrong-step mark use the band of the next row, which is empty then.
        for (int step = 1; step <= v.player_steps; ++step) {
            const step_row_layout& row = v.row_layout(step);
            std::vector<named> band;
            for (std::size_t b = 0; b < 4; ++b)
                band.push_back({"operation button", row.operation_buttons[b]});
            band.push_back({"wrong-step mark", row.wrong_label});
            // The widest label the texts may need.
            const pixel_rect image = v.wrong_image_rect(step, row.wrong_label.width);
            band.push_back({"wrong-step image", image});
            const std::string next_row = "row " + std::to_string(step + 1) + " ";
            for (const auto& [name, rect] : band) {
                EXPECT_TRUE(inside_window(rect)) << "step " << step << " " << name;
                for (const auto& other : all)
                    if (other.name.rfind(next_row, 0) != 0) {
                        EXPECT_FALSE(rect.overlaps(other.rect))
                            << "step " << step << " " << name << " and " << other.name;
                    }
            }
        }
    }
}

// A row's panel holds the frames of its slots and answer whole, and the panels of neighbouring rows stand
// apart, so no row hides the bottom of another.
TEST(puzzle_layout, every_row_panel_holds_its_frames_and_keeps_apart_from_the_next) {
    // Each slot and answer frame needs 2 pixels of margin inside its row panel, and each panel
    // must end above the next panel, or above the prompt line after the last row.
    for (const auto& v : {puzzle_variant::threeDM(), puzzle_variant::threeD4(), puzzle_variant::threeDS()}) {
        SCOPED_TRACE(v.screen_name);
        const puzzle_layout& l = v.layout;
        for (int step = 1; step <= v.step_rows; ++step) {
            const step_row_layout& row = v.row_layout(step);
            const pixel_rect& p = row.panel;
            for (const pixel_rect& r : {row.first_slot, row.second_slot, row.answer}) {
                const pixel_rect f = framed(r, l);
                EXPECT_TRUE(f.left >= p.left + 2 && f.right() <= p.right() - 2 && f.top >= p.top + 2 &&
                            f.bottom() <= p.bottom() - 2)
                    << "row " << step << ": frame " << f.top << " to " << f.bottom() << ", panel " << p.top
                    << " to " << p.bottom();
            }
            const pixel_rect below = step < v.step_rows ? v.row_layout(step + 1).panel : l.prompt_line;
            EXPECT_LT(p.bottom(), below.top) << "row " << step;
        }
    }
}

// Only the three- and four-number screens have combat. The hint items are dropped from the board
// because combat never shows them, so the player panels may use that space. Each panel's labels
// need 3 pixels of margin inside its frame.
TEST(puzzle_layout, the_combat_panels_fit_beside_the_board_of_a_combat_game) {
    for (const auto& v : {puzzle_variant::threeDM(), puzzle_variant::threeD4()}) {
        SCOPED_TRACE(v.screen_name);
        const puzzle_layout& l = v.layout;
        // Combat never offers a hint, so the panels may take the hint offers' column.
        std::vector<named> board;
        for (const named& n : shown_together(v))
            if (n.name.find("hint") == std::string::npos) board.push_back(n);
        std::vector<named> panels;
        for (const auto& [who, p] : {std::pair{"P ", l.p_panel}, std::pair{"Q ", l.q_panel}}) {
            panels.push_back({std::string(who) + "panel", p.frame});
            for (const pixel_rect& inner : {p.name, p.score, p.instructions}) {
                EXPECT_TRUE(inner.left >= p.frame.left + 3 && inner.right() <= p.frame.right() - 3 &&
                            inner.top >= p.frame.top + 3 && inner.bottom() <= p.frame.bottom() - 3)
                    << who << "labels inside their frame";
            }
        }
        // Checks that the rectangle is inside the window and overlaps nothing else, skipping
        // itself by name and any entry whose name starts with unless; an empty unless skips
        // nothing.
        const auto apart = [](const named& a, const std::vector<named>& others, const std::string& unless) {
            EXPECT_TRUE(inside_window(a.rect)) << a.name;
            for (const named& o : others)
                if (o.name != a.name && (unless.empty() || o.name.rfind(unless, 0) != 0)) {
                    EXPECT_FALSE(a.rect.overlaps(o.rect)) << a.name << " and " << o.name;
                }
        };
        for (const named& panel : panels) {
            apart(panel, board, "");
            apart(panel, panels, "");
        }
        // "Skip Problem" never shows with the start button, nor the first step with a step row.
        std::vector<named> all = board;
        all.insert(all.end(), panels.begin(), panels.end());
        apart({"skip", l.skip_problem}, all, "start");
        apart({"first step", l.hint_label_in_combat}, all, "row ");
        // The badge of a point covers the captions of the rows, whose steps stay in sight.
        apart({"correct", l.correct_in_combat}, all, "row ");
        // The "Correct" badge may cover the row captions, but never the first slot of any row.
        for (int step = 1; step <= v.step_rows; ++step)
            EXPECT_FALSE(l.correct_in_combat.overlaps(v.row_layout(step).first_slot)) << step;
    }
}

// Each trail has 200 points, ends exactly on the destination, moves at most 2 pixels per axis
// between consecutive points starting from the origin, and keeps the same x along a vertical line.
TEST(glide, paints_a_continuous_trail_that_ends_on_the_destination) {
    for (const glide_line line : {glide_line{{30, 24}, {134, 137}}, glide_line{{414, 150}, {134, 229}},
                                  glide_line{{30, 24}, {30, 137}}, glide_line{{344, 182}, {112, 109}}}) {
        const auto points = glide_points(line, glide_copies);
        ASSERT_EQ(points.size(), 200u);
        EXPECT_EQ(points.back(), line.to);
        pixel_point previous = line.from;
        for (const pixel_point p : points) {
            EXPECT_LE(std::abs(p.x - previous.x), 2) << "no gaps between the cubes";
            EXPECT_LE(std::abs(p.y - previous.y), 2);
            if (line.from.x == line.to.x) {
                EXPECT_EQ(p.x, line.from.x) << "a straight drop stays vertical";
            }
            previous = p;
        }
        EXPECT_EQ(glide_points(line, wipe_copies).back(), line.to);
    }
    // Half pixels go to the even neighbour.
    EXPECT_EQ(glide_points({{0, 0}, {3, 5}}, 2), (std::vector<pixel_point>{{2, 2}, {3, 5}}));
}

// The mark shows on a press only when the control may be clicked. Moving out hides it, and moving
// back in does not bring it back, yet a release inside still clicks. A refused control never shows
// the mark, but a release inside still reports a click. After any release the mark is hidden.
TEST(pressed_mark, shows_while_held_on_a_control_that_may_be_clicked) {
    struct row {
        bool may_be_clicked;
        std::vector<bool> moves; // inside the control or not
        bool release_inside;
        bool shown_before_release, click;
    };
    for (const auto& [may_be_clicked, moves, release_inside, shown_before_release, click] : {
             row{true, {true}, true, true, true}, row{true, {true, false}, false, false, false},
             row{true, {false, true}, true, false, true},
             row{false, {}, true, false, true}, // refused by the board, with its prompt
         }) {
        pressed_mark mark;
        mark.press(may_be_clicked);
        EXPECT_EQ(mark.shown(), may_be_clicked);
        for (const bool inside : moves)
            mark.move(inside);
        EXPECT_EQ(mark.shown(), shown_before_release);
        EXPECT_EQ(mark.release(release_inside), click);
        EXPECT_FALSE(mark.shown());
    }
}

} // namespace
} // namespace quorvel
