#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/rgb.h"
#include "foundation/screen_id.h"
#include "foundation/square_colours.h"
#include "foundation/step_operation.h"

namespace quorvel {

// Pixels of the screen's client area (632 by 425).
struct pixel_point {
    int x = 0, y = 0;
    bool operator==(const pixel_point&) const = default;
};

struct pixel_rect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    pixel_point top_left() const { return {left, top}; }
    bool contains(pixel_point p) const {
        return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
    }
    bool overlaps(const pixel_rect& o) const {
        return left < o.right() && o.left < right() && top < o.bottom() && o.top < bottom();
    }
    bool operator==(const pixel_rect&) const = default;
};

inline constexpr int puzzle_window_width = 632;
inline constexpr int puzzle_window_height = 425;

enum class prompt_style { guidance, warning };

// How the board decides whether a step the player has completed is accepted.
enum class step_check {
    one_more_step,       // the answer and the number left reach the target in one operation
    second_hint_search,  // the values left can still make the target (the search also writes the second hint)
    pair_reaches_target, // the two values left reach the target in one operation
    answer_is_target,    // the last step: its answer is the target
    completion_search,   // the system finds the two remaining steps itself
};

// What a click on a placed number (a slot guard) does.
enum class guard_reaction { prompt, sound_only, nothing };

// Where one step row's controls stand. The operation buttons and the wrong-step mark sit in the band under
// the row, where the next row will appear once this step is accepted; the two are never shown at the same
// time.
struct step_row_layout {
    pixel_rect caption; // its black shadow copy sits one pixel down and right
    pixel_rect panel;
    pixel_rect first_slot;
    pixel_rect operation_image;
    pixel_rect second_slot;
    pixel_rect equal_sign;
    pixel_rect answer;
    std::array<pixel_rect, 4> operation_buttons; // plus, minus, times, divides
    pixel_rect wrong_label;                      // its width is the widest the text may take
    pixel_rect wrong_image;                      // where it stands when it does not follow the label
};

// A round picture button with its caption.
struct round_button_layout {
    pixel_rect image;
    pixel_rect label;
};

// One combat player's panel: the green frame around the name, the points and the buzz instruction.
struct combat_panel_layout {
    pixel_rect frame;
    pixel_rect name;
    pixel_rect score;
    pixel_rect instructions;
};

struct puzzle_layout {
    std::vector<pixel_rect> squares; // A, B, C, ... left to right
    std::vector<pixel_rect> letters; // under the squares
    pixel_rect target;
    pixel_rect equal_sign_blue;
    std::vector<step_row_layout> rows;
    pixel_rect prompt_line;
    pixel_rect prompt_line_left_edge; // on levels that offer UNSOLVABLE the longer prompt starts at the edge
    round_button_layout start;        // "Erase Entry" takes the start button's place during a problem
    round_button_layout first_hint_offer;
    pixel_rect hint_label;
    round_button_layout second_hint_offer;
    pixel_rect second_hint_label;
    round_button_layout no_solution;
    round_button_layout reveal;
    std::array<pixel_rect, 6> status_bar; // level, problem, average, time bonus, score, total
    // The end pictures stand in front of the board and leave the start button free, which stays clickable.
    pixel_rect correct;      // correct_image, under the start button
    pixel_rect game_over;    // GAME_OVER
    pixel_rect bonus_screen; // hint_bonus_screen

    // Combat: the players' panels take the column of the hint offers, which combat never shows; "Skip
    // Problem" stands where the start button is, which never shows with it; the first step of a solution is
    // shown on the empty board once the problem is closed.
    combat_panel_layout p_panel;
    combat_panel_layout q_panel;
    pixel_rect skip_problem;
    pixel_rect skip_problem_key; // the key that skips, named under the button
    pixel_rect hint_label_in_combat;
    pixel_rect correct_in_combat; // over the step captions, clear of both panels and of every slot

    // Frames are drawn this far left of and above the square, slot or answer they surround.
    int frame_left = 4;
    int frame_above = 0;
    // The glide ends this far above the slot.
    int glide_above = 0;
    int cube_size = 0;
    int outline_width = 0;          // the yellow pressed outline of a square
    bool wrong_image_follows_label; // 10 pixels right of the label, else at its own place
};

// Every difference between the three puzzle screens, as data. Item numbers: the number squares 0 to N-1, then
// the answers of steps 1, 2, ... (the last row's answer is drawn like the target and is never an item).
struct puzzle_variant {
    std::string screen_name;
    screen_id screen = screen_id::threeDM;
    int numbers = 0;      // number squares
    int step_rows = 0;    // rows on the board
    int player_steps = 0; // rows the player enters; the five-number screen finds the last two itself
    int first_level_code = 0;
    int timer1_ms = 0;      // the move animation, the hint offers and the live score
    int timer2_ms = 0;      // pictures, countdowns, time left and the five-number reveal
    std::string game_title; // "Three-Number Puzzle Game"

    std::vector<rgb> step_colours;          // digits of the slots and of the items a step uses
    std::vector<std::string> step_captions; // "First Step", ...
    std::vector<step_check> step_checks;    // one per player step
    std::vector<std::string> wrong_step_texts;
    std::vector<std::string> wrong_step_combat_texts;
    std::vector<std::array<guard_reaction, 2>> slot_guards; // per row, first and second slot

    bool has_combat = false;
    bool has_no_solution_button = false; // on levels 3 and 4
    bool has_second_hint = false;
    bool tests_start_caption = false; // "Play Again" and "show scores" are read from the start button
    bool small_digits_above_99 = false;
    bool in_use_squares_guarded = false; // a square in use lies under a guard, so clicks on it do nothing
    bool acceptance_hides_no_solution_button = false;
    bool last_step_hides_prompt =
        false; // the prompt line goes away when the step before the last is accepted
    bool every_prompt_guidance = false;
    bool hint_delay_marks_from_design = false; // outside combat the menu keeps "15 seconds" checked as drawn

    // Prompts that differ between the screens.
    std::string item_in_use_prompt;
    std::string item_while_pending_prompt;
    std::string square_not_clickable_prompt; // empty: the green-square or operation prompt, as the row shows
    std::string answer_not_clickable_prompt;
    prompt_style answer_not_clickable_style = prompt_style::warning;
    prompt_style wait_style = prompt_style::warning;
    bool first_answer_has_own_operation_prompt = false; // "Now click on the correct operation."
    bool divide_refusal_on_first_step_is_guidance = false;
    // Back at the first number of step 1 (an erase or a redo), the prompt mentions UNSOLVABLE, which shows
    // again.
    bool first_number_again_mentions_unsolvable = false;
    // A right no-solution claim takes the first step's caption and panel off the board.
    bool right_claim_clears_first_step = false;

    // Control names the screens spell differently, one per step row.
    std::vector<std::string> caption_shadow_names; // the black copy of each step caption
    std::vector<std::string> answer_frame_names;   // the frame picture behind each step's answer

    // The words before the combat players' points on their score labels (none where there is no combat).
    std::string p_player_score_words;
    std::string q_player_score_words;
    bool combat_label_clicks_beep = false; // a click on a player's label or instruction

    puzzle_layout layout;

    static puzzle_variant threeDM();
    static puzzle_variant threeD4();
    static puzzle_variant threeDS();
    // The screen of a puzzle `game_level` (1 to 12).
    static puzzle_variant for_level(int game_level);

    int item_count() const { return numbers + step_rows - 1; }
    // The system writes the last steps itself and shows them when asked.
    bool system_finishes() const { return player_steps < step_rows; }
    bool is_square(int item) const { return item >= 0 && item < numbers; }
    // The last row's answer is drawn like the target; every other answer is an item.
    bool answer_is_item(int step) const { return step < step_rows; }
    // The answer of `step` (1 to step_rows - 1) as an item.
    int answer_item(int step) const { return numbers + step - 1; }
    // The step whose answer an item is; 0 for a number square.
    int step_of_item(int item) const { return is_square(item) ? 0 : item - numbers + 1; }
    // Squares and the answers of steps before the last the player enters.
    bool player_may_pick(int item) const {
        return is_square(item) || (item >= numbers && step_of_item(item) < player_steps);
    }
    int level_of(int game_level) const { return game_level - first_level_code + 1; }
    bool offers_no_solution(int game_level) const {
        const int level = level_of(game_level);
        return has_no_solution_button && (level == 3 || level == 4);
    }
    bool small_digits(int value) const { return small_digits_above_99 && value > 99; }
    rgb step_colour(int step) const { return step_colours[static_cast<std::size_t>(step - 1)]; }
    const step_row_layout& row_layout(int step) const {
        return layout.rows[static_cast<std::size_t>(step - 1)];
    }
    pixel_rect item_rect(int item) const {
        return is_square(item) ? layout.squares[static_cast<std::size_t>(item)]
                               : row_layout(step_of_item(item)).answer;
    }
    // Where a step's wrong-step image stands once its label is sized to its text.
    pixel_rect wrong_image_rect(int step, int label_width) const {
        const step_row_layout& row = row_layout(step);
        if (!layout.wrong_image_follows_label) return row.wrong_image;
        return {row.wrong_label.left + label_width + 10, row.wrong_image.top, row.wrong_image.width,
                row.wrong_image.height};
    }
    std::string letter_of(int square) const { return std::string(1, static_cast<char>('A' + square)); }
};

} // namespace quorvel
