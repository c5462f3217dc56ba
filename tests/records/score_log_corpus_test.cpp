// The fuzzer's kept corpus (fuzz/corpus/score_log), replayed on every test run: each file is a score log that
// once took the reader or the writer down a new path.

#include <gtest/gtest.h>

#include <filesystem>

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

} // namespace
} // namespace quorvel
