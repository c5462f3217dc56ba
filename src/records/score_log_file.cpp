#include "records/score_log_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

#include "foundation/number_text.h"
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

std::optional<score_record> parse_record(std::string_view line) {
    item_reader items(line);
    score_record r;
    auto name = items.quoted_text();
    auto date = items.quoted_text();
    auto level = name && date ? items.number() : std::nullopt;
    auto time_trial = level ? items.flag() : std::nullopt;
    auto score = time_trial ? items.number() : std::nullopt;
    auto delay = score ? items.number() : std::nullopt;
    if (!delay || !items.at_line_end()) return std::nullopt;
    return score_record{*name, *date, *level, *time_trial, *score, *delay};
}

bool name_fits_score_log(std::string_view name) {
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || b < 0x20 || b == 0x7F) return false;
    }
    return true;
}

score_log_file::score_log_file(std::filesystem::path file) : file_(std::move(file)) {}

namespace {

log_outcome failure(const std::filesystem::path& file, const char* doing, int error_number) {
    return {false,
            "The score log " + file.string() + " could not be " + doing + ": " + std::strerror(error_number)};
}

// Closes the descriptor on every way out.
struct descriptor {
    int fd;
    ~descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

log_outcome score_log_file::ensure_exists() const {
    descriptor file{::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)};
    if (file.fd < 0) return failure(file_, "created", errno);
    return {};
}

log_outcome score_log_file::append(const score_record& record) const {
    descriptor file{::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644)};
    if (file.fd < 0) return failure(file_, "opened for writing", errno);

    std::string line = format_record(record);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return failure(file_, "examined", errno);
    if (info.st_size > 0) {
        char last = '\n';
        if (::pread(file.fd, &last, 1, info.st_size - 1) != 1) return failure(file_, "read", errno);
        // A torn earlier write left a partial line; start afresh so this record stays whole and readable.
        if (last != '\n') line.insert(0, "\r\n");
    }
    if (!write_all(file.fd, line)) return failure(file_, "written", errno);
    if (::fsync(file.fd) != 0) return failure(file_, "saved", errno);
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) return failure(file_, "saved", errno);
    return {};
}

log_contents score_log_file::read_all() const {
    log_contents contents;
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        contents.outcome = failure(file_, "opened for reading", errno);
        return contents;
    }
    // One bulk read: logs grow without limit and the report reads them on every opening.
    std::error_code size_error;
    const auto size = std::filesystem::file_size(file_, size_error);
    std::string bytes(size_error ? 0 : static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    contents.records.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    std::string_view rest = bytes;
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3); // written by an editor that marks UTF-8
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty()) continue;
        auto record = is_valid_utf8(line) ? parse_record(line) : parse_record(windows1252_to_utf8(line));
        if (record)
            contents.records.push_back(std::move(*record));
        else
            ++contents.skipped_lines;
    }
    return contents;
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
