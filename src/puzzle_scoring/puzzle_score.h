#pragma once

#include <optional>
#include <string>

#include "foundation/game_choice.h"
#include "puzzle_scoring/sound_cues.h"

namespace quorvel {

// The mode of the game being scored, taken with the rest of its game_choice when the game starts.
using game_mode = play_mode;

// The mode of a game as it was chosen when it started.
game_mode game_mode_of(const game_choice& choice);

enum class hint_kind { first, second };

// The scoring of one puzzle screen's game: the problem in progress and the game's totals, with the status-bar
// captions they show. A fresh object is the state of a freshly opened screen. Times are clock readings in
// seconds, passed in by the screen.
struct puzzle_score {
    puzzle_score(int game_level, game_mode mode);

    int game_level;
    game_mode mode;

    // the problem in progress
    bool problem_running = false;
    bool problem_solved = false; // five numbers: the score is fixed while the remaining steps are shown
    double problem_start_time = 0;
    int problem_score = 100;
    bool score_frozen = false; // a wrong entry stopped the bonus
    bool hint_taken = false;
    bool second_hint_taken = false;

    // the game
    int solving_seconds = 0;
    int game_total = 0;
    bool hints_used = false;

    // Status-bar captions. In combat `time_bonus` and `total_game_score_label` show the players' points, so
    // the screen leaves those two labels alone (see shows_bonus_and_total).
    std::string time_bonus_caption;
    std::string score_caption;
    std::string total_caption;
    std::string average_caption;

    bool shows_bonus_and_total() const { return mode != game_mode::combat; }

    // The live score and the time left change only while this holds.
    bool live() const { return problem_running && !problem_solved; }

    // The board is set up and the problem's clock starts.
    void start_problem(double now);

    // The scoring part of every Timer1 tick, after the hint offers.
    void update(double now);

    // A wrong start, step or final answer, or a wrong no-solution claim.
    sound_cues wrong_entry();

    // A hint opened: the bonus stops and the base is halved, except for the first hint on three-number
    // level 1.
    sound_cues hint_opened(hint_kind which);

    // The problem is solved or rightly claimed to have no solution. Its score is the one the score caption
    // shows (100 plus the last bonus shown, or the halved base); answers that score.
    int problem_done(double now, int problem_number);

    // `Problem_number_label` in a time trial, on every Timer2 tick; nothing when the label is not to change.
    std::optional<std::string> time_left_caption(double now, int time_trial_seconds) const;
};

// What the game shows when a problem starts, before the first tick: a literal, not a computed value.
inline constexpr const char* time_bonus_at_start = "Time Bonus 25";

} // namespace quorvel
