#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/calendar_date.h"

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

std::string format_date(calendar_date date);

// The record as one line, CR LF included.
std::string format_record(const score_record& record);

// A line without its line end; nothing when it is not a record.
std::optional<score_record> parse_record(std::string_view line);

// The score a game screen logs: the last four characters of the total's caption, so 10234 is kept as 234.
int logged_score(int total);

// A name that the record format can hold: no double quote (it would end the quoted item) and no control
// character (a line end would split the record).
bool name_fits_score_log(std::string_view name);

struct log_outcome {
    bool ok = true;
    std::string error; // for the player, when not ok
};

struct log_contents {
    std::vector<score_record> records;
    int skipped_lines = 0; // lines that are not records, passed over
    log_outcome outcome;
};

// The game's only memory between runs. Every operation opens and closes the file; nothing stays open.
class score_log {
public:
    explicit score_log(std::filesystem::path file = std::filesystem::path(score_log_file_name));

    const std::filesystem::path& file() const { return file_; }

    // Creates an empty log when there is none.
    log_outcome ensure_exists() const;

    // Writes the whole line at once, flushed to disk; a record never joins a torn last line.
    log_outcome append(const score_record& record) const;

    // Every readable record, in file order; bad lines are skipped and counted.
    log_contents read_all() const;

private:
    std::filesystem::path file_;
};

// Each name once, in the order of its first record; names differing in case are different players.
std::vector<std::string> distinct_names(const std::vector<score_record>& records);

} // namespace quorvel
