#include "records/score_log_cache.h"

#include <algorithm>

#include "foundation/translation.h"

namespace quorvel {

namespace {

// The date is checked by the parser to be mm-dd-yyyy, so it packs into a number and unpacks to the same text.
std::uint32_t packed_date(const std::string& date) {
    const auto digits = [&](std::size_t from, std::size_t count) {
        std::uint32_t value = 0;
        for (std::size_t i = from; i < from + count; ++i)
            value = value * 10 + static_cast<std::uint32_t>(date[i] - '0');
        return value;
    };
    return digits(6, 4) * 10000 + digits(0, 2) * 100 + digits(3, 2);
}

std::string unpacked_date(std::uint32_t packed) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u-%02u-%04u", packed / 100 % 100, packed % 100, packed / 10000);
    return text;
}

// How many of the bytes read last are checked again before reading on: more than a record's line.
constexpr std::size_t kept_to_check = 64;

// Where the last line end of `bytes` is, one past it; 0 when there is none.
std::size_t after_last_line_end(std::string_view bytes) {
    const auto at = bytes.find_last_of("\r\n");
    return at == std::string_view::npos ? 0 : at + 1;
}

log_outcome unread(const std::string& reason) {
    return told_plainly(translate("The scores of earlier games could not be read."), reason);
}

} // namespace

score_log_cache::score_log_cache(std::filesystem::path file) : file_(std::move(file)) {}

void score_log_cache::forget() {
    players_.clear();
    player_of_name_.clear();
    skipped_lines_ = 0;
    read_to_ = 0;
    parser_ = log_parser{};
    file_identity_.reset();
    read_last_.clear();
    unended_record_.reset();
    unended_skipped_ = false;
}

void score_log_cache::keep(score_record record) {
    auto [at, added] = player_of_name_.try_emplace(record.player_name, players_.size());
    if (added) players_.push_back({std::move(record.player_name), {}});
    players_[at->second].games.push_back({packed_date(record.date), static_cast<std::int16_t>(record.score),
                                          static_cast<std::int16_t>(record.hint_delay_seconds),
                                          static_cast<std::int8_t>(record.game_level), record.time_trial});
}

bool score_log_cache::still_the_file_read(const log_reader& reader) const {
    if (file_identity_ != reader.identity() || reader.size() < read_to_) return false;
    if (read_last_.empty()) return true;
    std::string now;
    reader.read_from(read_to_ - read_last_.size(), [&](std::string_view bytes) {
        now.append(bytes.substr(0, read_last_.size() - now.size()));
        return now.size() < read_last_.size();
    });
    return now == read_last_;
}

void score_log_cache::remember_last(std::string_view before, std::string_view bytes) {
    const auto last = [](std::string_view text) {
        return text.substr(text.size() - std::min(text.size(), kept_to_check));
    };
    read_last_ += last(before);
    read_last_ += last(bytes);
    if (read_last_.size() > kept_to_check) read_last_.erase(0, read_last_.size() - kept_to_check);
}

log_outcome score_log_cache::catch_up(const std::stop_token& stop) {
    const std::lock_guard lock(mutex_);
    const log_reader reader(file_);
    if (!reader.opened().ok) {
        forget();
        return unread(reader.opened().error);
    }
    if (!still_the_file_read(reader)) forget();
    file_identity_ = reader.identity();

    // Whole lines go to the parser as they come; the bytes after the last line end wait for the next piece.
    std::string waiting;
    bool stopped = false;
    const auto take_pieces = [&](std::string_view bytes) {
        if (stop.stop_requested()) {
            stopped = true;
            return false;
        }
        const std::size_t whole = after_last_line_end(bytes);
        if (whole > 0 || waiting.size() + bytes.size() > longest_log_line) {
            // Past the longest line, the parser only counts the line, and keeps none of it.
            const std::size_t fed = whole > 0 ? whole : bytes.size();
            parser_.feed(waiting);
            parser_.feed(bytes.substr(0, fed));
            read_to_ += waiting.size() + fed;
            remember_last(waiting, bytes.substr(0, fed));
            waiting.assign(bytes.substr(fed));
        } else {
            waiting += bytes;
        }
        auto read = parser_.take_so_far();
        skipped_lines_ += read.skipped_lines;
        for (auto& record : read.records)
            keep(std::move(record));
        return true;
    };
    log_outcome outcome;
    try {
        outcome = reader.read_from(read_to_, take_pieces);
    } catch (const std::exception& e) { // memory ran out
        forget();
        return unread("The score log " + file_.string() + " is too large to read: " + e.what());
    }
    if (stopped) {
        forget();
        return {};
    }
    // The last line as the parser would take it at the end of the file, without ending the parser's reading.
    log_parser last = parser_;
    last.feed(waiting);
    const log_contents unended = last.finish();
    unended_record_.reset();
    if (!unended.records.empty()) unended_record_ = unended.records.front();
    unended_skipped_ = unended.skipped_lines > 0;
    return outcome.ok ? outcome : unread(outcome.error);
}

std::vector<std::string> score_log_cache::player_names() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    names.reserve(players_.size() + 1);
    for (const auto& p : players_)
        names.push_back(p.name);
    if (unended_record_ && !player_of_name_.contains(unended_record_->player_name))
        names.push_back(unended_record_->player_name);
    return names;
}

std::vector<score_record> score_log_cache::games_of(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    std::vector<score_record> games;
    if (const auto found = player_of_name_.find(std::string(name)); found != player_of_name_.end()) {
        const player& p = players_[found->second];
        games.reserve(p.games.size() + 1);
        for (const kept_game& g : p.games)
            games.push_back(
                {p.name, unpacked_date(g.date), g.game_level, g.time_trial, g.score, g.hint_delay_seconds});
    }
    if (unended_record_ && unended_record_->player_name == name) games.push_back(*unended_record_);
    return games;
}

int score_log_cache::skipped_lines() const {
    const std::lock_guard lock(mutex_);
    return skipped_lines_ + (unended_skipped_ ? 1 : 0);
}

} // namespace quorvel
