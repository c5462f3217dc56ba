#pragma once

#include <string>
#include <vector>

namespace quorvel {

// The one record every screen reads and writes. Flags are plain bools; the score log spells the one flag it
// keeps as "#TRUE#" / "#FALSE#". Start-up values are the member initialisers, so a fresh object is the state
// right after start-up.
struct shared_state {
    // game choice
    int game_level = -1;
    bool ten_problem_mode = true;
    bool time_trial_mode = false;
    bool combat_mode = false;
    int game_mode = 1; // 1 ten-problem, 2 time trial, 3 combat
    int time_trial_seconds = 0;

    // options
    int hint_delay_seconds = 15; // no_hint_delay means no hint
    bool sound_on = true;

    // the running game
    int problem_number = 0;

    // the player
    std::string player_name;
    std::string player_first_name;
    std::vector<std::string> player_names; // distinct names of the score log, in order of first record
    int games_played = 0;

    // already-seen flags
    bool puzzle_tutorial_seen = false;
    bool no_solution_explained = false;
    bool intermediate_warmup_played = false;
    bool advanced_warmup_played = false;
    bool time_trial_tried = false;
    bool no_level_menu_yet = true;

    // The game just logged, handed to the score report: its total and whether it was a time trial, which
    // picks the report's records and ladder.
    int last_game_score = 0;
    bool last_game_saved = true; // false when the score log could not take its record

    int player_count() const { return static_cast<int>(player_names.size()); }
};

// "No Hint": no hint is ever offered.
inline constexpr int no_hint_delay = 1000;

// Codes of `game_level`.
constexpr bool is_puzzle_level(int code) {
    return code >= 1 && code <= 12;
}
constexpr bool is_warmup_level(int code) {
    return code >= -5 && code <= 0;
}
// The level within a puzzle size, 1 to 4.
constexpr int level_within_size(int code) {
    return (code - 1) % 4 + 1;
}
// Three, four or five numbers.
constexpr int puzzle_size_of(int code) {
    return code <= 4 ? 3 : code <= 8 ? 4 : 5;
}

// `player_name` up to its first blank; the whole name without one; empty when it begins with a blank.
std::string first_name_of(const std::string& player_name);

} // namespace quorvel
