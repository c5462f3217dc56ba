#include "records/score_log_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <unordered_set>

#include "foundation/sentence.h"
#include "foundation/translation.h"
#include "navigation/menu_rules.h"
#include "records/player_names.h"
#include "records/score_log_cache.h"
#include "records/text_encoding.h"

namespace quorvel {

std::string format_record(const score_record& r) {
    std::string line;
    line += '"' + r.player_name + "\",";
    line += '"' + r.date + "\",";
    line += std::to_string(r.game_level) + ',';
    line += r.time_trial ? "#TRUE#," : "#FALSE#,";
    line += std::to_string(r.score) + ',';
    line += std::to_string(r.hint_delay_seconds);
    line += "\r\n";
    return line;
}

namespace {

// Reads the items of one line left to right, as the record format lays them out.
class item_reader {
public:
    explicit item_reader(std::string_view line) : rest_(line) {}

    std::optional<std::string> quoted_text() {
        skip_blanks();
        if (rest_.empty() || rest_.front() != '"') return std::nullopt;
        const auto close = rest_.find('"', 1);
        if (close == std::string_view::npos) return std::nullopt;
        std::string value(rest_.substr(1, close - 1));
        rest_.remove_prefix(close + 1);
        if (!end_of_item()) return std::nullopt;
        return value;
    }

    std::optional<int> number() {
        auto text = bare_item();
        if (!text) return std::nullopt;
        std::string_view digits = *text;
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty())
            return std::nullopt;
        if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
            return std::nullopt;
        return value;
    }

    std::optional<bool> flag() {
        auto text = bare_item();
        if (text == "#TRUE#") return true;
        if (text == "#FALSE#") return false;
        return std::nullopt;
    }

    bool at_line_end() {
        skip_blanks();
        return rest_.empty() && !after_comma_;
    }

private:
    void skip_blanks() {
        while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t'))
            rest_.remove_prefix(1);
    }

    // After an item: a comma, or the end of the line.
    bool end_of_item() {
        skip_blanks();
        if (rest_.empty()) {
            after_comma_ = false;
            return true;
        }
        if (rest_.front() != ',') return false;
        rest_.remove_prefix(1);
        after_comma_ = true;
        return true;
    }

    std::optional<std::string_view> bare_item() {
        skip_blanks();
        if (rest_.empty() && !after_comma_) return std::nullopt; // the line ended before this item
        const auto comma = rest_.find(',');
        std::string_view text = rest_.substr(0, comma);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
            text.remove_suffix(1);
        if (comma == std::string_view::npos) {
            rest_ = {};
            after_comma_ = false;
        } else {
            rest_.remove_prefix(comma + 1);
            after_comma_ = true;
        }
        return text;
    }

    std::string_view rest_;
    bool after_comma_ = true; // an item is still expected
};

} // namespace

namespace {

bool is_leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// mm-dd-yyyy, a day that exists.
bool is_real_date(std::string_view date) {
    if (date.size() != 10 || date[2] != '-' || date[5] != '-') return false;
    const auto digits = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (date[i] < '0' || date[i] > '9') return -1;
            value = value * 10 + (date[i] - '0');
        }
        return value;
    };
    const int month = digits(0, 2), day = digits(3, 2), year = digits(6, 4);
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int last = days[static_cast<std::size_t>(month - 1)] + (month == 2 && is_leap_year(year) ? 1 : 0);
    return day <= last;
}

bool is_game_level(int level) {
    return level >= -5 && level <= 12;
}

// The game totals of one game: never below 0, and a time trial can pass 10,000 but stays far below this.
bool is_game_score(int score) {
    return score >= 0 && score <= std::numeric_limits<std::int16_t>::max();
}

bool is_hint_delay(int seconds) {
    for (int item = 0; item < hint_delay_items; ++item)
        if (hint_delay_for_item(item) == seconds) return true;
    return false;
}

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF"; // written by an editor that marks UTF-8

} // namespace

std::optional<score_record> parse_record(std::string_view line) {
    item_reader items(line);
    auto name = items.quoted_text();
    auto date = name ? items.quoted_text() : std::nullopt;
    if (!date || !is_real_date(*date)) return std::nullopt;
    auto level = items.number();
    if (!level || !is_game_level(*level)) return std::nullopt;
    auto time_trial = items.flag();
    auto score = time_trial ? items.number() : std::nullopt;
    if (!score || !is_game_score(*score)) return std::nullopt;
    auto delay = items.number();
    if (!delay || !is_hint_delay(*delay) || !items.at_line_end()) return std::nullopt;
    // Only the name may hold letters beyond ASCII; the check runs only when it does.
    if (has_high_bytes(*name) && !is_valid_utf8(*name)) *name = windows1252_to_utf8(*name);
    return score_record{std::move(*name), std::move(*date), *level, *time_trial, *score, *delay};
}

void log_parser::take_line(std::string_view line) {
    if (first_line_) {
        first_line_ = false;
        if (line.starts_with(utf8_mark)) line.remove_prefix(utf8_mark.size());
    }
    if (line.empty()) return;
    if (auto record = parse_record(line); record && sign_in_takes_name(record->player_name))
        contents_.records.push_back(std::move(*record));
    else
        ++contents_.skipped_lines;
}

void log_parser::feed(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    const char* next_lf = nullptr; // the next LF at or after `at`, found once for the many CR-only lines
    while (at < end) {
        if (!next_lf || next_lf < at) {
            next_lf = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
            if (!next_lf) next_lf = end;
        }
        const auto* cr =
            static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(next_lf - at)));
        const char* line_end = cr ? cr : next_lf;
        const std::string_view piece(at, static_cast<std::size_t>(line_end - at));
        if (line_end == end) { // the line goes on in the next piece
            if (overlong_ || carry_.size() + piece.size() > longest_log_line) {
                overlong_ = true;
                carry_.clear();
            } else {
                carry_ += piece;
            }
            return;
        }
        if (overlong_) {
            ++contents_.skipped_lines;
            overlong_ = false;
        } else if (!carry_.empty()) {
            if (carry_.size() + piece.size() > longest_log_line) {
                ++contents_.skipped_lines;
            } else {
                carry_ += piece;
                take_line(carry_);
            }
            carry_.clear();
        } else if (piece.size() > longest_log_line) {
            ++contents_.skipped_lines;
        } else {
            take_line(piece);
        }
        first_line_ = false;
        at = line_end + 1; // a LF after this CR, or more CRs, make blank lines, which are passed over
    }
}

log_contents log_parser::finish() {
    if (overlong_) {
        ++contents_.skipped_lines;
    } else if (!carry_.empty()) {
        std::string_view line = carry_;
        if (first_line_ && line.starts_with(utf8_mark)) line.remove_prefix(utf8_mark.size());
        if (auto record = parse_record(line); record && sign_in_takes_name(record->player_name))
            contents_.records.push_back(std::move(*record));
        else if (!line.empty())
            ++contents_.skipped_lines;
    }
    carry_.clear();
    overlong_ = false;
    return take_so_far();
}

log_contents parse_log(std::string_view bytes) {
    log_parser parser;
    parser.feed(bytes);
    return parser.finish();
}

std::string_view line_end_before_record(std::string_view log_end) {
    if (log_end.empty() || log_end.back() == '\n') return "";
    if (log_end.back() == '\r') return "\n";
    return "\r\n";
}

bool name_fits_score_log(std::string_view name) {
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || b < 0x20 || b == 0x7F) return false;
    }
    return true;
}

log_outcome told_plainly(const std::string& to_player, const std::string& reason) {
    std::fprintf(stderr, "quorvel: %s\n", reason.c_str());
    return {false, to_player};
}

score_log_file::score_log_file(std::filesystem::path file, std::chrono::milliseconds lock_limit)
    : file_(std::move(file)), lock_limit_(lock_limit), cache_(std::make_unique<score_log_cache>(file_)) {}

score_log_file::~score_log_file() = default;

log_outcome score_log_file::catch_up(const std::stop_token& stop) const {
    return cache_->catch_up(stop);
}

std::vector<std::string> score_log_file::player_names() const {
    return cache_->player_names();
}

std::vector<score_record> score_log_file::games_of(std::string_view name) const {
    return cache_->games_of(name);
}

int score_log_file::skipped_lines() const {
    return cache_->skipped_lines();
}

namespace {

std::string named(const std::filesystem::path& file) {
    return "The score log " + file.string();
}

log_outcome failure(const std::filesystem::path& file, const char* what, int error_number) {
    return {false, named(file) + " " + what + ": " + std::strerror(error_number)};
}

// A folder, a FIFO or a device of the log's name: a FIFO would wait for ever for a writer.
log_outcome not_a_file(const std::filesystem::path& file) {
    return {false, named(file) + " is not a file (a folder or a device has its name), so it cannot be used."};
}

log_outcome unopened(const log_outcome& why) {
    return told_plainly(translate("The score log could not be opened."), why.error);
}

log_outcome unsaved(const log_outcome& why) {
    return told_plainly(translate("The score log could not be written."), why.error);
}

// Closes the descriptor on every way out.
struct descriptor {
    int fd;
    ~descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Counts what reached the file, so that a failure takes back exactly that much.
bool write_all(int fd, std::string_view bytes, std::uint64_t& written) {
    while (!bytes.empty()) {
        const auto done = ::write(fd, bytes.data(), bytes.size());
        if (done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::uint64_t>(done);
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

// A write lock on the whole file. It belongs to the open file, not to the process or the thread, so two
// games, or two opens in one game, keep each other out, and NFS v4 and SMB servers pass it between machines.
struct flock whole_file(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET; // start 0 and length 0: every byte, however far the file grows
    return lock;
}

// What waiting for the lock came to, shared with the thread that waits: the thread may outlive the wait.
struct lock_wait {
    std::mutex guard;
    std::condition_variable settled;
    bool done = false;
    bool given_up = false;
    int error = 0;
};

// Takes the write lock on `fd` within `limit`; 0 or the errno. The kernel queues a blocked lock request and
// wakes it when the lock is free, which polling would miss while other games write back to back; a blocked
// request cannot be timed out, so a thread of its own makes it, on a descriptor of its own for the same
// open file, and is left to drop the lock if it comes too late.
int lock_within(int fd, std::chrono::milliseconds limit) {
    auto lock = whole_file(F_WRLCK);
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return 0;
    if (errno != EAGAIN && errno != EACCES) return errno;

    const int waiting_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (waiting_fd < 0) return errno;
    auto wait = std::make_shared<lock_wait>();
    try {
        std::thread([wait, waiting_fd] {
            auto request = whole_file(F_WRLCK);
            int error = 0;
            while (::fcntl(waiting_fd, F_OFD_SETLKW, &request) != 0) {
                if (errno != EINTR) {
                    error = errno;
                    break;
                }
            }
            {
                const std::lock_guard held(wait->guard);
                wait->done = true;
                wait->error = error;
                if (wait->given_up && error == 0) {
                    auto unlock = whole_file(F_UNLCK);
                    ::fcntl(waiting_fd, F_OFD_SETLK, &unlock);
                }
            }
            ::close(waiting_fd);
            wait->settled.notify_all();
        }).detach();
    } catch (const std::system_error& e) {
        ::close(waiting_fd);
        return e.code().value();
    }
    std::unique_lock held(wait->guard);
    if (!wait->settled.wait_for(held, limit, [&] { return wait->done; })) {
        wait->given_up = true;
        return ETIMEDOUT;
    }
    return wait->error;
}

// Never waits: a FIFO opens at once (and is then refused), where a plain open would block start-up.
int open_log(const std::filesystem::path& file, int flags) {
    return ::open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
}

bool is_regular(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

log_outcome score_log_file::ensure_exists() const {
    struct stat info {};
    const bool exists = ::stat(file_.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) return unopened(not_a_file(file_));
    descriptor file{open_log(file_, O_WRONLY | O_APPEND | (exists ? 0 : O_CREAT))};
    if (file.fd < 0) {
        if (errno == EISDIR || errno == ENXIO) return unopened(not_a_file(file_));
        return unopened(failure(file_, exists ? "cannot be written" : "could not be created", errno));
    }
    if (!is_regular(file.fd)) return unopened(not_a_file(file_));
    return {};
}

namespace {

log_outcome lock_failure(const std::filesystem::path& file, int error, std::chrono::milliseconds limit) {
    if (error == ETIMEDOUT)
        return told_plainly(translate("Another game is still saving to the score log."),
                            named(file) + " stayed locked by another game for " +
                                std::to_string(limit.count()) + " ms; this game's record was not written");
    return told_plainly(translate("The score log could not be locked, so nothing was written to it."),
                        named(file) + " could not be locked (fcntl F_OFD_SETLKW): " + std::strerror(error) +
                            "; the folder's server must keep byte-range locks");
}

// Only this append's bytes go, and only while they are still the end of the file: a log that no longer ends
// with them (a program that writes without the lock) keeps whatever is there.
void take_back(int fd, std::uint64_t size_before, std::uint64_t written) {
    struct stat now {};
    if (written == 0 || ::fstat(fd, &now) != 0 ||
        static_cast<std::uint64_t>(now.st_size) != size_before + written)
        return;
    if (::ftruncate(fd, static_cast<off_t>(size_before)) == 0) ::fsync(fd);
}

} // namespace

log_outcome score_log_file::append(const score_record& record) const {
    descriptor file{open_log(file_, O_RDWR | O_APPEND | O_CREAT)};
    if (file.fd < 0) {
        if (errno == EISDIR || errno == ENXIO) return unsaved(not_a_file(file_));
        return unsaved(failure(file_, "could not be opened for writing", errno));
    }
    if (!is_regular(file.fd)) return unsaved(not_a_file(file_));
    if (const int error = lock_within(file.fd, lock_limit_); error != 0)
        return lock_failure(file_, error, lock_limit_);

    // Under the lock no other game is part way through a write, so the size and the last byte are settled.
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return unsaved(failure(file_, "could not be examined", errno));
    const auto size = static_cast<std::uint64_t>(info.st_size);
    char last = '\n';
    if (size > 0 && ::pread(file.fd, &last, 1, info.st_size - 1) != 1)
        return unsaved(failure(file_, "could not be read", errno));
    const std::string line = std::string(line_end_before_record(std::string_view(&last, size > 0 ? 1 : 0))) +
                             format_record(record);

    // A piece of a record left behind would read as a different record at the next start.
    std::uint64_t written = 0;
    if (!write_all(file.fd, line, written) || ::fsync(file.fd) != 0) {
        const int error = errno;
        take_back(file.fd, size, written);
        return unsaved(failure(file_, "could not be written", error));
    }
    return {}; // closing the file drops the lock
}

log_reader::log_reader(const std::filesystem::path& file) : file_(file), fd_(open_log(file, O_RDONLY)) {
    if (fd_ < 0) {
        opened_ = failure(file_, "could not be opened for reading", errno);
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        opened_ = failure(file_, "could not be examined", errno);
    } else if (!S_ISREG(info.st_mode)) {
        opened_ = not_a_file(file_);
    } else {
        size_ = static_cast<std::uint64_t>(info.st_size);
        identity_ = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
    }
}

log_reader::~log_reader() {
    if (fd_ >= 0) ::close(fd_);
}

log_outcome log_reader::read_from(std::uint64_t from,
                                  const std::function<bool(std::string_view)>& take) const {
    if (!opened_.ok) return opened_;
    constexpr std::size_t piece = 256 * 1024;
    const auto buffer = std::make_unique_for_overwrite<char[]>(piece);
    auto at = static_cast<off_t>(from);
    for (;;) {
        const auto got = ::pread(fd_, buffer.get(), piece, at);
        if (got == 0) return {};
        if (got < 0) {
            if (errno == EINTR) continue;
            return failure(file_, "could not be read to its end", errno);
        }
        at += got;
        if (!take(std::string_view(buffer.get(), static_cast<std::size_t>(got)))) return {};
    }
}

log_contents score_log_file::read_all() const {
    const log_reader reader(file_);
    log_parser parser;
    try {
        const log_outcome read = reader.read_from(0, [&](std::string_view bytes) {
            parser.feed(bytes);
            return true;
        });
        if (!read.ok) {
            auto contents = parser.take_so_far();
            contents.outcome = read;
            return contents;
        }
        return parser.finish();
    } catch (const std::exception&) { // memory ran out: keep what was read, and say that it is not all
        auto contents = parser.take_so_far();
        const auto read = contents.records.size();
        // TRANSLATORS: told in a message box; %1 is the log's file with its folder, %2 how many games were
        // read.
        contents.outcome = {false,
                            sentence(translate_plural("The score log %1 is too large to read whole: only its "
                                                      "first %2 game was read.",
                                                      "The score log %1 is too large to read whole: only its "
                                                      "first %2 games were read.",
                                                      read),
                                     {file_.string(), std::to_string(read)})};
        return contents;
    }
}

std::vector<std::string> distinct_names(const std::vector<score_record>& records) {
    std::vector<std::string> names;
    std::unordered_set<std::string_view> seen;
    for (const auto& r : records) {
        if (seen.insert(r.player_name).second) names.push_back(r.player_name);
    }
    return names;
}

} // namespace quorvel
