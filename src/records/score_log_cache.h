#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/score_log.h"
#include "records/score_log_file.h"

namespace quorvel {

// What the game keeps of the score log between reads, so that a classroom's log of a million games is read
// once: later reads take only the bytes other games appended since (the file's size tells), and read the file
// whole again only when it shrank or another file took its place. The games are kept by player, small, so the
// log read costs less memory than the file's size, and a player's games are found without a pass over all.
// Safe to use from two threads: the first read runs off the window's thread.
class score_log_cache {
public:
    explicit score_log_cache(std::filesystem::path file);

    // Reads what is new since the last time. A stop request ends the read early and forgets what it read, so
    // the next call starts again from the beginning.
    log_outcome catch_up(const std::stop_token& stop = {});

    // Each name once, in the order of its first record.
    std::vector<std::string> player_names() const;

    // The player's records in file order; the name must match byte for byte.
    std::vector<score_record> games_of(std::string_view name) const;

    // Lines passed over as no record, the unended last line included.
    int skipped_lines() const;

private:
    // A record without its name: a game of a player whose name is kept once.
    struct kept_game {
        std::uint32_t date; // yyyymmdd
        std::int16_t score;
        std::int16_t hint_delay_seconds;
        std::int8_t game_level;
        bool time_trial;
    };
    struct player {
        std::string name;
        std::vector<kept_game> games;
    };

    void forget();
    void keep(score_record record);
    bool still_the_file_read(const log_reader& reader) const;
    void remember_last(std::string_view before, std::string_view bytes);

    std::filesystem::path file_;
    mutable std::mutex mutex_;

    std::vector<player> players_;
    std::unordered_map<std::string, std::size_t> player_of_name_;
    int skipped_lines_ = 0;

    // Where reading goes on: the end of the last whole line read, and the parser's state there.
    std::uint64_t read_to_ = 0;
    log_parser parser_;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> file_identity_; // device and inode
    // The bytes just before `read_to_`: a file put in the log's place may get the old one's inode number, but
    // seldom these bytes at this place.
    std::string read_last_;
    // The last line, when it has no line end yet: read again next time, as another game may complete it.
    std::optional<score_record> unended_record_;
    bool unended_skipped_ = false;
};

} // namespace quorvel
