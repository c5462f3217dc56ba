#include "foundation/calendar_date.h"
#include "records/score_log_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace quorvel {
namespace {

using testing::read_bytes;
using testing::temp_dir;
using testing::write_bytes;

score_record record(std::string name, int level, bool time_trial, int score, int delay) {
    return {std::move(name), "12-13-2026", level, time_trial, score, delay};
}

TEST(score_record_format, writes_the_six_items_with_crlf) {
    EXPECT_EQ(format_record(record("Ann", 5, true, 310, 1000)),
              "\"Ann\",\"12-13-2026\",5,#TRUE#,310,1000\r\n");
    EXPECT_EQ(format_record(record("Bob Smith", -3, false, 42, 15)),
              "\"Bob Smith\",\"12-13-2026\",-3,#FALSE#,42,15\r\n");
    EXPECT_EQ(format_date({2027, 1, 5}), "01-05-2027");
}

TEST(score_record_format, reads_back_what_it_writes) {
    for (const auto& r : {record("Ann", 5, true, 310, 1000), record("Smith, Jo", 7, false, 1234, 15),
                          record("  two  blanks ", -5, false, 0, 60), record("Zoë Ærø", 0, true, 9999, 5)}) {
        auto line = format_record(r);
        line.resize(line.size() - 2);
        EXPECT_EQ(parse_record(line), r) << line;
    }
}

TEST(score_record_format, accepts_blanks_before_items_and_refuses_what_is_not_a_record) {
    EXPECT_EQ(parse_record(" \"Ann\", \"01-02-2026\",\t3, #FALSE#, 120, 15"),
              (score_record{"Ann", "01-02-2026", 3, false, 120, 15}));
    for (std::string_view bad : {
             "", "garbage",
             "\"Ann\",\"01-02-2026\",3,#FALSE#,120",        // five items
             "\"Ann\",\"01-02-2026\",3,#FALSE#,120,15,9",   // seven items
             "\"Ann\",\"01-02-2026\",3,#MAYBE#,120,15",     // not a flag word
             "\"Ann\",\"01-02-2026\",three,#FALSE#,120,15", // not a number
             "\"Ann\",\"01-02-2026\",3,#FALSE#,40000,15",   // beyond 16 bits
             "\"Ann,\"01-02-2026\",3,#FALSE#,120,15",       // quote not closed where the name ends
             "Ann,\"01-02-2026\",3,#FALSE#,120,15",         // unquoted name
             "\"Ann\",\"01-02-2026\",3,#FALSE#,120,",       // empty last item
         }) {
        EXPECT_FALSE(parse_record(bad)) << bad;
    }
}

TEST(score_record_format, keeps_the_last_four_characters_of_the_total) {
    struct row {
        int total, logged;
    };
    for (auto [total, logged] : {row{234, 234}, row{1234, 1234}, row{9999, 9999}, row{10234, 234}, row{0, 0},
                                 row{12345, 2345}, row{-12, -12}}) {
        EXPECT_EQ(logged_score(total), logged) << total;
    }
}

TEST(score_record_format, names_with_quotes_or_control_characters_do_not_fit) {
    EXPECT_TRUE(name_fits_score_log("Ann-Marie O'Neil, Jr."));
    EXPECT_TRUE(name_fits_score_log("Zoë"));
    for (std::string_view bad : {std::string_view("Ann \"the\" Great"), std::string_view("Ann\r\nBob"),
                                 std::string_view("Tab\there"), std::string_view("nul\0x", 5)})
        EXPECT_FALSE(name_fits_score_log(bad)) << bad;
}

class score_log_on_disk : public ::testing::Test {
protected:
    temp_dir dir;
    score_log_file log{dir / "math.txt"};
};

TEST_F(score_log_on_disk, is_created_empty_and_yields_no_records) {
    ASSERT_TRUE(log.ensure_exists().ok);
    EXPECT_TRUE(std::filesystem::exists(log.file()));
    EXPECT_EQ(read_bytes(log.file()), "");
    auto contents = log.read_all();
    EXPECT_TRUE(contents.records.empty());
    EXPECT_EQ(contents.skipped_lines, 0);
    // ensuring again keeps what is there
    write_bytes(log.file(), format_record(record("Ann", 1, false, 5, 15)));
    ASSERT_TRUE(log.ensure_exists().ok);
    EXPECT_EQ(log.read_all().records.size(), 1u);
}

TEST_F(score_log_on_disk, appends_records_in_order_of_the_games) {
    ASSERT_TRUE(log.append(record("Ann", 1, false, 500, 15)).ok);
    ASSERT_TRUE(log.append(record("ann", 5, true, 310, 1000)).ok);
    EXPECT_EQ(read_bytes(log.file()),
              "\"Ann\",\"12-13-2026\",1,#FALSE#,500,15\r\n\"ann\",\"12-13-2026\",5,#TRUE#,310,1000\r\n");
    auto contents = log.read_all();
    ASSERT_EQ(contents.records.size(), 2u);
    EXPECT_EQ(contents.records[1], record("ann", 5, true, 310, 1000));
    EXPECT_EQ(distinct_names(contents.records), (std::vector<std::string>{"Ann", "ann"}));
}

TEST_F(score_log_on_disk, reads_lf_lines_and_skips_malformed_ones_between_good_ones) {
    write_bytes(log.file(), "\"Ann\",\"01-01-2026\",1,#FALSE#,100,15\n"
                            "this line is not a record\r\n"
                            "\r\n"
                            "\"Bob\",\"01-01-2026\",2,#TRUE#\r\n"
                            "\"Cy\",\"01-02-2026\",-2,#TRUE#,50,60\r\n");
    auto contents = log.read_all();
    ASSERT_EQ(contents.records.size(), 2u);
    EXPECT_EQ(contents.records[0].player_name, "Ann");
    EXPECT_EQ(contents.records[1].player_name, "Cy");
    EXPECT_EQ(contents.skipped_lines, 2);
}

TEST_F(score_log_on_disk, an_append_after_a_torn_last_line_starts_a_fresh_line) {
    write_bytes(log.file(), "\"Ann\",\"01-01-2026\",1,#FALSE#,100,15\r\n\"Bob\",\"01-0");
    ASSERT_TRUE(log.append(record("Cy", 9, false, 700, 30)).ok);
    auto contents = log.read_all();
    ASSERT_EQ(contents.records.size(), 2u);
    EXPECT_EQ(contents.records[1], record("Cy", 9, false, 700, 30));
    EXPECT_EQ(contents.skipped_lines, 1);
}

TEST_F(score_log_on_disk, a_complete_last_record_without_line_end_is_still_read) {
    write_bytes(log.file(), "\"Ann\",\"01-01-2026\",1,#FALSE#,100,15");
    ASSERT_EQ(log.read_all().records.size(), 1u);
    ASSERT_TRUE(log.append(record("Bob", 2, false, 5, 15)).ok);
    EXPECT_EQ(log.read_all().records.size(), 2u);
}

TEST_F(score_log_on_disk, decodes_windows_1252_lines_and_keeps_utf8_ones) {
    write_bytes(log.file(), "\"Ren\xE9 M\xFCller\",\"01-01-2026\",1,#FALSE#,100,15\r\n"
                            "\"Ren\xC3\xA9\",\"01-01-2026\",1,#FALSE#,100,15\r\n"
                            "\"\x93Quoted\x94\",\"01-01-2026\",1,#FALSE#,100,15\r\n");
    auto contents = log.read_all();
    ASSERT_EQ(contents.records.size(), 3u);
    EXPECT_EQ(contents.records[0].player_name, "Ren\xC3\xA9 M\xC3\xBCller");
    EXPECT_EQ(contents.records[1].player_name, "Ren\xC3\xA9");
    EXPECT_EQ(contents.records[2].player_name, "\xE2\x80\x9CQuoted\xE2\x80\x9D");
}

TEST_F(score_log_on_disk, a_read_only_folder_is_reported_not_swallowed) {
    // Root writes into any folder whatever its mode bits, so it gets a folder of a read-only file system.
    std::filesystem::path file = log.file();
    if (::geteuid() == 0)
        file = "/proc/quorvel-math.txt";
    else
        std::filesystem::permissions(dir.path(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    score_log_file read_only{file};
    EXPECT_FALSE(read_only.ensure_exists().ok);
    auto appended = read_only.append(record("Ann", 1, false, 5, 15));
    EXPECT_FALSE(appended.ok);
    EXPECT_NE(appended.error.find("math.txt"), std::string::npos) << appended.error;
}

TEST_F(score_log_on_disk, a_log_in_a_missing_folder_is_reported_not_swallowed) {
    score_log_file nowhere{dir / "no-such-folder" / "math.txt"};
    EXPECT_FALSE(nowhere.ensure_exists().ok);
    EXPECT_FALSE(nowhere.append(record("Ann", 1, false, 5, 15)).ok);
    EXPECT_FALSE(nowhere.read_all().outcome.ok);
}

TEST_F(score_log_on_disk, a_file_that_cannot_be_written_is_reported) {
    // A folder where the file should be fails for root too.
    std::filesystem::create_directory(log.file());
    auto appended = log.append(record("Ann", 1, false, 5, 15));
    EXPECT_FALSE(appended.ok);
    EXPECT_FALSE(appended.error.empty());
}

} // namespace
} // namespace quorvel
