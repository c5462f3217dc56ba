#include "puzzle_scoring/combat_match.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "foundation/sentence.h"
#include "foundation/translation.h"
#include "puzzle_scoring/claims.h"
#include "puzzle_scoring/time_bonus.h"

namespace quorvel {
namespace {

combat_player other(combat_player who) {
    return who == combat_player::p ? combat_player::q : combat_player::p;
}

// Elapsed whole seconds, rounded; a limit is passed only once more whole seconds than it have gone by.
int elapsed(double now, double since) {
    return round_half_even(now - since);
}

// Countdowns stop at 0: the tick that passes the limit settles the turn at once.
// `pattern` is "Time Left %1" or "Steal Time %1", already translated.
std::string countdown_caption(const char* pattern, int limit, int seconds) {
    return sentence(pattern, {plain_text(std::max(0, limit - seconds))});
}

// Out for the rest of the problem: grey labels, no instruction, no frame.
void put_out(combat_side& s) {
    s = {s.points, false, false, true, false, false};
}

} // namespace

std::string_view instructions_caption(combat_player who) {
    // TRANSLATORS: a two-player game's instruction under each player's panel; the players are called P and Q
    // after the keys they press. Keep the blank at the end.
    return who == combat_player::p ? translate("P Player - if you see the answer, press the \"P\" key. ")
                                   : translate("Q Player - if you see the answer, press the \"Q\" key. ");
}

std::string_view buzz_prompt(combat_player who) {
    // The two prompts differ by a word, as they always have.
    return who == combat_player::p ? translate("Player P please click on first number of your solution.")
                                   : translate("Player Q please click on the first number of your solution.");
}

std::string too_long_prompt(combat_player who) {
    return who == combat_player::p ? translate("Sorry, Player P, you took too long to answer.")
                                   : translate("Sorry, Player Q, you took too long to answer.");
}

std::string_view steal_prompt(combat_player who) {
    return who == combat_player::p
               ? translate("Oops, there is an answer.  Player P, press the \"P\" key if you see it.")
               : translate("Oops, there is an answer.  Player Q, press the \"Q\" key if you see it.");
}

std::string status_points_caption(combat_player who, int points) {
    // TRANSLATORS: each player's points in the status bar; %1 is the number.
    return sentence(who == combat_player::p ? translate("P's Score  %1") : translate("Q's Score  %1"),
                    {plain_text(points)});
}

std::optional<combat_player> combat_match::answering() const {
    if (side(combat_player::p).answering) return combat_player::p;
    if (side(combat_player::q).answering) return combat_player::q;
    return std::nullopt;
}

std::optional<combat_player> combat_match::stealing() const {
    if (phase_ != combat_phase::steal) return std::nullopt;
    return side(combat_player::p).grey ? combat_player::q : combat_player::p;
}

void combat_match::start_problem() {
    for (combat_side& s : sides_)
        s = {s.points, false, false, false, true, true};
    phase_ = combat_phase::open;
    buzz_count_ = 0;
    countdown_.reset();
}

combat_turn combat_match::key(char typed, double now) {
    combat_turn turn;
    std::optional<combat_player> who;
    // Q's key is looked at first, as the game always has.
    if (typed == 'Q' || typed == 'q')
        who = combat_player::q;
    else if (typed == 'P' || typed == 'p')
        who = combat_player::p;
    if (!who || !key_capture()) return turn;
    combat_side& buzzing = side_of(*who);
    if (buzzing.answering || buzzing.grey) return turn;

    phase_ = combat_phase::answering;
    ++buzz_count_;
    buzzing.answering = true;
    buzzing.started = false;
    buzzing.frame_shown = true;
    side_of(other(*who)).answering = false;
    side_of(other(*who)).grey = true;
    for (combat_side& s : sides_)
        s.instruction_shown = false;
    buzz_time_ = now;
    countdown_ = countdown_caption(translate("Time Left %1"), seconds_to_first_number, 0);

    turn.squares_clickable = true;
    turn.prompt = std::string(buzz_prompt(*who));
    return turn;
}

void combat_match::number_picked(double now) {
    const auto who = answering();
    if (!who || side(*who).started) return;
    side_of(*who).started = true;
    answer_start_ = now;
}

combat_turn combat_match::tick(double now, bool wrong_mark_showing) {
    combat_turn turn;
    if (phase_ == combat_phase::steal) {
        const int e = elapsed(now, steal_start_);
        countdown_ = countdown_caption(translate("Steal Time %1"), seconds_to_steal, e);
        if (e > seconds_to_steal) {
            // Nobody loses a point: the player who waited is simply out too.
            for (combat_side& s : sides_)
                put_out(s);
            turn.squares_clickable = false;
            close(turn);
        }
        return turn;
    }
    const auto who = answering();
    if (!who) {
        countdown_.reset();
        return turn;
    }
    if (!side(*who).started) {
        const int e = elapsed(now, buzz_time_);
        countdown_ = countdown_caption(translate("Time Left %1"), seconds_to_first_number, e);
        if (e > seconds_to_first_number) return miss(combat_miss::too_long, now);
        return turn;
    }
    const int e = elapsed(now, answer_start_);
    countdown_ = countdown_caption(translate("Time Left %1"), seconds_to_finish, e);
    if (e <= seconds_to_finish) return turn;
    // A wrong-step mark left unclicked counts as clicked: one miss, not a time-out on top of it.
    turn = miss(wrong_mark_showing ? combat_miss::wrong_step : combat_miss::too_long, now);
    turn.clear_board = true;
    return turn;
}

combat_turn combat_match::miss(combat_miss why, double now) {
    combat_turn turn;
    const auto who = answering();
    if (!who) return turn;
    combat_side& missed = side_of(*who);
    missed.answering = false;
    missed.started = false;
    missed.frame_shown = false;
    missed.grey = true;
    --missed.points;
    turn.missed = true;
    turn.squares_clickable = false;
    // A wrong step leaves its numbers on the board, which the other player starts from empty.
    turn.clear_board = why == combat_miss::wrong_step;
    if (why == combat_miss::too_long) turn.prompt = too_long_prompt(*who);

    if (buzz_count_ == 1) {
        combat_side& waiting = side_of(other(*who));
        waiting.instruction_shown = true;
        waiting.grey = false;
        phase_ = combat_phase::steal;
        steal_start_ = now;
        countdown_ = countdown_caption(translate("Steal Time %1"), seconds_to_steal, 0);
    } else {
        close(turn);
    }
    return turn;
}

combat_turn combat_match::success() {
    combat_turn turn;
    const auto who = answering();
    if (!who) return turn;
    combat_side& winner = side_of(*who);
    ++winner.points;
    winner.answering = false;
    winner.started = false;
    phase_ = combat_phase::closed;
    countdown_.reset();
    turn.point_won = true;
    return turn;
}

combat_turn combat_match::skip() {
    combat_turn turn;
    if (!skip_shown()) return turn;
    for (combat_side& s : sides_)
        put_out(s);
    turn.squares_clickable = false;
    close(turn);
    return turn;
}

combat_turn combat_match::done_without_answer() {
    combat_turn turn;
    if (phase_ != combat_phase::open && phase_ != combat_phase::steal) return turn;
    for (combat_side& s : sides_)
        s.instruction_shown = false;
    phase_ = combat_phase::closed;
    countdown_.reset();
    return turn;
}

void combat_match::close(combat_turn& turn) {
    phase_ = combat_phase::closed;
    countdown_.reset();
    turn.prompt = std::string(next_problem_prompt);
    turn.problem_closed = true;
}

} // namespace quorvel
