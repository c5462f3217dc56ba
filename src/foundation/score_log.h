#pragma once

#include <filesystem>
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

    // Every readable record, in file order; bad lines are skipped and counted.
    virtual log_contents read_all() const = 0;
};

} // namespace quorvel
