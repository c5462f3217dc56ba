#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

enum class combat_player { p, q };

// One problem of the two-player race: both may buzz (open), one owns the board (answering), after a first
// miss the other may buzz (steal), then nothing more happens until the next problem (closed).
enum class combat_phase { open, answering, steal, closed };

// Whole seconds, counted from the buzz, from the first number picked and from the start of a steal. A player
// misses only once more whole seconds than these have passed, rounded as every other rounding of the game.
inline constexpr int seconds_to_first_number = 8;
inline constexpr int seconds_to_finish = 40;
inline constexpr int seconds_to_steal = 15;

// What the panel of one player shows, and the points behind it.
struct combat_side {
    int points = 0; // may go below 0
    bool answering = false;
    bool started = false;           // the first number of the answer is picked
    bool grey = false;              // out for now: the name and score labels are light grey
    bool instruction_shown = false; // "... if you see the answer, press the ... key. "
    bool frame_shown = false;
};

enum class combat_miss { too_long, wrong_step, wrong_claim };

// What a turn of the match asks of the rest of the screen; the match's own state is read from it afterwards.
struct combat_turn {
    std::optional<bool> squares_clickable{}; // every available number square clickable, or none
    bool clear_board = false;                // back to the empty board; the claim button shows again
    std::optional<std::string> prompt{};     // the prompt line, guidance style
    bool problem_closed = false; // show the first step of a solution, offer "Next Problem", hide the claim
    bool point_won = false;      // the game-end check follows
    bool missed = false;

    bool operator==(const combat_turn&) const = default;
};

inline constexpr std::string_view p_player_caption = "P Player";
inline constexpr std::string_view q_player_caption = "Q Player";
inline constexpr std::string_view skip_problem_caption = "Skip Problem";
// Named beside the button: the key that skips, which no buzzing player reaches for by accident.
inline constexpr std::string_view skip_problem_key_caption = "(K)";
std::string_view instructions_caption(combat_player who);
std::string_view buzz_prompt(combat_player who);
std::string too_long_prompt(combat_player who);
// After a wrong claim while the other player may steal: the board takes no click until that player buzzes.
std::string_view steal_prompt(combat_player who);
// total_game_score_label for P, time_bonus for Q.
std::string status_points_caption(combat_player who, int points);

// The combat match of one puzzle screen: the players' points over the game and the turn within the problem.
// A fresh object is the state of a freshly opened screen. Times are clock readings in seconds.
class combat_match {
public:
    // Both players may buzz; points are kept from the problems before.
    void start_problem();

    // A key typed on the screen: "P" or "p", "Q" or "q" buzz while key capture is on; every other key is
    // ignored.
    combat_turn key(char typed, double now);
    // The answering player picked a number; the first one starts the clock to finish.
    void number_picked(double now);
    // Every Timer2 tick: the countdown, and the miss or the end of the steal when their time is up. The limit
    // to finish runs on while a wrong-step mark shows, and when it is up the mark counts as clicked.
    combat_turn tick(double now, bool wrong_mark_showing);
    // A wrong step whose mark was clicked, or a wrong claim, by the answering player.
    combat_turn miss(combat_miss why, double now);
    // The answering player's solution is complete or their claim is right.
    combat_turn success();
    // "Skip Problem": no points change.
    combat_turn skip();
    // The four-number screen judges a claim even when nobody owns the board; a right one ends the problem
    // with no point for anyone, and nobody may buzz into it any more.
    combat_turn done_without_answer();

    combat_phase phase() const { return phase_; }
    const combat_side& side(combat_player who) const { return sides_[index(who)]; }
    int points(combat_player who) const { return side(who).points; }
    std::optional<combat_player> answering() const;
    // The player whose buzz a steal waits for; none outside a steal.
    std::optional<combat_player> stealing() const;
    int buzz_count() const { return buzz_count_; }
    // The screen takes the P and Q keys before its controls.
    bool key_capture() const { return phase_ == combat_phase::open || phase_ == combat_phase::steal; }
    bool skip_shown() const { return key_capture(); }
    // The claim button has the hand pointer only while a player owns the board.
    bool claim_clickable() const { return phase_ == combat_phase::answering; }
    // average_score_label: "Time Left 8", "Steal Time 15"; hidden when none.
    const std::optional<std::string>& countdown() const { return countdown_; }

private:
    static std::size_t index(combat_player who) { return who == combat_player::p ? 0 : 1; }
    combat_side& side_of(combat_player who) { return sides_[index(who)]; }
    void close(combat_turn& turn);

    std::array<combat_side, 2> sides_{};
    combat_phase phase_ = combat_phase::closed;
    int buzz_count_ = 0;
    double buzz_time_ = 0;
    double answer_start_ = 0;
    double steal_start_ = 0;
    std::optional<std::string> countdown_;
};

} // namespace quorvel
