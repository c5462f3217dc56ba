#include "foundation/calendar_date.h"
#include "foundation/translation.h"
#include "records/score_log_file.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>

#include "support/temp_dir.h"

// glibc 2.36's newlocale() never frees the search path it builds from LOCPATH, which only this test sets (the
// game never does), so LeakSanitizer would report glibc's 64 bytes; the fast unwinder sees no frame of ours
// or of newlocale above that allocation, only the path builder itself.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep\n";
}
#endif

namespace quorvel {
namespace {

using testing::read_bytes;
using testing::temp_dir;

// The desktop's German locale for the whole process, as Qt sets it at start (setlocale(LC_ALL, "")), and the
// C++ streams' global locale with it; the build makes the locale itself (tests/records/CMakeLists.txt), so
// the test needs nothing installed system-wide.
class german_desktop {
public:
    german_desktop() {
        setenv("LOCPATH", QUORVEL_TEST_LOCALES, 1);
        in_german_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        if (in_german_) std::locale::global(std::locale("de_DE.UTF-8"));
    }
    ~german_desktop() {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
    bool in_german() const { return in_german_; }

private:
    bool in_german_ = false;
};

std::vector<score_record> sample_games() {
    return {{"Jürgen Müller", format_date({2026, 12, 31}), 7, true, 1234, 1000},
            {"Ann", format_date({2027, 1, 2}), -3, false, 42, 15},
            {"Zoë", format_date({2026, 7, 4}), 0, false, 32000, 30}};
}

void write_games(const std::filesystem::path& file) {
    const score_log_file log(file);
    for (const auto& game : sample_games())
        ASSERT_TRUE(log.append(game).ok);
}

TEST(score_log_in_any_language, a_log_written_under_german_reads_back_under_english_byte_for_byte) {
    temp_dir folder;
    write_games(folder / "english.txt");
    {
        const german_desktop german;
        ASSERT_TRUE(german.in_german()) << "the build made no German locale in " << QUORVEL_TEST_LOCALES;
        // The locale is really German where it could reach the log: a decimal comma, and thousands grouped
        // with a full stop in C++ streams.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        ASSERT_EQ(std::use_facet<std::numpunct<char>>(std::locale()).thousands_sep(), '.');
        write_games(folder / "german.txt");
    }
    EXPECT_EQ(read_bytes(folder / "german.txt"), read_bytes(folder / "english.txt"));
    const auto read = score_log_file(folder / "german.txt").read_all();
    EXPECT_EQ(read.skipped_lines, 0) << read.outcome.error;
    EXPECT_EQ(read.records, sample_games());
}

} // namespace
} // namespace quorvel
