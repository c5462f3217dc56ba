#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/calendar_date.h"
#include "foundation/game_choice.h"
#include "foundation/score_log.h"
#include "puzzle_scoring/puzzle_score.h"
#include "puzzle_scoring/sound_cues.h"

namespace quorvel {

class random_source;

struct game_progress {
    int problem_number = 0;
    int solving_seconds = 0;
    int time_trial_seconds = 0;
    int p_score = 0; // combat points
    int q_score = 0;
};

// Tested after every done problem. A time trial ends only then, so the problem during which the time ran out
// is finished and counted in full.
bool game_is_over(int game_level, game_mode mode, const game_progress& progress);

// The whole part of 20 percent of the total, for a time trial played without any hint.
int no_hint_bonus(int total);

// The three right-aligned rows of `hint_bonus_screen`.
struct hint_bonus {
    int score = 0;
    int bonus = 0;
    int new_score = 0;

    std::string score_caption() const;     // your_score_number_label
    std::string bonus_caption() const;     // your_bonus_number_label
    std::string new_score_caption() const; // your_new_score_number_label
    bool operator==(const hint_bonus&) const = default;
};

inline constexpr std::string_view game_over_text = "Game Over "; // advanced_game_over_label
inline constexpr std::string_view bonus_reason_text =
    "You get a 20 percent bonus because you didn't use any hints!";
inline constexpr std::string_view your_score_text = "Your Score:";
inline constexpr std::string_view your_bonus_text = "Your Bonus:";
inline constexpr std::string_view your_new_score_text = "Your New Score:";

// advanced_well_done_label: the player's first name, or the combat winner "Player P" / "Player Q".
std::string well_done_caption(const std::string& name);
// congratulations_label of the bonus screen.
std::string bonus_congratulations_caption(const std::string& first_name);

enum class problem_ending { solved, claimed };

// What the screen does once a problem is done and its score is in the total.
struct game_end {
    bool over = false;
    std::string start_caption; // "Next Problem" / "Next Problem ", "show scores", "Play Again" (font size 12)

    // The game goes on: correct_image shows for its period; the prompt line and the hint label are hidden
    // (and the no-solution button on the three-number screen).
    bool show_correct = false;

    // The game is over.
    std::optional<std::string> prompt;    // combat: the prompt line
    std::optional<std::string> well_done; // combat: advanced_well_done_label names the winner
    std::optional<hint_bonus> bonus;      // a time trial without hints: the bonus screen comes first
    bool show_game_over = false;          // GAME_OVER shows now (after the bonus screen otherwise)
    std::optional<int> record_score;      // outside combat: the score to log, once

    sound_cues sounds;
};

// Decides between the next problem and the end of the game and prepares either. In a time trial without hints
// the bonus is added to `score.game_total` and its caption here, so the logged score includes it. A praise
// sound is drawn only while sound is on, as the game always has.
game_end end_of_problem(puzzle_score& score, const game_progress& progress, problem_ending how, bool sound_on,
                        random_source& random);

// Appends the game's one score record, with the level and mode the game started with, and tells the shared
// state (`last_game_score`, `last_game_saved`, `games_played`). A failed write comes back for the screen to
// show the player; the game still counts as played.
log_outcome log_finished_game(const score_log& log, shared_state& state, const game_choice& game,
                              calendar_date today, int score);

// correct_image, GAME_OVER and hint_bonus_screen, timed in ticks of the screen's Timer2.
class end_pictures {
public:
    explicit end_pictures(int game_level);

    // Shows what a game end calls for.
    void begin(const game_end& end);
    // The next problem's set-up hides the praise picture.
    void hide_correct() { correct_ = false; }

    // Every Timer2 tick; the cheer comes when the bonus screen gives way to GAME_OVER.
    sound_cues tick();

    bool correct_visible() const { return correct_; }
    bool game_over_visible() const { return game_over_; }
    bool bonus_visible() const { return bonus_; }

private:
    int correct_period_;
    int game_over_period_;
    int bonus_period_;
    bool correct_ = false;
    bool game_over_ = false;
    bool bonus_ = false;
    int correct_ticks_ = 0;
    int game_over_ticks_ = 0; // shared by GAME_OVER and the bonus screen, which never show together
};

} // namespace quorvel
