#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/cursor_kind.h"
#include "foundation/sounds.h"
#include "puzzle_board/completion_search.h"
#include "puzzle_board/glide.h"
#include "puzzle_board/puzzle_variant.h"

namespace quorvel {

// The colours are the state: the board decides what an item may do from them.
enum class item_state {
    available,           // green: may be picked
    in_use,              // cyan, digits in the colour of the step that uses it, hatched, gray frame
    taken_by_completion, // (0, 230, 0): the five-number screen's own steps 3 and 4 will use it
};

// A number square or the answer of an earlier step.
struct board_item {
    int value = 0;
    bool shown = false;
    item_state state = item_state::available;
    int used_by_step = 0; // while in use
    bool clickable = false;
};

// A slot of a step row; shown with its guard, its gray frame and its hatching.
struct board_slot {
    bool shown = false;
    int value = 0;
    int item = -1; // the item whose number it shows
};

struct board_row {
    bool caption_shown = false;
    bool panel_shown = false;
    bool operation_buttons_shown = false;
    std::optional<step_operation> operation; // the operation image shown
    std::array<board_slot, 2> slots;
    bool equal_sign_shown = false;
    bool answer_shown = false; // with its frame
    int answer = 0;
    bool wrong_mark_shown = false;
};

struct prompt_line {
    std::string text;
    prompt_style style = prompt_style::guidance;
    bool shown = false;
    bool at_left_edge =
        false; // the longer first prompt of the levels that offer UNSOLVABLE, in 12-point type
};

// What one click or tick did beyond the board's own state (which the screen renders afresh): the sounds in
// order (played when sound is on), the trail to paint or wipe, what the board tells the other rules of the
// game, and which of their controls it hides.
struct board_result {
    std::vector<sound> sounds;
    std::optional<glide_line> paint_glide; // 200 cubes along the line, now, in one go
    std::optional<glide_line> wipe_glide;  // remove the trail and repaint

    bool number_picked = false; // an accepted number click (the combat answer clock starts on the first)
    std::optional<int> step_accepted; // that step was right and the next one opens
    std::optional<int> step_wrong;    // that step was refused: halve the problem's score and stop the bonus
    bool problem_solved = false;      // score the problem now
    bool reveal_finished = false;     // five numbers: step 4 is shown; the end of the problem follows
    std::optional<int> wrong_mark_clicked_in_combat; // the combat rules settle the turn and clear the board

    bool hide_first_hint_offer = false;          // SHOW_FIRST_HINT_LABEL and SHOW_FIRST_HINT_IMAGE
    bool hide_hint_label = false;                // HINT_LABEL
    bool hide_second_hint_offer = false;         // show_second_hint_label and show_second_hint_image
    bool hide_second_hint_label = false;         // second_hint_label
    std::optional<std::string> second_hint_text; // four and five numbers: step 1 was accepted
};

struct problem_setup {
    std::vector<int> numbers; // in square order
    int target = 0;
    int game_level = 1;
    bool combat_mode = false;
};

// The first prompt of a problem.
std::string opening_prompt(const puzzle_variant& variant, int game_level);

// The puzzle board of one screen: the items, the step rows and the entry state, and the rules of picking
// numbers and operations, the move animation, judging, the redo, "Erase Entry" and the five-number
// completion. Every handler returns what the screen must play, paint and tell; the screen then renders the
// state.
class board_model {
public:
    explicit board_model(puzzle_variant variant);

    // A new problem: the squares show `numbers`, all available; clickable unless in combat, where a buzz
    // makes them so.
    void start_problem(const problem_setup& setup);

    board_result click_item(int item);
    board_result click_operation(step_operation operation);
    board_result click_slot_guard(int step, int slot);
    // Timer1, while the problem runs: the move of a picked number, its landing and the step's judging.
    board_result tick(double now);
    board_result click_wrong_mark(int step);
    board_result click_erase();
    // Five numbers: "SEE THIRD STEP " / "SEE FOURTH STEP " and Timer2's reveal of the system's steps.
    board_result click_reveal();
    board_result reveal_tick();

    // For the rules that share the board: combat buzzes and misses, claims and the prompt line.
    void set_squares_clickable(bool clickable);
    void clear_to_empty_board();
    void show_prompt(const std::string& text, prompt_style style);
    void hide_prompt();
    void hide_no_solution_button();
    void mark_solution_started();
    // A right no-solution claim ends the problem: no hint is offered any more and no square may be picked.
    void claim_accepted();

    const puzzle_variant& variant() const { return variant_; }
    const board_item& item(int i) const { return items_[static_cast<std::size_t>(i)]; }
    const board_row& row(int step) const { return rows_[static_cast<std::size_t>(step - 1)]; }
    const std::vector<int>& numbers() const { return numbers_; }
    int target() const { return target_; }
    const prompt_line& prompt() const { return prompt_; }

    int current_step() const { return current_step_; }
    int numbers_in_step() const { return numbers_in_step_; }
    bool operation_pending() const { return operation_pending_; }
    int first_operand() const { return first_operand_; }
    int second_operand() const { return second_operand_; }
    bool operation_ordered() const { return operation_ordered_; }
    int moving_item() const { return moving_item_; }
    bool move_pending() const { return move_pending_; }
    int move_ticks() const { return move_ticks_; }
    // The first and second item of a step, as picked; -1 where none.
    std::array<int, 2> step_items(int step) const { return step_items_[static_cast<std::size_t>(step - 1)]; }
    bool solution_started() const { return solution_started_; }
    bool second_step_started() const { return second_step_started_; }
    bool first_step_ok() const { return first_step_ok_; }
    double first_step_ok_time() const { return first_step_ok_time_; }
    bool busy() const { return busy_; }
    bool solved() const { return solved_; }
    bool erase_shown() const { return erase_shown_; }
    bool no_solution_button_shown() const { return no_solution_button_shown_; }
    bool wrong_mark_showing() const;
    bool any_operation_buttons_shown() const;

    const std::optional<completion>& found_steps() const { return completion_; }
    bool completion_ready() const { return completion_ready_; }
    bool reveal_requested() const { return reveal_requested_; }
    bool reveal_button_shown() const { return reveal_button_shown_; }
    const std::string& reveal_caption() const { return reveal_caption_; }

    cursor_kind screen_cursor() const { return busy_ ? cursor_kind::wait : cursor_kind::normal; }
    cursor_kind item_cursor(int i) const {
        return item(i).clickable ? cursor_kind::hand : cursor_kind::no_drop;
    }
    rgb item_background(int i) const;
    rgb item_digits(int i) const;
    const std::string& wrong_step_text(int step) const;

private:
    board_row& row_at(int step) { return rows_[static_cast<std::size_t>(step - 1)]; }
    board_item& item_at(int i) { return items_[static_cast<std::size_t>(i)]; }
    bool pickable_now(int i) const;
    void make_pickable_items_clickable();
    void make_every_item_unclickable();
    void write_prompt(const std::string& text, prompt_style style);
    void put_in_use(int i, int step);
    void give_back(int i);
    void give_back_every_square();
    void clear_row(int step);
    void set_answer(int step, int value);
    std::vector<valued_item> values_left() const;
    glide_line line_to(int item, int step, int slot) const;
    void start_glide(board_result& r, int item, int step, int slot);

    void refuse_uneven_division(board_result& r, int item);
    void land_first_number(board_result& r);
    void complete_step(board_result& r, double now);
    void accept_step(board_result& r, double now, std::optional<std::string> second_hint);
    void refuse_step(board_result& r);
    void solve(board_result& r);
    void complete_by_search(board_result& r, const completion& found);
    void back_to_first_number(int step);
    const char* first_number_again_prompt() const;

    puzzle_variant variant_;
    std::vector<int> numbers_;
    int target_ = 0;
    int game_level_ = 1;
    bool combat_ = false;

    std::vector<board_item> items_;
    std::vector<board_row> rows_;
    prompt_line prompt_;

    int current_step_ = 1;
    int numbers_in_step_ = 0;
    bool operation_pending_ = false;
    int first_operand_ = 0;
    int second_operand_ = 0;
    bool operation_ordered_ = false;
    // One number moves at a time, so the per-item move flag is held for the moving item only.
    int moving_item_ = -1;
    bool move_pending_ = false;
    int move_ticks_ = 0;
    int destination_step_ = 1;
    int destination_slot_ = 0;
    glide_line glide_;
    std::vector<std::array<int, 2>> step_items_;
    bool solution_started_ = false;
    bool second_step_started_ = false;
    bool first_step_ok_ = false;
    double first_step_ok_time_ = 0;
    bool busy_ = false;
    bool solved_ = false;
    bool erase_shown_ = false;
    bool no_solution_button_shown_ = false;

    std::optional<completion> completion_;
    bool completion_ready_ = false;
    bool reveal_requested_ = false;
    bool reveal_button_shown_ = false;
    std::string reveal_caption_;
};

} // namespace quorvel
