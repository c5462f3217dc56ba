/*
 * These tests check score_log_cache, which keeps each player's records from the score log and, on
 * each catch_up, reads only the bytes added since the last call. It reads the whole file again
 * when the file shrank or was replaced, and keeps nothing when the file cannot be read or the read
 * is stopped. The helpers write raw bytes straight into the log, so each test controls exactly
 * what a read finds, including torn, over-long and unparseable lines.
 */
#include "records/score_log_cache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace quorvel {
namespace {

using testing::temp_dir;
using testing::write_bytes;

using names = std::vector<std::string>;

// The date, level and flag are fixed, so records differ only in name, score and hint delay.
score_record game(std::string name, int score, int delay = 15) {
    return {std::move(name), "12-13-2026", 3, false, score, delay};
}

// Appending mode adds bytes at the end of the same file, the way another game's save grows it;
// write_bytes instead rewrites the file from the start.
void append_bytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << bytes;
}

std::vector<int> scores_of(const score_log_cache& cache, std::string_view name) {
    std::vector<int> scores;
    for (const auto& g : cache.games_of(name))
        scores.push_back(g.score);
    return scores;
}

class kept_log : public ::testing::Test {
protected:
    temp_dir dir;
    std::filesystem::path file = dir / "math.txt";
    score_log_cache cache{file};
};

TEST_F(kept_log, keeps_each_players_games_as_written) {
    const score_record odd{"Zo\xC3\xAB", "02-29-2028", -5, true, 32767, 1000};
    // The unparseable line is counted as skipped and does not disturb the records on either side
    // of it.
    write_bytes(file, format_record(game("Ann", 10)) + format_record(odd) + "not a record\r\n" +
                          format_record(game("Ann", 20)));
    ASSERT_TRUE(cache.catch_up().ok);
    EXPECT_EQ(cache.player_names(), (names{"Ann", "Zo\xC3\xAB"}));
    EXPECT_EQ(scores_of(cache, "Ann"), (std::vector<int>{10, 20}));
    EXPECT_EQ(cache.games_of("Zo\xC3\xAB"), std::vector<score_record>{odd}) << "every item comes back whole";
    // Lookup is case-sensitive, so "ann" finds nothing though "Ann" has two games.
    EXPECT_TRUE(cache.games_of("ann").empty()) << "names are matched as written";
    EXPECT_EQ(cache.skipped_lines(), 1);
}

// Another game appends while this one runs: only the new bytes are read, so a change in place to what was
// read long before goes unseen, as a second reading of the whole would not.
TEST_F(kept_log, reads_only_what_was_appended_since) {
    write_bytes(file, format_record(game("Ann", 10)) + format_record(game("Bob", 20)) +
                          format_record(game("Bob", 30)));
    ASSERT_TRUE(cache.catch_up().ok);
    std::string bytes = testing::read_bytes(file);
    // The edit keeps the size and the file, so after the append the file looks merely grown; the
    // cache still reports Ann, proving the old bytes were not read again.
    bytes.replace(1, 3, "Cyd"); // same size, same file
    write_bytes(file, bytes);
    append_bytes(file, format_record(game("Dee", 40)));
    ASSERT_TRUE(cache.catch_up().ok);
    EXPECT_EQ(cache.player_names(), (names{"Ann", "Bob", "Dee"}));

    // A call with nothing new must leave what is kept unchanged, not add Ann's game a second time.
    ASSERT_TRUE(cache.catch_up().ok) << "nothing new";
    EXPECT_EQ(scores_of(cache, "Ann"), std::vector<int>{10});
}

TEST_F(kept_log, reads_the_whole_file_again_when_it_shrank_or_was_replaced) {
    write_bytes(file, format_record(game("Ann", 10)) + format_record(game("Bob", 20)));
    ASSERT_TRUE(cache.catch_up().ok);

    // The file is now shorter than what was already read, which forces a full reread that drops
    // Ann and Bob.
    write_bytes(file, format_record(game("Cy", 30))); // shorter
    ASSERT_TRUE(cache.catch_up().ok);
    EXPECT_EQ(cache.player_names(), names{"Cy"});

    const auto other = dir / "new.txt";
    write_bytes(other, format_record(game("Dee", 40)) + format_record(game("Eve", 50)));
    // Renaming over the log swaps in a different file that is also longer, so growth alone must
    // not be taken as an append.
    std::filesystem::rename(other, file); // longer, and another file
    ASSERT_TRUE(cache.catch_up().ok);
    EXPECT_EQ(cache.player_names(), (names{"Dee", "Eve"}));

    // Written again from the start, longer: the inode stays, as it may for a file removed and made anew.
    write_bytes(file, format_record(game("Flo", 600)) + format_record(game("Gus", 70)) +
                          format_record(game("Hal", 80)));
    // Although the file kept its identity and grew, every old player is gone, so the cache did not
    // treat the new bytes as an append.
    ASSERT_TRUE(cache.catch_up().ok);
    EXPECT_EQ(cache.player_names(), (names{"Flo", "Gus", "Hal"}));

    std::filesystem::remove(file);
    ::testing::internal::CaptureStderr();
    // A vanished log fails the call, empties the kept players, gives the child a plain message and
    // sends the path and the system's reason to stderr.
    const log_outcome gone = cache.catch_up();
    const std::string reason = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(gone.ok);
    EXPECT_TRUE(cache.player_names().empty()) << "a log that is gone keeps no players";
    EXPECT_EQ(gone.error, "The scores of earlier games could not be read.") << "a child reads this";
    EXPECT_NE(reason.find(file.string()), std::string::npos) << reason;
    EXPECT_NE(reason.find("No such file"), std::string::npos) << reason;
}

// The last line without its line end is read again each time, as it may still be growing.
TEST_F(kept_log, a_last_line_without_its_end_counts_once_whatever_comes_after_it) {
    std::string first = format_record(game("Ann", 10));
    // Cutting the final CR LF leaves the only record without its line end.
    first.resize(first.size() - 2);
    write_bytes(file, first);
    ASSERT_TRUE(cache.catch_up().ok);
    // An unended last line is still read as a record.
    EXPECT_EQ(scores_of(cache, "Ann"), std::vector<int>{10});

    // Ending that line and adding another must not count Ann's score of 10 twice.
    append_bytes(file, "\r\n" + format_record(game("Ann", 20)));
    ASSERT_TRUE(cache.catch_up().ok);
    EXPECT_EQ(scores_of(cache, "Ann"), (std::vector<int>{10, 20}));

    const std::string torn = format_record(game("Bob", 30, 1000));
    // The torn tail fails to parse and counts as one skipped line; once the rest arrives the count
    // drops back to 0, so the unended line's result replaces the one from the last call rather
    // than adding to it.
    append_bytes(file, torn.substr(0, torn.size() - 5)); // "...,30,1"
    ASSERT_TRUE(cache.catch_up().ok);
    EXPECT_TRUE(cache.games_of("Bob").empty());
    EXPECT_EQ(cache.skipped_lines(), 1);
    append_bytes(file, torn.substr(torn.size() - 5));
    ASSERT_TRUE(cache.catch_up().ok);
    EXPECT_EQ(cache.games_of("Bob"), std::vector<score_record>{game("Bob", 30, 1000)});
    EXPECT_EQ(cache.skipped_lines(), 0);
}

TEST_F(kept_log, a_line_longer_than_any_record_is_counted_and_not_kept_however_it_arrives) {
    // An over-long line is counted as skipped even before its line end arrives.
    write_bytes(file, std::string(longest_log_line + 10, 'x'));
    ASSERT_TRUE(cache.catch_up().ok);
    EXPECT_EQ(cache.skipped_lines(), 1);
    // These bytes continue the same unended line before finally ending it, so it is still one
    // skipped line, and the record after it is read.
    append_bytes(file, std::string(longest_log_line, 'x') + "\n" + format_record(game("Ann", 10)));
    ASSERT_TRUE(cache.catch_up().ok);
    EXPECT_EQ(cache.skipped_lines(), 1);
    EXPECT_EQ(cache.player_names(), names{"Ann"});
}

TEST_F(kept_log, a_stopped_read_keeps_nothing_and_the_next_reads_the_whole_log) {
    write_bytes(file, format_record(game("Ann", 10)));
    std::stop_source stop;
    // The stop is requested before the call, so the read ends at once; its result is not checked,
    // only that no players are kept and the next call starts over from the beginning.
    stop.request_stop();
    cache.catch_up(stop.get_token());
    EXPECT_TRUE(cache.player_names().empty());
    ASSERT_TRUE(cache.catch_up().ok);
    EXPECT_EQ(cache.player_names(), names{"Ann"});
}

} // namespace
} // namespace quorvel
