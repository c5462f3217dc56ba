/*
 * Builds the three puzzle screens' descriptions as data. A shared base sets the counts, captions
 * and default prompts, and each named constructor fills in its own texts, checks, guards and
 * flags. build_layout turns a handful of measures into every rectangle the screen draws: the
 * squares fix the target's place, and within each step row every control's left edge follows the
 * previous one's right edge. The right column and the end pictures stand at fixed places.
 * for_level picks the screen from the game level, and the puzzle_variant accessors read the layout
 * built here by step and item number.
 */
#include "puzzle_board/puzzle_variant.h"

#include <algorithm>

namespace quorvel {
namespace {

// Digit colours of the steps in step order; step 1 is red on every screen and the rest follow as
// each constructor lists them.
constexpr rgb red{255, 0, 0};
constexpr rgb magenta{255, 0, 255};
constexpr rgb dark_green{0, 128, 0};
constexpr rgb blue{0, 0, 255};

// Prompt texts several screens share; common installs the first two and a constructor may replace
// them.
constexpr const char* green_square = "Please click on a green square.";
constexpr const char* black_operation_squares = "Please click on one of the black operation squares below.";
constexpr const char* valid_square = "Please click on valid square.";

// The few measures each screen is drawn from; every rectangle follows from them, so the three layouts keep
// one shape: squares in a row at the top with the target on their right, step rows below, a column of round
// buttons on the right, the prompt line and the status bar at the bottom.
struct layout_measures {
    // How many squares; build_layout needs at least one, since the target is placed from the last
    // square's right edge.
    int numbers;
    int rows;        // rows on the board
    int player_rows; // rows the player enters: these have operation buttons and a wrong-step mark
    int square_size;
    int square_gap;
    int squares_left;
    int squares_top;
    int frame_above;
    int glide_above;
    int slot_width;
    int slot_height;
    int row_pitch;
    int first_row_top; // top of the first row's slots
    int caption_left;
    int caption_width;
    int operation_width;
    int equal_width;
    int outline_width;
    bool wrong_image_follows_label;
};

// Places a box of the given size at `left`, centred vertically on row's band; only row.top and
// row.height are read. Integer halving rounds down: a band at 150, 56 high, and a box 24 high give
// a top of 150 + 16 = 166.
pixel_rect centred_on(const pixel_rect& row, int width, int height, int left) {
    return {left, row.top + (row.height - height) / 2, width, height};
}

// Squares, letters and the target come first, then each row's parts left to right, then the fixed
// right column, the end pictures, the combat panels and the status bar. The first and last rows
// are read back at the end, so m.rows must be at least one.
puzzle_layout build_layout(const layout_measures& m) {
    puzzle_layout l;
    l.frame_above = m.frame_above;
    l.glide_above = m.glide_above;
    l.cube_size = m.slot_height;
    l.outline_width = m.outline_width;
    l.wrong_image_follows_label = m.wrong_image_follows_label;

    for (int i = 0; i < m.numbers; ++i) {
        // Each square starts one square and one gap after the previous one: with 80 and 30 from
        // 30, the three-number screen gets 30, 140 and 250, each with its letter 4 pixels below.
        const int left = m.squares_left + i * (m.square_size + m.square_gap);
        l.squares.push_back({left, m.squares_top, m.square_size, m.square_size});
        l.letters.push_back({left, m.squares_top + m.square_size + 4, m.square_size, 18});
    }
    // With those squares the last right edge is 330, so the blue sign sits at 342, centred on the
    // squares' height (24 + 24 = 48), and the target at 390, 12 past the sign's right edge of 378.
    const int squares_right = l.squares.back().right();
    l.equal_sign_blue = {squares_right + 12, m.squares_top + (m.square_size - 32) / 2, 36, 32};
    l.target = {l.equal_sign_blue.right() + 12, m.squares_top, m.square_size, m.square_size};

    // One gap between every pair of neighbours in a step row.
    const int gap = 8;
    for (int r = 0; r < m.rows; ++r) {
        step_row_layout row;
        // Rows stand row_pitch apart: on the three-number screen at 150 and 242.
        const int top = m.first_row_top + r * m.row_pitch;
        // Zero width, because centred_on only needs the band's top and height.
        const pixel_rect band{m.caption_left, top, 0, m.slot_height};
        row.caption = centred_on(band, m.caption_width, 24, m.caption_left);
        // On the three-number screen's first row: caption 16 to 126, first slot 134 to 218,
        // operation image 226 to 270 (44 square, top 156), second slot 278 to 362.
        row.first_slot = {row.caption.right() + gap, top, m.slot_width, m.slot_height};
        row.operation_image =
            centred_on(band, m.operation_width, m.operation_width, row.first_slot.right() + gap);
        row.second_slot = {row.operation_image.right() + gap, top, m.slot_width, m.slot_height};
        // The equal sign is three quarters as tall as wide: 36 gives 27, centred at 150 + 14 = 164
        // and ending at 406, so the answer runs from 414 to 498.
        row.equal_sign =
            centred_on(band, m.equal_width, m.equal_width * 3 / 4, row.second_slot.right() + gap);
        // The panel below runs from 10 left of the first slot to 10 right of the answer, and its
        // height is capped one short of the pitch: on the four-number screen 48 + 11 + 12 = 71 is
        // cut to 69.
        row.answer = {row.equal_sign.right() + gap, top, m.slot_width, m.slot_height};
        // Panels of neighbouring rows meet without covering each other's frames.
        row.panel = {row.first_slot.left - 10, top - m.frame_above - 4,
                     row.answer.right() + 10 - (row.first_slot.left - 10),
                     std::min(m.slot_height + m.frame_above + 12, m.row_pitch - 1)};

        // The band under this row: where the next row's slots will stand (under the last row the player
        // enters there is room for it).
        if (r < m.player_rows) {
            // Rows past player_rows keep default rectangles for buttons and the wrong mark; on the
            // five-number screen these are rows three and four. `under` is the next row's top: 242
            // under the three-number screen's first row.
            const int under = top + m.row_pitch;
            // Four buttons 40 wide and 48 apart from the first slot's left edge: 134, 182, 230 and
            // 278 on that row.
            for (int b = 0; b < 4; ++b)
                row.operation_buttons[static_cast<std::size_t>(b)] = {row.first_slot.left + b * 48, under + 4,
                                                                      40, 32};
            // The label spans 440 from the caption's left; the fixed image place starts 450 along,
            // 10 past the label's end, the same 10 that wrong_image_rect adds when the image
            // follows the label.
            row.wrong_label = {m.caption_left, under + 8, 440, 24};
            row.wrong_image = {m.caption_left + 450, under + 4, 32, 32};
        }
        l.rows.push_back(row);
    }

    // Left edge of the right-hand column; its buttons and notes are placed from it.
    const int column = 520;
    // Image and label share one rectangle.
    l.start = {{column + 6, 8, 96, 96}, {column + 6, 8, 96, 96}};
    // "SEE HINT" ends clear of the window's right edge.
    l.first_hint_offer = {{column - 2, 112, 40, 40}, {column + 42, 120, 62, 24}};
    // The notes keep clear of the first row's panel on the left and of the window's edge on the right.
    l.hint_label = {column - 8, 156, 114, 56};
    // The second offer repeats the first one's shape 104 pixels lower, 112 to 216.
    l.second_hint_offer = {{column - 2, 216, 40, 40}, {column + 42, 224, 62, 24}};
    l.second_hint_label = {column - 8, 258, 114, 56};
    // "UNSOLVABLE" under its button, in letters a child can read.
    l.no_solution = {{column + 38, 318, 36, 36}, {column - 4, 355, 112, 16}};
    // The reveal label stands above its image, 318 to 338, and the image starts at 340.
    l.reveal = {{column + 34, 340, 40, 40}, {column - 8, 318, 118, 20}};
    // Starts at the caption's left and is 496 wide; it ends at 398, above the status bar at 403.
    l.prompt_line = {m.caption_left, 374, 496, 24};
    // Nothing stands beside the prompt line at the right, so the longer prompt may run across the window.
    l.prompt_line_left_edge = {2, 374, 626, 24};
    // The correct picture covers 114 to 310 in the column, under the start button, which ends at
    // 104.
    l.correct = {column - 4, 114, 112, 196};
    l.game_over = {36, 96, 440, 208};
    l.bonus_screen = {20, 24, 484, 346};

    // Each combat panel is a 118 by 102 frame, with name, score and instructions stacked inside at
    // 4, 26 and 46 below its top.
    const auto panel = [column](int top) {
        return combat_panel_layout{{column - 8, top, 118, 102},
                                   {column - 2, top + 4, 106, 20},
                                   {column - 2, top + 26, 106, 18},
                                   {column - 4, top + 46, 110, 52}};
    };
    // p_panel covers 108 to 210, and q_panel starts two pixels below it, at 212.
    l.p_panel = panel(108);
    l.q_panel = panel(212);
    // Skip Problem lies within the start button's area, with its key named at 74, just under it.
    l.skip_problem = {column, 36, 104, 36};
    l.skip_problem_key = {column, 74, 104, 18};
    // The combat hint covers the first row from its first slot to its answer, 44 high and centred
    // on the slots: on the three-number screen it is 364 wide at a top of 156.
    const step_row_layout& first = l.rows.front();
    l.hint_label_in_combat = {first.first_slot.left, first.first_slot.top + (m.slot_height - 44) / 2,
                              first.answer.right() - first.first_slot.left, 44};
    // The captions say nothing new for the two seconds the badge shows.
    const step_row_layout& last = l.rows.back();
    // From the caption's left to two pixels short of the first row's panel, and from the first
    // panel's top to the last one's bottom: on the three-number screen 106 wide, from 131 to 306.
    l.correct_in_combat = {m.caption_left, first.panel.top, first.panel.left - 2 - m.caption_left,
                           last.panel.bottom() - first.panel.top};

    // Each as wide as its longest caption needs, with room at both ends: "Level  4", "Problem  10 of 10",
    // "Average Score 138", "Time Bonus  38", "Score  138", "Total Score  12345" (a long time trial).
    const std::array widths{62, 124, 128, 108, 80, 130};
    // The six widths sum to 632, the window's width, so the bar fills the bottom 22 pixels (403 to
    // 425) from edge to edge.
    int left = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        l.status_bar[i] = {left, puzzle_window_height - 22, widths[i], 22};
        left += widths[i];
    }
    return l;
}

// Shared start of every screen. The caption list is cut to the board's row count (two captions on
// the three-number screen, all four on the five-number one), and the green-square and operation
// prompts are set for the constructors to keep or replace.
puzzle_variant common(int numbers, int rows, int player_steps) {
    puzzle_variant v;
    v.numbers = numbers;
    v.step_rows = rows;
    v.player_steps = player_steps;
    v.step_captions = {"First Step", "Second Step", "Third Step", "Fourth Step"};
    v.step_captions.resize(static_cast<std::size_t>(rows));
    v.item_in_use_prompt = green_square;
    v.item_while_pending_prompt = black_operation_squares;
    return v;
}

} // namespace

// Three numbers and two rows, both entered by the player: items 0 to 2 are squares and item 3 is
// the first step's answer (item_count is 3 + 2 - 1 = 4). Game levels start at 1, so level_of(3) is
// 3.
puzzle_variant puzzle_variant::threeDM() {
    puzzle_variant v = common(3, 2, 2);
    v.screen_name = "threeDM";
    v.screen = screen_id::threeDM;
    v.caption_shadow_names = {"step_one_black_label", "second_step_black_label"};
    v.answer_frame_names = {"first_step_answer_background", "second_step_answer_background"};
    v.first_level_code = 1;
    v.timer1_ms = 70;
    v.timer2_ms = 100;
    v.game_title = "Three-Number Puzzle Game";
    v.step_colours = {red, magenta};
    v.step_checks = {step_check::one_more_step, step_check::answer_is_target};
    v.wrong_step_texts = {"Oops, wrong start.  Click to redo.", "Oops, wrong answer.  Click to try again."};
    v.wrong_step_combat_texts = {"Oops, you are wrong. Click to continue",
                                 "Oops, wrong answer.  Click to try again."};
    // First and second slot per row; only the second row's second slot answers with a sound alone.
    v.slot_guards = {{guard_reaction::prompt, guard_reaction::prompt},
                     {guard_reaction::prompt, guard_reaction::sound_only}};
    v.has_combat = true;
    v.has_no_solution_button = true;
    v.tests_start_caption = true;
    v.acceptance_hides_no_solution_button = true;
    v.right_claim_clears_first_step = true;
    v.answer_not_clickable_prompt = black_operation_squares;
    v.answer_not_clickable_style = prompt_style::warning;
    v.wait_style = prompt_style::warning;
    v.first_answer_has_own_operation_prompt = true;
    v.p_player_score_words = "Score ";
    v.q_player_score_words = "Score ";
    v.combat_label_clicks_beep = true;
    v.layout = build_layout({.numbers = 3,
                             .rows = 2,
                             .player_rows = 2,
                             .square_size = 80,
                             .square_gap = 30,
                             .squares_left = 30,
                             .squares_top = 24,
                             .frame_above = 15,
                             .glide_above = 13,
                             .slot_width = 84,
                             .slot_height = 56,
                             .row_pitch = 92,
                             .first_row_top = 150,
                             .caption_left = 16,
                             .caption_width = 110,
                             .operation_width = 44,
                             .equal_width = 36,
                             .outline_width = 4,
                             .wrong_image_follows_label = false});
    return v;
}

// Four numbers and three player rows; levels start at game level 5, so game levels 7 and 8 are
// levels 3 and 4, where offers_no_solution holds.
puzzle_variant puzzle_variant::threeD4() {
    puzzle_variant v = common(4, 3, 3);
    v.screen_name = "threeD4";
    v.screen = screen_id::threeD4;
    v.caption_shadow_names = {"step_one_black", "SECOND_STEP_BLACK", "STEP_THREE_BLACK"};
    v.answer_frame_names = {"first_step_answer_background", "second_step_answer_background",
                            "third_step_answer_background"};
    v.first_level_code = 5;
    v.timer1_ms = 100;
    v.timer2_ms = 500;
    v.game_title = "Four-Number Puzzle Game";
    v.step_colours = {red, dark_green, magenta};
    v.step_checks = {step_check::second_hint_search, step_check::pair_reaches_target,
                     step_check::answer_is_target};
    v.wrong_step_texts = {"Oops, wrong start.  Click to try again.",
                          "Oops, second step is wrong.  Click to continue.",
                          "Oops, third step is wrong.  Click to continue."};
    v.wrong_step_combat_texts = {"Oops, you are wrong. Click to continue",
                                 "Oops, you are wrong. Click to continue",
                                 "Oops, you are wrong. Click to continue"};
    // The third row's slots answer clicks with a sound only.
    v.slot_guards = {{guard_reaction::prompt, guard_reaction::prompt},
                     {guard_reaction::prompt, guard_reaction::prompt},
                     {guard_reaction::sound_only, guard_reaction::sound_only}};
    v.has_combat = true;
    v.has_no_solution_button = true;
    v.has_second_hint = true;
    v.tests_start_caption = true;
    v.small_digits_above_99 = true;
    v.last_step_hides_prompt = true;
    v.answer_not_clickable_prompt = valid_square;
    v.answer_not_clickable_style = prompt_style::guidance;
    v.wait_style = prompt_style::guidance;
    v.divide_refusal_on_first_step_is_guidance = true;
    v.first_number_again_mentions_unsolvable = true;
    v.hint_delay_marks_from_design = true;
    v.p_player_score_words = "Score  ";
    v.q_player_score_words = "Score ";
    v.layout = build_layout({.numbers = 4,
                             .rows = 3,
                             .player_rows = 3,
                             .square_size = 64,
                             .square_gap = 22,
                             .squares_left = 24,
                             .squares_top = 20,
                             .frame_above = 11,
                             .glide_above = 8,
                             .slot_width = 72,
                             .slot_height = 48,
                             .row_pitch = 70,
                             .first_row_top = 128,
                             .caption_left = 14,
                             .caption_width = 100,
                             .operation_width = 36,
                             .equal_width = 30,
                             .outline_width = 3,
                             .wrong_image_follows_label = true});
    return v;
}

// Five numbers on four rows, but the player enters only two; system_finishes holds, and the last
// two rows get no buttons or wrong marks.
puzzle_variant puzzle_variant::threeDS() {
    puzzle_variant v = common(5, 4, 2);
    v.screen_name = "threeDS";
    v.screen = screen_id::threeDS;
    v.caption_shadow_names = {"step_one_black", "SECOND_STEP_BLACK", "STEP_THREE_BLACK", "STEP_FOUR_BLACK"};
    v.answer_frame_names = {"first_step_answer_background", "second_step_answer_background",
                            "third_step_background_image", "fourth_step_background_image"};
    v.first_level_code = 9;
    v.timer1_ms = 70;
    v.timer2_ms = 500;
    v.game_title = "Five-Number Puzzle Game";
    v.step_colours = {red, dark_green, magenta, blue};
    // Two checks for the two player steps; the second hands the remaining steps to the completion
    // search.
    v.step_checks = {step_check::second_hint_search, step_check::completion_search};
    v.wrong_step_texts = {"Oops, wrong start.  Click to try again.",
                          "Oops, second step is wrong.  Click to continue."};
    v.wrong_step_combat_texts = v.wrong_step_texts; // no combat on this screen
    // No slot reacts on any of the four rows; with in_use_squares_guarded set, a click on a square
    // in use does nothing either.
    v.slot_guards =
        std::vector<std::array<guard_reaction, 2>>(4, {guard_reaction::nothing, guard_reaction::nothing});
    v.has_second_hint = true;
    v.small_digits_above_99 = true;
    v.in_use_squares_guarded = true;
    v.every_prompt_guidance = true;
    v.item_in_use_prompt = "Please select from green squares.";
    v.item_while_pending_prompt = "Please select an operation below.";
    v.square_not_clickable_prompt = valid_square;
    v.answer_not_clickable_prompt = valid_square;
    v.answer_not_clickable_style = prompt_style::guidance;
    v.wait_style = prompt_style::guidance;
    v.layout = build_layout({.numbers = 5,
                             .rows = 4,
                             .player_rows = 2,
                             .square_size = 56,
                             .square_gap = 16,
                             .squares_left = 20,
                             .squares_top = 20,
                             .frame_above = 11,
                             .glide_above = 8,
                             .slot_width = 70,
                             // Four rows between the letters and the prompt line, each panel holding its
                             // frames whole with a gap before the next.
                             .slot_height = 40,
                             .row_pitch = 66,
                             .first_row_top = 116,
                             .caption_left = 12,
                             .caption_width = 92,
                             .operation_width = 32,
                             .equal_width = 28,
                             .outline_width = 3,
                             .wrong_image_follows_label = true});
    return v;
}

// Game levels up to 4 give the three-number screen, 5 to 8 the four-number one and anything above
// 8 the five-number one; zero or negative levels also get the three-number screen.
puzzle_variant puzzle_variant::for_level(int game_level) {
    if (game_level <= 4) return threeDM();
    if (game_level <= 8) return threeD4();
    return threeDS();
}

} // namespace quorvel
