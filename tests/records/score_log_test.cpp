#include "foundation/calendar_date.h"
#include "records/score_log_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/private_mount.h"
#include "support/temp_dir.h"

namespace quorvel {
namespace {

using testing::private_tmpfs;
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
                          record("  two  blanks ", -5, false, 0, 60), record("Zoë Ærø", 0, true, 9999, 5),
                          record("Kim", 9, true, 12345, 60)}) { // a time trial can pass 10,000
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

TEST(score_record_format, every_item_must_be_a_value_the_game_writes) {
    const auto line = [](std::string_view date, std::string_view level, std::string_view score,
                         std::string_view delay) {
        return "\"Ann\",\"" + std::string(date) + "\"," + std::string(level) + ",#FALSE#," +
               std::string(score) + "," + std::string(delay);
    };
    struct row {
        std::string_view date, level, score, delay;
        bool read;
    };
    for (auto [date, level, score, delay, read] : {
             row{"01-02-2026", "-5", "0", "5", true},       row{"12-31-2026", "12", "32767", "60", true},
             row{"02-29-2028", "0", "12345", "1000", true}, row{"01-02-2026", "-6", "10", "15", false},
             row{"01-02-2026", "13", "10", "15", false},    row{"01-02-2026", "3", "-1", "15", false},
             row{"01-02-2026", "3", "32768", "15", false},  row{"01-02-2026", "3", "10", "0", false},
             row{"01-02-2026", "3", "10", "7", false},      row{"01-02-2026", "3", "10", "65", false},
             row{"01-02-2026", "3", "10", "100", false}, // 1000 cut short
             row{"01-02-2026", "3", "10", "999", false},    row{"02-29-2026", "3", "10", "15", false},
             row{"02-30-2028", "3", "10", "15", false},     row{"13-01-2026", "3", "10", "15", false},
             row{"00-10-2026", "3", "10", "15", false},     row{"04-31-2026", "3", "10", "15", false},
             row{"1-2-2026", "3", "10", "15", false},       row{"01-02-202", "3", "10", "15", false},
             row{"01/02/2026", "3", "10", "15", false},     row{"", "3", "10", "15", false},
         }) {
        EXPECT_EQ(parse_record(line(date, level, score, delay)).has_value(), read)
            << line(date, level, score, delay);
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

// LF (other systems), CR alone (old files), runs of CRs before a LF: every one ends a line.
TEST_F(score_log_on_disk, reads_every_kind_of_line_end_and_skips_malformed_lines_between_good_ones) {
    write_bytes(log.file(), "\"Ann\",\"01-01-2026\",1,#FALSE#,100,15\n"
                            "this line is not a record\r\n"
                            "\r\n"
                            "\"Bob\",\"01-01-2026\",2,#TRUE#\r\n"
                            "\"Cy\",\"01-02-2026\",-2,#TRUE#,50,60\r"
                            "\"Dee\",\"01-01-2026\",2,#TRUE#,200,20\r\r\n"
                            "\"Eve\",\"01-02-2026\",-2,#TRUE#,50,60\r\r\r\n");
    auto contents = log.read_all();
    std::vector<std::string> names;
    for (const auto& r : contents.records)
        names.push_back(r.player_name);
    EXPECT_EQ(names, (std::vector<std::string>{"Ann", "Cy", "Dee", "Eve"}));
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

// A line edited by hand can hold a name no game of ours writes: sign-in refuses it, so the reader does too,
// and the name never reaches the sign-in list.
TEST_F(score_log_on_disk, a_record_whose_name_sign_in_refuses_is_skipped_and_counted) {
    const auto line = [](std::string_view name) {
        return "\"" + std::string(name) + "\",\"01-01-2026\",1,#FALSE#,100,15\r\n";
    };
    std::string bytes;
    for (std::string_view refused :
         {std::string_view("nul\0x", 5), std::string_view("bell\x07"), std::string_view("Ann\u200BLee"),
          std::string_view("\u202Enna"), std::string_view("   "), std::string_view("\u00A0\u3000"),
          std::string_view("")})
        bytes += line(refused);
    bytes += line("Zo\u00EB Lee") + line(" Cy ");
    std::string unended = line("\u2028"); // the last line without its line end: read by the same rules
    unended.resize(unended.size() - 2);
    write_bytes(log.file(), bytes + unended);
    const auto contents = log.read_all();
    EXPECT_EQ(distinct_names(contents.records), (std::vector<std::string>{"Zo\u00EB Lee", " Cy "}))
        << "names already in the log stay as they are";
    EXPECT_EQ(contents.skipped_lines, 8);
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
    ::testing::internal::CaptureStderr();
    const auto opened = read_only.ensure_exists();
    const auto appended = read_only.append(record("Ann", 1, false, 5, 15));
    const std::string reasons = ::testing::internal::GetCapturedStderr();
    // The child reads a plain sentence; the file and the system's reason are for whoever looks after the
    // machine.
    EXPECT_EQ(opened.error, "The score log could not be opened.");
    EXPECT_EQ(appended.error, "The score log could not be written.");
    EXPECT_NE(reasons.find(file.filename().string() + " could not be opened for writing"), std::string::npos)
        << reasons;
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

TEST_F(score_log_on_disk, a_torn_crlf_at_the_end_gets_only_its_missing_lf) {
    const std::string ann = format_record(record("Ann", 1, false, 100, 15));
    write_bytes(log.file(), ann.substr(0, ann.size() - 1)); // the CR made it to disk, the LF did not
    ASSERT_EQ(log.read_all().records.size(), 1u);
    ASSERT_TRUE(log.append(record("Bob", 2, false, 200, 20)).ok);
    EXPECT_EQ(read_bytes(log.file()), ann + format_record(record("Bob", 2, false, 200, 20)));
    EXPECT_EQ(log.read_all().records.size(), 2u);
}

// A log cut short anywhere (a crash, a copy that stopped) keeps every whole record, and the next game's
// record is added without losing any of them. A cut inside the hint delay that leaves a shorter delay of the
// menu (5 of 50, 10 of 1000) reads as that delay: the game and its score stay.
TEST_F(score_log_on_disk, a_log_cut_at_any_byte_keeps_its_whole_records_and_loses_none) {
    const std::vector<score_record> games = {
        record("Ann", 5, true, 310, 1000), record("Bob Lee", 7, false, 1234, 50),
        record("Cy", -3, false, 42, 55), record("Dee", 2, true, 12345, 1000)};
    std::string whole;
    std::vector<std::size_t> line_starts;
    for (const auto& g : games) {
        line_starts.push_back(whole.size());
        whole += format_record(g);
    }
    const score_record next = record("Eve", 1, false, 99, 10);
    // a middle line and the last one, with the cut (bytes short of the line's end) that leaves a shorter
    // delay
    struct row {
        std::size_t line;
        std::size_t shorter_delay_cut;
        int shorter_delay;
    };
    for (auto [line, shorter_delay_cut, shorter_delay] : {row{1, 3, 5}, row{games.size() - 1, 4, 10}}) {
        const std::size_t from = line_starts[line];
        const std::size_t to = line + 1 < games.size() ? line_starts[line + 1] : whole.size();
        for (std::size_t cut = from; cut <= to; ++cut) {
            write_bytes(log.file(), whole.substr(0, cut));
            std::vector<score_record> want(games.begin(), games.begin() + static_cast<long>(line));
            if (cut >= to - 2) { // all but the line end made it
                want.push_back(games[line]);
            } else if (cut == to - shorter_delay_cut) {
                want.push_back(games[line]);
                want.back().hint_delay_seconds = shorter_delay;
            }
            EXPECT_EQ(log.read_all().records, want) << "cut at " << cut;

            ASSERT_TRUE(log.append(next).ok);
            want.push_back(next);
            EXPECT_EQ(log.read_all().records, want) << "cut at " << cut;
        }
    }
}

// Fills the disk part way through an append: on a tiny file system of our own where the machine allows it,
// otherwise with a file size limit, which cuts the write short the same way.
TEST_F(score_log_on_disk, a_write_cut_short_by_a_full_disk_leaves_the_log_as_it_was) {
    const std::filesystem::path folder = dir / "small-disk";
    std::filesystem::create_directory(folder);
    private_tmpfs small_disk(folder, 8);
    score_log_file full{folder / "math.txt"};

    // The log ends 20 bytes before a page boundary, and the disk has no page left for the rest.
    const auto around_name = format_record(record("", 1, false, 100, 15)).size();
    const std::string before = format_record(record(std::string(4076 - around_name, 'A'), 1, false, 100, 15));
    ASSERT_EQ(before.size(), 4076u);
    write_bytes(full.file(), before);
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    if (small_disk.mounted()) {
        write_bytes(folder / "ballast", std::string(4096, 'x'));
    } else {
        rlimit limit = old_limit;
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    const auto outcome = full.append(record("Bob", 2, false, 1274, 1000));
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "The score log could not be written.");
    EXPECT_EQ(read_bytes(full.file()), before) << "no part of the record stays behind";
    auto contents = full.read_all();
    EXPECT_EQ(contents.records.size(), 1u);
    EXPECT_EQ(contents.skipped_lines, 0);

    std::filesystem::remove(folder / "ballast");
    ASSERT_TRUE(full.append(record("Bob", 2, false, 1274, 1000)).ok);
    EXPECT_EQ(read_bytes(full.file()), before + format_record(record("Bob", 2, false, 1274, 1000)));
}

TEST_F(score_log_on_disk, a_log_of_blank_lines_costs_no_memory_per_line) {
    write_bytes(log.file(), std::string(2'000'000, '\n') + format_record(record("Ann", 1, false, 5, 15)));
    auto contents = log.read_all();
    EXPECT_TRUE(contents.outcome.ok);
    ASSERT_EQ(contents.records.size(), 1u);
    EXPECT_LT(contents.records.capacity(), 1000u) << "room was made for every line end";
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_sanitizer = true;
#else
constexpr bool address_sanitizer = false;
#endif

std::size_t virtual_memory_now() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmSize:")) return std::stoul(line.substr(7)) * 1024;
    return 0;
}

// More records than memory holds: the reader keeps what it could read and says the log was not read whole,
// rather than letting the game die at every start.
TEST_F(score_log_on_disk, a_log_larger_than_memory_is_read_as_far_as_it_goes_and_says_so) {
    if (address_sanitizer)
        GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
    {
        std::ofstream out(log.file(), std::ios::binary);
        const std::string line = format_record(record("Ann", 1, false, 5, 15));
        for (int i = 0; i < 400'000; ++i)
            out << line;
    }
    EXPECT_EXIT(
        {
            rlimit limit{};
            limit.rlim_cur = limit.rlim_max = virtual_memory_now() + 24 * 1024 * 1024;
            ::setrlimit(RLIMIT_AS, &limit);
            const auto contents = log.read_all();
            const bool told =
                !contents.outcome.ok && contents.outcome.error.find("math.txt") != std::string::npos;
            std::exit(told && !contents.records.empty() && contents.records.size() < 400'000 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A FIFO (or a device) named math.txt would wait for a writer for ever; the game must go on with a clear
// message, the one a folder of that name gives. Run apart, so that a hang ends in a failure.
TEST_F(score_log_on_disk, a_fifo_or_a_folder_in_place_of_the_log_is_refused_at_once) {
    const auto refusals = [this] {
        return std::vector<std::string>{log.ensure_exists().error,
                                        log.append(record("Ann", 1, false, 5, 15)).error,
                                        log.read_all().outcome.error};
    };
    const auto refused_alike = [&] {
        ::alarm(5);
        ::mkfifo(log.file().c_str(), 0644);
        const auto fifo = refusals();
        std::filesystem::remove(log.file());
        std::filesystem::create_directory(log.file());
        const auto folder = refusals();
        const bool alike = fifo[0] == "The score log could not be opened." &&
                           fifo[1] == "The score log could not be written." &&
                           fifo[2].find("not a file") != std::string::npos && folder == fifo;
        if (!alike) std::fprintf(stderr, "%s / %s\n", fifo[0].c_str(), folder[0].c_str());
        return alike;
    };
    EXPECT_EXIT(std::exit(refused_alike() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// An existing log that cannot be written is not a log that "could not be created".
TEST_F(score_log_on_disk, an_existing_read_only_log_says_it_cannot_be_written) {
    const std::filesystem::path folder = dir / "read-only";
    std::filesystem::create_directory(folder);
    private_tmpfs read_only_disk(folder, 64);
    score_log_file kept{folder / "math.txt"};
    write_bytes(kept.file(), format_record(record("Ann", 1, false, 5, 15)));
    if (read_only_disk.mounted())
        ASSERT_TRUE(read_only_disk.make_read_only());
    else if (::geteuid() != 0)
        std::filesystem::permissions(kept.file(), std::filesystem::perms::owner_read);
    else
        GTEST_SKIP() << "root writes to any file, and no file system of our own can be made here";
    ::testing::internal::CaptureStderr();
    const auto outcome = kept.ensure_exists();
    const std::string reason = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(reason.find("created"), std::string::npos) << reason;
    EXPECT_NE(reason.find("cannot be written"), std::string::npos) << reason;
    EXPECT_EQ(kept.read_all().records.size(), 1u) << "it is still read";
}

} // namespace
} // namespace quorvel
