#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/screen_id.h"
#include "puzzle_scoring/sound_cues.h"
#include "records/score_log_file.h"

namespace quorvel {

struct shared_state;

// Two eight-step ladders: one for ten-problem games, one for time trials; the level does not matter.
inline constexpr int rank_count = 8;

// The rank (0 to 7) of a score or an average: the highest step whose threshold it reaches. Averages are
// ranked as they are, unrounded: 1229.5 is still below 1230.
int rank_of(double value, bool time_trial);

// The ladder's label, blanks and spelling as the game shows them.
std::string_view ladder_caption(int rank, bool time_trial);

// The rank's name on the promotion screen, in capitals (rank 1 is PLAYER there, LEARNER on the ladder).
std::string_view promotion_name(int rank);

// The numbers of the report for the game just played: the player's records of the same level and mode.
struct score_report {
    int games = 0; // matching records, however many
    int this_game = 0;
    int highest = 0;
    double average = 0;           // of the last ten games (of all when fewer)
    int previous_average = 0;     // more than ten games: the ten before the last, rounded; otherwise 0
    std::vector<int> best_scores; // at most ten, highest first
    int game_rank = 0;
    int average_rank = 0;
    int previous_rank = 0;
    bool promoted = false;

    int last_games() const { return games < 10 ? games : 10; }
    int average_shown() const { return static_cast<int>(average); } // whole part
    bool shows_average() const { return games > 1; } // the average box and the right-hand ladder
};

score_report make_score_report(const std::vector<score_record>& log, const std::string& player_name,
                               int game_level, bool time_trial, int last_game_score);
// The same report from the scores of one player at one level and mode, in log order: the class overview and a
// child's progress rank and promote by this very rule.
score_report report_of_scores(std::vector<int> scores, bool time_trial, int last_game_score);

// this_label and game_label over the score of the game just played; a game the log could not take says so
// there, beside a highest score that does not count it.
struct box_captions {
    std::string_view first;
    std::string_view second;
};
box_captions this_game_captions(bool saved);

// high_scores_label.
std::string best_scores_caption(const std::vector<int>& best_scores);
// your_last_10_game_label and rank_for_10_label.
std::string last_games_caption(int last_games);
std::string rank_for_last_games_caption(int last_games);

struct report_game_names {
    std::string level;        // level_label
    std::string level_number; // level_number_label
    std::string game;         // in the window caption
    bool operator==(const report_game_names&) const = default;
};

report_game_names report_game_names_for(int game_level);
// The game and its mode, by the names the Options menu gives them, so a teacher reading a report knows which
// ladder it ranks on.
std::string report_window_caption(int game_level, bool time_trial, const std::string& first_name);

struct promotion_texts {
    std::string congratulations;
    std::string old_rank;
    std::string new_rank;
};

promotion_texts promotion_texts_for(const score_report& report, const std::string& first_name);

// The rank in words under its ladder, named as the ladder beside it names it, so the sentence and the
// blinking line agree: "Your rank is MATH PRO.".
std::string rank_sentence(int rank, bool time_trial);

// What a screen reader is told as the ladders start: the scores of the boxes and the ranks reached, in the
// order the report shows them ("THIS GAME: 1138.", ..., "Rank for this game: EINSTEIN.").
std::vector<std::string> report_news(const score_report& report, bool time_trial, bool saved);

inline constexpr std::string_view promotion_text = "You've been promoted...";
inline constexpr std::string_view good_work_text = "Keep up the good work!!!";
inline constexpr std::string_view play_again_text = "PLAY SAME LEVEL AGAIN";
inline constexpr std::string_view play_different_text =
    "To play another game at a different level click on the Game menu at the top of the form.";

inline constexpr int ladder_timer_ms = 500;
// The promotion screen stays this long before the ladders start; the report answers clicks meanwhile.
inline constexpr int promotion_ms = 10000;

// Applause as the report opens; the promotion sting plays even with sound off.
sound_cues report_opening_sounds(const score_report& report);

// One ladder's animation on Timer1: a gap walks from NOVICE down to the rank, one step a tick, then the rank
// blinks. Nothing moves for longer than five seconds, as the accessibility guidelines ask of what moves by
// itself: a child who cannot follow the blinking reads the rank in words beside it (rank_sentence), and a
// blinking line distracts a child who reads slowly.
class ladder_animation {
public:
    explicit ladder_animation(int rank);

    void tick();
    // Label j of the ladder together with its shadow.
    bool visible(int label) const { return visible_[static_cast<std::size_t>(label)]; }
    // Every label shown, for good: the timer may stop.
    bool settled() const { return ticks_ >= moving_ticks; }

    static constexpr int moving_ticks = 5000 / ladder_timer_ms;

private:
    int rank_;
    int ticks_ = 0;
    std::array<bool, rank_count> visible_;
};

// "PLAY SAME LEVEL AGAIN": the game of `game_level` in the same mode, from its first problem.
struct play_again {
    screen_id screen;
    sound_cues sounds;
};

play_again play_same_level_again(shared_state& state);

} // namespace quorvel
