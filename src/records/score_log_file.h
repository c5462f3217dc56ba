#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/score_log.h"

namespace quorvel {

// The record as one line, CR LF included.
std::string format_record(const score_record& record);

// A line without its line end; nothing when it is not a record.
std::optional<score_record> parse_record(std::string_view line);

// A name that the record format can hold: no double quote (it would end the quoted item) and no control
// character (a line end would split the record).
bool name_fits_score_log(std::string_view name);

// The score log as the file `math.txt`. Every operation opens and closes the file; nothing stays open.
class score_log_file final : public score_log {
public:
    explicit score_log_file(std::filesystem::path file = std::filesystem::path(score_log_file_name));

    const std::filesystem::path& file() const override { return file_; }

    log_outcome ensure_exists() const override;

    // Writes the whole line at once, flushed to disk.
    log_outcome append(const score_record& record) const override;

    log_contents read_all() const override;

private:
    std::filesystem::path file_;
};

// Each name once, in the order of its first record; names differing in case are different players.
std::vector<std::string> distinct_names(const std::vector<score_record>& records);

} // namespace quorvel
