#pragma once

#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// One finished game: a line of the score log.
struct score_record {
    std::string player_name;
    std::string date; // mm-dd-yyyy, the local date the game ended
    int game_level = 0;
    bool time_trial = false;
    int score = 0;
    int hint_delay_seconds = 15;

    bool operator==(const score_record&) const = default;
};

inline constexpr std::string_view score_log_file_name = "math.txt";

struct log_outcome {
    bool ok = true;
    std::string error; // for the player, when not ok
};

struct log_contents {
    std::vector<score_record> records;
    int skipped_lines = 0; // lines that are not records, passed over
    log_outcome outcome;
};

// The game's only memory between runs (the file itself is records/score_log_file.h). A service, so the rules
// that log a game need not know where the log lives.
class score_log {
public:
    virtual ~score_log() = default;

    virtual const std::filesystem::path& file() const = 0;

    // Creates an empty log when there is none.
    virtual log_outcome ensure_exists() const = 0;

    // Adds one record after every other; a record never joins a torn last line.
    virtual log_outcome append(const score_record& record) const = 0;

    // Every readable record, in file order; bad lines are skipped and counted. Reads the whole file.
    virtual log_contents read_all() const = 0;

    // What the game keeps of the log, so a long log is read once. `catch_up` reads what is new since its last
    // call (the whole log the first time) and may run off the window's thread; a stop request ends it early.
    virtual log_outcome catch_up(const std::stop_token& stop = {}) const = 0;
    // As of the last catch-up: each name once, in the order of its first record.
    virtual std::vector<std::string> player_names() const = 0;
    // As of the last catch-up: the player's records, in file order.
    virtual std::vector<score_record> games_of(std::string_view name) const = 0;
    // As of the last catch-up: the lines that hold no record the game could have written.
    virtual int skipped_lines() const = 0;
};

} // namespace quorvel
