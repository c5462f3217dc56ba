// The fuzzer's kept corpus (fuzz/corpus/score_log), replayed on every test run: each file is a score log that
// once took the reader or the writer down a new path.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "records/score_log_cache.h"
#include "score_log_properties.h"
#include "support/temp_dir.h"

namespace quorvel {
namespace {

TEST(score_log_corpus, every_kept_log_reads_writes_and_appends_without_loss) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QUORVEL_SCORE_LOG_CORPUS)) {
        const std::string bytes = testing::read_bytes(entry.path());
        EXPECT_EQ(fuzzing::check_score_log_properties(bytes), "") << entry.path().filename();
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "the corpus is missing";
}

// The game reads the log once and then only what was appended: any log, read in two steps, gives what one
// reading of the whole gives.
TEST(score_log_corpus, every_kept_log_caught_up_in_two_steps_reads_as_the_whole) {
    testing::temp_dir dir;
    const auto file = dir / "math.txt";
    for (const auto& entry : std::filesystem::directory_iterator(QUORVEL_SCORE_LOG_CORPUS)) {
        const std::string bytes = testing::read_bytes(entry.path());
        const std::size_t split = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.back()) % bytes.size();
        testing::write_bytes(file, bytes.substr(0, split));
        score_log_cache cache(file);
        cache.catch_up();
        testing::write_bytes(file, bytes); // the same file, grown
        cache.catch_up();

        const log_contents whole = parse_log(bytes);
        const auto players = distinct_names(whole.records);
        ASSERT_EQ(cache.player_names(), players) << entry.path().filename() << " split at " << split;
        for (const auto& name : players) {
            std::vector<score_record> games;
            std::copy_if(whole.records.begin(), whole.records.end(), std::back_inserter(games),
                         [&](const score_record& r) { return r.player_name == name; });
            ASSERT_EQ(cache.games_of(name), games) << entry.path().filename() << " split at " << split;
        }
        EXPECT_EQ(cache.skipped_lines(), whole.skipped_lines)
            << entry.path().filename() << " split at " << split;
    }
}

} // namespace
} // namespace quorvel
