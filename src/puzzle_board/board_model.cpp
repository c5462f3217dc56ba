/*
 * Holds the state of one arithmetic puzzle board and turns each player action into a board_result
 * that tells the window which sounds to play, which glide to paint or wipe and what to hide.
 * start_problem must run first; it fills the number squares and resets every flag. A step is built
 * by click_item for the first number, click_operation, then click_item for the second, while tick
 * drives each number's glide and, after the second landing, complete_step checks the step by the
 * rule the variant names for it. click_wrong_mark and click_erase undo a step, and on the
 * five-number screen complete_by_search fills the last two rows, which click_reveal and
 * reveal_tick then play out.
 */
#include "puzzle_board/board_model.h"

#include <algorithm>
#include <utility>

#include "puzzle_board/second_hint_search.h"
#include "puzzle_board/step_rules.h"

namespace quorvel {
namespace {

constexpr const char* green_square = "Please click on a green square.";
constexpr const char* black_operation_squares = "Please click on one of the black operation squares below.";
constexpr const char* please_wait = "Please wait.";
constexpr const char* click_below_on_operation = "Now click below on the correct operation.";
constexpr const char* click_on_operation = "Now click on the correct operation.";
constexpr const char* select_operation = "Now select plus, minus, times, or divides.";
constexpr const char* next_number = "Now click on the next number from your solution.";
constexpr const char* divide_evenly = "Oops, the numbers must divide evenly.  Select again.";
constexpr const char* first_number_again = "Click on the first number from your solution.";
constexpr const char* first_number_again_or_unsolvable =
    "Click on the first number from your solution or on UNSOLVABLE.";
// The two reveal captions are what click_reveal toggles the reveal button between.
constexpr const char* see_third_step = "SEE THIRD STEP ";
constexpr const char* see_fourth_step = "SEE FOURTH STEP ";

} // namespace

// Chooses the opening instruction by whether this level offers the UNSOLVABLE choice;
// start_problem shows it at the start of each problem.
std::string opening_prompt(const puzzle_variant& variant, int game_level) {
    return variant.offers_no_solution(game_level)
               ? "Now click on the first number from your solution or on UNSOLVABLE."
               : "Now click on the first number from your solution.";
}

board_model::board_model(puzzle_variant variant) : variant_(std::move(variant)) {
    items_.resize(static_cast<std::size_t>(variant_.item_count()));
    rows_.resize(static_cast<std::size_t>(variant_.step_rows));
    // A step_items_ entry of -1 means no item fills that slot, which give_back skips.
    step_items_.assign(static_cast<std::size_t>(variant_.step_rows), {-1, -1});
}

void board_model::start_problem(const problem_setup& setup) {
    numbers_ = setup.numbers;
    target_ = setup.target;
    game_level_ = setup.game_level;
    combat_ = setup.combat_mode;

    // Every item is reset, then only the first variant_.numbers items, the squares, get this
    // problem's values; in combat they start unclickable until set_squares_clickable(true) is
    // called.
    items_.assign(items_.size(), board_item{});
    for (int i = 0; i < variant_.numbers; ++i) {
        board_item& square = item_at(i);
        square.value = numbers_[static_cast<std::size_t>(i)];
        square.shown = true;
        square.clickable = !combat_;
    }
    rows_.assign(rows_.size(), board_row{});
    step_items_.assign(step_items_.size(), {-1, -1});

    current_step_ = 1;
    numbers_in_step_ = 0;
    operation_pending_ = false;
    first_operand_ = second_operand_ = 0;
    operation_ordered_ = false;
    moving_item_ = -1;
    move_pending_ = false;
    move_ticks_ = 0;
    solution_started_ = second_step_started_ = first_step_ok_ = false;
    first_step_ok_time_ = 0;
    busy_ = solved_ = erase_shown_ = false;
    no_solution_button_shown_ = variant_.offers_no_solution(game_level_);

    completion_.reset();
    completion_ready_ = reveal_requested_ = reveal_button_shown_ = false;
    reveal_caption_ = see_third_step;

    // The prompt starts visible except in combat.
    prompt_ = {opening_prompt(variant_, game_level_), prompt_style::guidance, !combat_,
               variant_.offers_no_solution(game_level_)};
}

// ---- picking a number ----

board_result board_model::click_item(int i) {
    board_result r;
    // Out-of-range indices, items the variant keeps from the player and hidden items are ignored
    // without any sound.
    if (i < 0 || i >= variant_.item_count() || !variant_.player_may_pick(i) || !item(i).shown) return r;
    const bool square = variant_.is_square(i);
    // On the five-number screen a square in use lies under a guard of its own, which swallows the click.
    if (square && variant_.in_use_squares_guarded && item(i).state == item_state::in_use) return r;

    r.hide_first_hint_offer = true;
    const auto refuse = [&] { r.sounds.push_back(sound::m_error); };

    // An answer item cannot be picked while any row shows its wrong mark; a square meets the same
    // refusal further down, after the in-use check has had its chance to warn.
    if (!square && wrong_mark_showing()) {
        refuse();
        return r;
    }
    if (item(i).state != item_state::available) {
        refuse();
        write_prompt(operation_pending_ ? variant_.item_while_pending_prompt : variant_.item_in_use_prompt,
                     prompt_style::warning);
        return r;
    }
    if (wrong_mark_showing()) {
        refuse();
        return r;
    }
    // busy_ stays set from the start of a move until it lands or the step is checked, so clicks
    // during a glide are refused with a wait prompt.
    if (busy_) {
        refuse();
        write_prompt(please_wait, variant_.wait_style);
        return r;
    }
    // The refusal text depends on the item: answers and squares have their own variant texts, and
    // with no square text the prompt points at the operation buttons if any row shows them, else
    // at the green squares.
    if (!item(i).clickable) {
        refuse();
        if (!square)
            write_prompt(variant_.answer_not_clickable_prompt, variant_.answer_not_clickable_style);
        else if (!variant_.square_not_clickable_prompt.empty())
            write_prompt(variant_.square_not_clickable_prompt, prompt_style::warning);
        else
            write_prompt(any_operation_buttons_shown() ? black_operation_squares : green_square,
                         prompt_style::warning);
        return r;
    }

    r.number_picked = true;
    // Only a square that is taken ends the chance to claim: in combat a square clicked before anyone buzzed
    // is refused, and the player who buzzes may still claim.
    if (square) no_solution_button_shown_ = false;
    item_at(i).clickable = false;
    // The first number of a step leaves every item unclickable until click_operation; a second
    // pick while the operation is still pending puts the count back to 1 and is refused.
    ++numbers_in_step_;
    if (numbers_in_step_ == 1) {
        operation_pending_ = true;
        make_every_item_unclickable();
    } else if (operation_pending_) {
        refuse();
        numbers_in_step_ = 1;
        write_prompt(variant_.item_while_pending_prompt, prompt_style::guidance);
        return r;
    } else if (row(current_step_).operation == step_operation::divides &&
               !divides_evenly(first_operand_, item(i).value)) {
        refuse_uneven_division(r, i);
        return r;
    }

    // The move starts; the slot shows the number once the glide has reached it.
    const int slot = numbers_in_step_ == 1 ? 0 : 1;
    move_ticks_ = 0;
    moving_item_ = i;
    move_pending_ = true;
    busy_ = true;
    make_every_item_unclickable();
    r.sounds.push_back(sound::drop2);
    // The item is marked in use for this step and recorded both in the row slot and in
    // step_items_, which the redo and erase read to know what to give back.
    put_in_use(i, current_step_);
    board_row& current = row_at(current_step_);
    current.slots[static_cast<std::size_t>(slot)] = {false, item(i).value, i};
    destination_step_ = current_step_;
    destination_slot_ = slot;
    step_items_[static_cast<std::size_t>(current_step_ - 1)][static_cast<std::size_t>(slot)] = i;

    if (slot == 0) {
        first_operand_ = item(i).value;
        current.caption_shown = true;
        if (current_step_ == 1) {
            solution_started_ = true;
            write_prompt(click_below_on_operation, prompt_style::guidance);
        } else {
            // When the variant gives step 1's answer its own wording, picking that answer as a
            // later step's first number uses the shorter prompt.
            const bool own_prompt =
                variant_.first_answer_has_own_operation_prompt && i == variant_.answer_item(1);
            write_prompt(own_prompt ? click_on_operation : click_below_on_operation, prompt_style::guidance);
            if (variant_.has_second_hint && current_step_ == 2) {
                second_step_started_ = true;
                r.hide_second_hint_label = r.hide_second_hint_offer = true;
            }
        }
    } else {
        second_operand_ = item(i).value;
        numbers_in_step_ = 0;
        // Nothing of a complete step can be erased, so the button goes as soon as its second number is taken;
        // an erase during the glide would otherwise leave that number in use for good.
        erase_shown_ = false;
    }
    return r;
}

// Undoes the step back to empty: the refused second item becomes clickable again, the first item
// is given back, and the first slot and chosen operation are cleared.
void board_model::refuse_uneven_division(board_result& r, int i) {
    r.sounds = {sound::shhh, sound::m_error};
    const bool guidance = current_step_ == 1 && variant_.divide_refusal_on_first_step_is_guidance;
    write_prompt(divide_evenly, guidance ? prompt_style::guidance : prompt_style::warning);
    // write_prompt never changes visibility, so the warning is made visible here.
    prompt_.shown = true;

    numbers_in_step_ = 0;
    move_ticks_ = 0;
    board_row& current = row_at(current_step_);
    current.operation.reset();
    current.panel_shown = false; // it came with the operation
    current.slots[0] = {};
    item_at(i).clickable = true;
    give_back(step_items(current_step_)[0]);
    step_items_[static_cast<std::size_t>(current_step_ - 1)] = {-1, -1};
    erase_shown_ = false;
    back_to_first_number(current_step_);
}

// What every way back to an empty step gives back beyond the step's own items.
void board_model::back_to_first_number(int step) {
    // Emptying step 1 means no solution is in progress, so all squares go back and the UNSOLVABLE
    // button returns if the level offers it.
    if (step == 1) {
        solution_started_ = false;
        give_back_every_square();
        no_solution_button_shown_ = variant_.offers_no_solution(game_level_);
    }
    if (step == 2 && variant_.has_second_hint) second_step_started_ = false;
    // Every green value the step may use is clickable again, including those the step did not touch.
    make_pickable_items_clickable();
}

board_result board_model::click_operation(step_operation operation) {
    board_result r;
    board_row& current = row_at(current_step_);
    // Ignored unless the current row shows its operation buttons, which land_first_number turns
    // on.
    if (!current.operation_buttons_shown) return r;
    operation_pending_ = false;
    // Minus and divides are ordered: complete_step puts the larger operand first for them, so 3
    // then 8 with minus becomes 8 minus 3.
    operation_ordered_ = operation == step_operation::minus || operation == step_operation::divides;
    current.panel_shown = true;
    r.sounds.push_back(sound::drop2);
    write_prompt(next_number, prompt_style::guidance);
    current.operation = operation;
    current.operation_buttons_shown = false;
    make_pickable_items_clickable();
    return r;
}

// A click on a filled slot is answered from the variant's table for that step and slot: nothing,
// an error sound alone, or the sound with a prompt pointing at what can be clicked.
board_result board_model::click_slot_guard(int step, int slot) {
    board_result r;
    if (step < 1 || step > variant_.step_rows || slot < 0 || slot > 1) return r;
    if (!row(step).slots[static_cast<std::size_t>(slot)].shown) return r;
    const guard_reaction reaction =
        variant_.slot_guards[static_cast<std::size_t>(step - 1)][static_cast<std::size_t>(slot)];
    if (reaction == guard_reaction::nothing) return r;
    r.sounds.push_back(sound::m_error);
    if (reaction == guard_reaction::prompt)
        write_prompt(any_operation_buttons_shown() ? black_operation_squares : green_square,
                     prompt_style::warning);
    return r;
}

// ---- the move ----

board_result board_model::tick(double now) {
    // Each move takes three ticks: the first raises move_ticks_ to 1, starts the glide and jumps
    // the count to 6; the next reaches 7 and does nothing; the third reaches 8 and lands the
    // number. After landing move_pending_ is false, so later ticks return an empty result.
    board_result r;
    if (!move_pending_) return r;
    ++move_ticks_;
    if (move_ticks_ < 6) {
        r.sounds.push_back(sound::whoosh);
        start_glide(r, moving_item_, destination_step_, destination_slot_);
        move_ticks_ = 6;
    } else if (move_ticks_ == 8) {
        if (destination_slot_ == 0)
            land_first_number(r);
        else
            complete_step(r, now);
    }
    return r;
}

// The glide is wiped and the operation buttons appear, but every item stays unclickable until an
// operation is chosen; erase becomes available from here until the second number is picked.
void board_model::land_first_number(board_result& r) {
    r.wipe_glide = glide_;
    row_at(current_step_).operation_buttons_shown = true;
    if (current_step_ == 1) write_prompt(select_operation, prompt_style::guidance);
    move_pending_ = false;
    erase_shown_ = true;
    busy_ = false;
    make_every_item_unclickable();
}

void board_model::complete_step(board_result& r, double now) {
    board_row& current = row_at(current_step_);
    // Example: divides with 2 picked first and 8 second swaps operands and slots, so the row reads
    // 8 divided by 2.
    if (operation_ordered_ && first_operand_ < second_operand_) {
        std::swap(first_operand_, second_operand_);
        std::swap(current.slots[0], current.slots[1]);
        r.sounds.push_back(sound::drop2);
    }
    set_answer(current_step_, step_answer(*current.operation, first_operand_, second_operand_));
    current.equal_sign_shown = true;
    if (current_step_ == 1) r.hide_hint_label = true;
    r.wipe_glide = glide_;
    move_pending_ = false;
    erase_shown_ = false;

    // values_left counts shown, available items, which includes this step's answer item once
    // set_answer has made it available.
    const int answer = current.answer;
    const std::vector<valued_item> left = values_left();
    const auto pair_left_reaches = [&] {
        return left.size() == 2 && pair_reaches(left[0].value, left[1].value, target_);
    };
    // one_more_step and pair_reaches_target pass only when exactly two values remain and
    // pair_reaches says they can make the target; second_hint_search passes when it returns a hint
    // text, which accept_step hands on; answer_is_target solves when this answer equals the
    // target; completion_search needs exactly three values left and finishes the last two steps
    // itself.
    switch (variant_.step_checks[static_cast<std::size_t>(current_step_ - 1)]) {
    case step_check::one_more_step:
    case step_check::pair_reaches_target:
        if (pair_left_reaches())
            accept_step(r, now, std::nullopt);
        else
            refuse_step(r);
        break;
    case step_check::second_hint_search: {
        // The search gets the problem's original numbers plus this step's two item indices and its
        // answer.
        auto hint =
            second_hint_search(numbers_, {current.slots[0].item, current.slots[1].item, answer}, target_);
        if (hint)
            accept_step(r, now, std::move(hint));
        else
            refuse_step(r);
        break;
    }
    case step_check::answer_is_target:
        if (answer == target_)
            solve(r);
        else
            refuse_step(r);
        break;
    case step_check::completion_search: {
        std::optional<completion> found;
        if (left.size() == 3)
            found = completion_search({left[0], left[1], left[2]}, target_, variant_.answer_item(3));
        if (found)
            complete_by_search(r, *found);
        else
            refuse_step(r);
        break;
    }
    }
}

// For step 1 on a variant with a second hint, the hint text and the tick time of acceptance are
// kept for the window.
void board_model::accept_step(board_result& r, double now, std::optional<std::string> second_hint) {
    r.sounds.push_back(sound::tada);
    r.step_accepted = current_step_;
    if (current_step_ == 1) {
        first_step_ok_ = true;
        if (variant_.has_second_hint) {
            first_step_ok_time_ = now;
            r.second_hint_text = std::move(second_hint);
        }
    }
    if (variant_.acceptance_hides_no_solution_button) no_solution_button_shown_ = false;
    busy_ = false;
    // The next row's caption shows as soon as current_step_ advances.
    ++current_step_;
    row_at(current_step_).caption_shown = true;
    // When the variant hides the prompt on the final player step, the hint offers, hint label and
    // UNSOLVABLE button go with it.
    if (variant_.last_step_hides_prompt && current_step_ == variant_.player_steps) {
        second_step_started_ = true;
        prompt_.shown = false;
        r.hide_second_hint_offer = r.hide_hint_label = true;
        no_solution_button_shown_ = false;
    }
    make_pickable_items_clickable();
}

// The step's items stay in use and its slots stay filled; only the wrong mark shows, and
// wrong_mark_showing then refuses every pick until click_wrong_mark clears it.
void board_model::refuse_step(board_result& r) {
    r.sounds.push_back(sound::m_error);
    r.step_wrong = current_step_;
    busy_ = false;
    prompt_.text.clear();
    row_at(current_step_).wrong_mark_shown = true;
}

void board_model::solve(board_result& r) {
    r.problem_solved = true;
    solved_ = true;
    // Nothing is left to wait for, so the wait cursor of the move goes too.
    busy_ = false;
}

// ---- the redo and "Erase Entry" ----

board_result board_model::click_wrong_mark(int step) {
    board_result r;
    // Only a player step that shows its wrong mark can be redone.
    if (step < 1 || step > variant_.player_steps || !row(step).wrong_mark_shown) return r;
    // In combat the click is only reported in the result and nothing on the board changes.
    if (combat_) {
        r.wrong_mark_clicked_in_combat = step;
        return r;
    }
    r.sounds.push_back(sound::laserppt);
    busy_ = false;
    numbers_in_step_ = 0;
    move_ticks_ = 0;
    // The step's item indices are copied before clear_row resets them to -1, so both items can
    // still be given back.
    const auto picked = step_items(step);
    clear_row(step);
    for (const int i : picked)
        give_back(i);
    back_to_first_number(step);
    // Every redo, the four-number screen's first step included, says where to start again.
    write_prompt(first_number_again_prompt(), prompt_style::guidance);
    return r;
}

board_result board_model::click_erase() {
    board_result r;
    // Erase exists only between the first number's landing and the second pick, as
    // land_first_number and click_item set erase_shown_.
    if (!erase_shown_) return r;
    r.sounds.push_back(sound::laserppt);
    erase_shown_ = false;
    move_pending_ = false;

    int step = current_step_;
    // The row being built is the highest player step whose first slot shows; if none shows, the
    // current step is used.
    for (int s = variant_.player_steps; s >= 1; --s)
        if (row(s).slots[0].shown) {
            step = s;
            break;
        }
    // Only the first item needs giving back, since erase is hidden as soon as a second number is
    // taken.
    const int first = step_items(step)[0];
    clear_row(step);
    numbers_in_step_ = 0;
    move_ticks_ = 0;
    operation_pending_ = false;
    busy_ = false;
    give_back(first);
    back_to_first_number(step);
    write_prompt(first_number_again_prompt(), prompt_style::guidance);
    return r;
}

// The UNSOLVABLE wording is used only when the variant asks for it and the button is still
// showing.
const char* board_model::first_number_again_prompt() const {
    return variant_.first_number_again_mentions_unsolvable && no_solution_button_shown_
               ? first_number_again_or_unsolvable
               : first_number_again;
}

// ---- the five-number completion and its reveal ----

void board_model::complete_by_search(board_result& r, const completion& found) {
    // Solves the problem at once from the three values left: rows 3 and 4 get their values with
    // slots hidden, the third row's items are marked taken_by_completion and the third answer is
    // written into its answer item, so reveal_tick has only to show them; move_ticks_ restarts at
    // 0 for the reveal's own count.
    r.sounds.push_back(sound::tada);
    r.problem_solved = true;
    solved_ = true;
    // The wait cursor of the move stays until the first click on the reveal button.
    completion_ = found;

    board_row& third = row_at(3);
    third.slots = {board_slot{false, found.third.first.value, found.third.first.item},
                   board_slot{false, found.third.second.value, found.third.second.item}};
    item_at(found.third.first.item).state = item_state::taken_by_completion;
    item_at(found.third.second.item).state = item_state::taken_by_completion;
    third.panel_shown = true;
    third.answer = found.third.answer;
    item_at(variant_.answer_item(3)).value = found.third.answer;
    if (found.pairing != 1) third.caption_shown = true;

    board_row& fourth = row_at(4);
    fourth.slots = {board_slot{false, found.fourth.first.value, found.fourth.first.item},
                    board_slot{false, found.fourth.second.value, found.fourth.second.item}};
    fourth.answer = target_;

    prompt_.shown = false;
    r.hide_second_hint_offer = true;
    erase_shown_ = false;
    reveal_button_shown_ = true;
    reveal_caption_ = see_third_step;
    completion_ready_ = true;
    move_ticks_ = 0;
    make_every_item_unclickable();
}

board_result board_model::click_reveal() {
    board_result r;
    // Each press lets reveal_tick run one half of the reveal and flips the caption; busy_ clears
    // only on the press that plays the third step.
    if (!reveal_button_shown_) return r;
    r.sounds.push_back(sound::Musica);
    reveal_requested_ = true;
    reveal_button_shown_ = false;
    if (reveal_caption_ == see_third_step) {
        reveal_caption_ = see_fourth_step;
        busy_ = false;
    } else {
        reveal_caption_ = see_third_step;
    }
    return r;
}

board_result board_model::reveal_tick() {
    board_result r;
    // Ticks do nothing until complete_by_search has readied a completion and a press has asked for
    // the next half.
    if (!completion_ready_ || !reveal_requested_) return r;
    const completion& found = *completion_;
    board_row& third = row_at(3);
    board_row& fourth = row_at(4);
    // Each value glides like a player's number: drop2, the item turns in use, whoosh, the trail, the slot.
    const auto glide_in = [&](const found_step& step, int row_step, int slot) {
        r.sounds.push_back(sound::drop2);
        const int i = slot == 0 ? step.first.item : step.second.item;
        put_in_use(i, row_step);
        r.sounds.push_back(sound::whoosh);
        start_glide(r, i, row_step, slot);
    };

    // One counter drives the reveal: 1 glides the third step's first number and jumps to 6, 8
    // shows its operation, 10 glides the second and jumps to 14, 16 writes the answer and pauses;
    // then 18, 24, 26 and 32 do the same for the fourth step, 32 ending the reveal.
    switch (++move_ticks_) {
    case 1:
        third.caption_shown = true;
        glide_in(found.third, 3, 0);
        move_ticks_ = 6;
        break;
    case 8:
        r.sounds.push_back(sound::drop2);
        third.operation = found.third.operation;
        r.wipe_glide = glide_;
        break;
    case 10:
        glide_in(found.third, 3, 1);
        move_ticks_ = 14;
        break;
    case 16:
        set_answer(3, found.third.answer);
        third.equal_sign_shown = true;
        r.sounds.push_back(sound::tada);
        r.wipe_glide = glide_;
        r.sounds.push_back(sound::drop2);
        // Clearing reveal_requested_ holds the count at 16 until click_reveal is pressed again,
        // and the button is shown again for that press.
        reveal_requested_ = false;
        prompt_.shown = false;
        r.hide_second_hint_offer = true;
        erase_shown_ = false;
        reveal_button_shown_ = true;
        break;
    case 18:
        glide_in(found.fourth, 4, 0);
        move_ticks_ = 22;
        break;
    case 24:
        r.sounds.push_back(sound::drop2);
        r.wipe_glide = glide_;
        fourth.operation = found.fourth.operation;
        fourth.caption_shown = true;
        fourth.panel_shown = true;
        break;
    case 26:
        glide_in(found.fourth, 4, 1);
        move_ticks_ = 30;
        break;
    case 32:
        r.sounds.push_back(sound::drop2);
        // The row reads as a sum only with its equal sign, which the last step shows with its answer.
        fourth.equal_sign_shown = true;
        fourth.answer_shown = true;
        r.wipe_glide = glide_;
        r.sounds.push_back(sound::tada);
        busy_ = false;
        completion_ready_ = false;
        r.reveal_finished = true;
        break;
    default: // 7, 9, 15, 17, 23, 25, 31: the glide rests or the next target is chosen
        break;
    }
    return r;
}

// ---- for the other rules ----

void board_model::set_squares_clickable(bool clickable) {
    // Only available squares can become clickable; false makes every square unclickable.
    for (int i = 0; i < variant_.numbers; ++i)
        item_at(i).clickable = clickable && item(i).state == item_state::available;
}

// Empties every row and gives every item back; squares stay shown but unclickable while answer
// items are hidden. The prompt, the completion and the reveal state are left untouched.
void board_model::clear_to_empty_board() {
    for (int step = 1; step <= variant_.step_rows; ++step)
        row_at(step) = board_row{};
    step_items_.assign(step_items_.size(), {-1, -1});
    for (int i = 0; i < variant_.item_count(); ++i) {
        board_item& it = item_at(i);
        it.state = item_state::available;
        it.used_by_step = 0;
        it.clickable = false;
        if (!variant_.is_square(i)) it.shown = false;
    }
    current_step_ = 1;
    numbers_in_step_ = 0;
    operation_pending_ = false;
    move_pending_ = false;
    move_ticks_ = 0;
    busy_ = false;
    erase_shown_ = false;
    solution_started_ = second_step_started_ = first_step_ok_ = false;
    no_solution_button_shown_ = variant_.offers_no_solution(game_level_);
}

void board_model::show_prompt(const std::string& text, prompt_style style) {
    write_prompt(text, style);
    prompt_.shown = true;
}

void board_model::hide_prompt() {
    prompt_.shown = false;
}

void board_model::hide_no_solution_button() {
    no_solution_button_shown_ = false;
}

void board_model::mark_solution_started() {
    solution_started_ = true;
}

// After an accepted claim no square can be picked, and the variant may also hide the first row's
// caption and operation panel.
void board_model::claim_accepted() {
    mark_solution_started();
    set_squares_clickable(false);
    if (variant_.right_claim_clears_first_step) {
        row_at(1).caption_shown = false;
        row_at(1).panel_shown = false;
    }
}

// ---- state helpers ----

bool board_model::wrong_mark_showing() const {
    return std::any_of(rows_.begin(), rows_.end(), [](const board_row& r) { return r.wrong_mark_shown; });
}

bool board_model::any_operation_buttons_shown() const {
    return std::any_of(rows_.begin(), rows_.end(),
                       [](const board_row& r) { return r.operation_buttons_shown; });
}

// The final return covers any state value outside the three cases.
rgb board_model::item_background(int i) const {
    switch (item(i).state) {
    case item_state::available:
        return available_background;
    case item_state::in_use:
        return in_use_background;
    case item_state::taken_by_completion:
        return completion_background;
    }
    return available_background;
}

rgb board_model::item_digits(int i) const {
    // An item in use takes the colour of the step that uses it; any other state uses the available
    // colour.
    return item(i).state == item_state::in_use ? variant_.step_colour(item(i).used_by_step)
                                               : available_digits;
}

const std::string& board_model::wrong_step_text(int step) const {
    // step is 1-based, and combat reads its own set of texts.
    const auto& texts = combat_ ? variant_.wrong_step_combat_texts : variant_.wrong_step_texts;
    return texts[static_cast<std::size_t>(step - 1)];
}

bool board_model::pickable_now(int i) const {
    // A shown square the player may pick is a candidate on any step; an answer item only on later
    // steps, so on step 2 step 1's answer is pickable but step 2's is not.
    return item(i).shown && variant_.player_may_pick(i) &&
           (variant_.is_square(i) || variant_.step_of_item(i) < current_step_);
}

void board_model::make_pickable_items_clickable() {
    // Only sets clickable; callers that need items blocked clear them first with
    // make_every_item_unclickable.
    for (int i = 0; i < variant_.item_count(); ++i)
        if (pickable_now(i) && item(i).state == item_state::available) item_at(i).clickable = true;
}

void board_model::make_every_item_unclickable() {
    for (auto& it : items_)
        it.clickable = false;
}

void board_model::write_prompt(const std::string& text, prompt_style style) {
    prompt_.text = text;
    // The variant can force every prompt into the guidance style; visibility is never changed
    // here.
    prompt_.style = variant_.every_prompt_guidance ? prompt_style::guidance : style;
}

void board_model::put_in_use(int i, int step) {
    board_item& it = item_at(i);
    it.state = item_state::in_use;
    it.used_by_step = step;
    it.clickable = false;
}

void board_model::give_back(int i) {
    // -1 marks an empty slot record and is skipped; clickable is not restored here, which callers
    // do through make_pickable_items_clickable.
    if (i < 0) return;
    board_item& it = item_at(i);
    it.state = item_state::available;
    it.used_by_step = 0;
}

void board_model::give_back_every_square() {
    for (int i = 0; i < variant_.numbers; ++i)
        give_back(i);
}

void board_model::clear_row(int step) {
    board_row& r = row_at(step);
    r.operation_buttons_shown = false;
    r.operation.reset();
    r.panel_shown = false;
    r.slots = {};
    r.equal_sign_shown = false;
    r.answer_shown = false;
    r.answer = 0;
    r.wrong_mark_shown = false;
    // When this step's answer is a board item, that item is reset too, so a later step can no
    // longer pick it.
    if (variant_.answer_is_item(step)) item_at(variant_.answer_item(step)) = board_item{};
    step_items_[static_cast<std::size_t>(step - 1)] = {-1, -1};
}

void board_model::set_answer(int step, int value) {
    board_row& r = row_at(step);
    r.answer = value;
    r.answer_shown = true;
    // The answer item becomes shown and available with its new value but stays unclickable until
    // make_pickable_items_clickable runs for a later step.
    if (variant_.answer_is_item(step))
        item_at(variant_.answer_item(step)) = board_item{value, true, item_state::available, 0, false};
}

std::vector<valued_item> board_model::values_left() const {
    std::vector<valued_item> left;
    for (int i = 0; i < variant_.item_count(); ++i)
        if (item(i).shown && item(i).state == item_state::available) left.push_back({i, item(i).value});
    return left;
}

// The glide runs from the item's top-left corner to a point glide_above pixels over the slot's
// top-left corner.
glide_line board_model::line_to(int i, int step, int slot) const {
    const step_row_layout& layout = variant_.row_layout(step);
    const pixel_rect& destination = slot == 0 ? layout.first_slot : layout.second_slot;
    return {variant_.item_rect(i).top_left(),
            {destination.left, destination.top - variant_.layout.glide_above}};
}

// Records the destination that tick reads on landing, keeps the line so the same glide can be
// wiped later, and marks the destination slot shown.
void board_model::start_glide(board_result& r, int i, int step, int slot) {
    destination_step_ = step;
    destination_slot_ = slot;
    glide_ = line_to(i, step, slot);
    r.paint_glide = glide_;
    row_at(step).slots[static_cast<std::size_t>(slot)].shown = true;
}

} // namespace quorvel
