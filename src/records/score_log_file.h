#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/score_log.h"

namespace quorvel {

class score_log_cache;

// The record as one line, CR LF included.
std::string format_record(const score_record& record);

// A line without its line end; nothing when it is not a record the game could have written: every item must
// hold a value the game writes (a real date, a level from -5 to 12, a score from 0 to 32767, a hint delay
// from the menu). A name that is not UTF-8 is read as Windows-1252, the text of logs written on other
// systems.
std::optional<score_record> parse_record(std::string_view line);

// A line longer than this is no record the game wrote (a name box holds a small fraction of it): it is
// skipped, and a file without line ends costs no memory however large it is.
inline constexpr std::size_t longest_log_line = std::size_t{1} << 20;

// Reads a log's bytes a piece at a time, in one pass; a line may span pieces. Line ends are LF, CR LF and,
// in old files, CR alone; a run of CRs before a LF is one line end. Blank lines are passed over.
class log_parser {
public:
    void feed(std::string_view bytes);
    // The last line may lack its line end (a file edited by hand, or a crash before the line end reached the
    // disk); a whole record there is read. A crash inside the hint delay can leave 10 of 1000 or 5 of 50,
    // which reads as that delay: the game's score is kept, where dropping the line would lose it.
    log_contents finish();
    // What was read so far, which the parser then forgets: when reading cannot go on, or a piece at a time.
    log_contents take_so_far() noexcept { return std::exchange(contents_, {}); }

private:
    void take_line(std::string_view line);

    std::string carry_; // the start of a line whose end is in a later piece
    bool overlong_ = false;
    bool first_line_ = true;
    log_contents contents_;
};

log_contents parse_log(std::string_view bytes);

// What an append writes before its record so that the record starts a line of its own: nothing after a line
// end, the missing LF after a torn CR LF, a fresh CR LF after a last line without one. Only the log's last
// byte counts (`log_end` may hold more); an empty log needs nothing. The line before is never cut: it may be
// the only copy of a game.
std::string_view line_end_before_record(std::string_view log_end);

// A failure as a child reads it: `to_player`, a short plain sentence. The reason, for whoever looks after the
// machines, goes to standard error.
log_outcome told_plainly(const std::string& to_player, const std::string& reason);

// A name that the record format can hold: no double quote (it would end the quoted item) and no control
// character (a line end would split the record).
bool name_fits_score_log(std::string_view name);

// How long an append waits for another game to finish writing: a write holds the log for a few milliseconds,
// on a slow network folder for a few hundred, and the window cannot answer while it waits.
inline constexpr std::chrono::milliseconds score_log_lock_limit{3000};

// The log opened for reading, as it was when opened; it closes when this goes.
class log_reader {
public:
    explicit log_reader(const std::filesystem::path& file);
    ~log_reader();
    log_reader(const log_reader&) = delete;
    log_reader& operator=(const log_reader&) = delete;

    // Why the log cannot be read, when it cannot.
    const log_outcome& opened() const { return opened_; }
    std::uint64_t size() const { return size_; }
    // Device and inode: another file put in the log's place has others.
    std::pair<std::uint64_t, std::uint64_t> identity() const { return identity_; }

    // Hands the bytes from `from` to the end to `take`, a piece at a time, until `take` answers false.
    log_outcome read_from(std::uint64_t from, const std::function<bool(std::string_view)>& take) const;

private:
    std::filesystem::path file_;
    int fd_ = -1;
    log_outcome opened_;
    std::uint64_t size_ = 0;
    std::pair<std::uint64_t, std::uint64_t> identity_{};
};

// The score log as the file `math.txt`. Every operation opens and closes the file; nothing stays open.
class score_log_file final : public score_log {
public:
    explicit score_log_file(std::filesystem::path file = std::filesystem::path(score_log_file_name),
                            std::chrono::milliseconds lock_limit = score_log_lock_limit);
    ~score_log_file() override;

    const std::filesystem::path& file() const override { return file_; }

    log_outcome ensure_exists() const override;

    // Several games may share one log (a classroom's network folder), so the append holds a record lock on
    // the whole file while it looks at the end, writes and, when the write fails part way (a full disk),
    // takes back exactly the bytes it wrote. A lock not had within the limit leaves the log untouched; the
    // player is told in plain words and standard error gets the reason.
    log_outcome append(const score_record& record) const override;

    // Reads in pieces, so memory follows the records, not the file. A log larger than memory is read as far
    // as it goes, and the outcome says so.
    log_contents read_all() const override;

    log_outcome catch_up(const std::stop_token& stop = {}) const override;
    std::vector<std::string> player_names() const override;
    std::vector<score_record> games_of(std::string_view name) const override;
    int skipped_lines() const override;

private:
    std::filesystem::path file_;
    std::chrono::milliseconds lock_limit_;
    std::unique_ptr<score_log_cache> cache_;
};

// Each name once, in the order of its first record; names differing in case are different players.
std::vector<std::string> distinct_names(const std::vector<score_record>& records);

} // namespace quorvel
