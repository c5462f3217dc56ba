/*
 * Checks the CSV writer: csv_field, which quotes a single field, and csv_text, which writes a
 * whole export_table. The whole-table test writes the file and reads it back with Python's csv
 * module, run as a child process. This confirms a standard CSV reader gets every cell back exactly
 * as written.
 */
#include "class_overview/table_export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "support/temp_dir.h"

namespace quorvel {
namespace {

// A field is quoted only when it holds a comma, a quote or a line break, and inner quotes are
// doubled. Empty and non-ASCII text stays bare.
TEST(csv, quotes_only_the_fields_that_need_it_and_doubles_their_quotes) {
    struct row {
        std::string_view text, want;
    };
    for (auto [text, want] : {row{"Ann", "Ann"}, row{"", ""}, row{"Lee, Ann", "\"Lee, Ann\""},
                              row{"Ann \"Nan\" Lee", "\"Ann \"\"Nan\"\" Lee\""},
                              row{"two\r\nlines", "\"two\r\nlines\""}, row{"Zoë 李明", "Zoë 李明"}})
        EXPECT_EQ(csv_field(text), want) << text;
}

// What Python's csv module reads from the file: fields joined by a unit separator, rows by a record
// separator.
std::string read_by_python(const std::filesystem::path& file) {
    // popen runs this string through the shell, with the path wrapped in single quotes. The Python
    // script reads the file as UTF-8 with newline='' so CRLF inside quoted fields survives.
    const std::string command = "/usr/bin/python3 -c \"import csv,sys\n"
                                "rows = csv.reader(open(sys.argv[1], newline='', encoding='utf-8'))\n"
                                "sys.stdout.write('\\x1e'.join('\\x1f'.join(r) for r in rows))\" '" +
                                file.string() + "'";
    // pclose is the deleter. If popen fails, `out` is null, the loop never runs and the empty
    // result fails the comparison.
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    std::string text;
    char buffer[4096];
    for (std::size_t n; out && (n = std::fread(buffer, 1, sizeof buffer, out.get())) > 0;)
        text.append(buffer, n);
    return text;
}

// Covers a comma, quotes, accented, Chinese and Cyrillic text, surrounding spaces and an empty
// last field. All of them must round-trip exactly.
TEST(csv, a_spreadsheet_reader_gets_back_every_name_as_written) {
    const export_table table{.title = "Class",
                             .columns = {"Name", "Games"},
                             .rows = {{"Lee, Ann", "3"},
                                      {"Ann \"Nan\" Lee", "4"},
                                      {"Zoë Łukasz", "5"},
                                      {"李明", "6"},
                                      {"Ольга", "7"},
                                      {" spaced ", ""}}};
    testing::temp_dir dir;
    testing::write_bytes(dir / "class.csv", csv_text(table));

    // Builds the expected text with the same separators the Python script uses: \x1f between
    // fields and \x1e between rows.
    std::string want = "Name\x1fGames";
    for (const auto& r : table.rows)
        want += "\x1e" + r[0] + "\x1f" + r[1];
    EXPECT_EQ(read_by_python(dir / "class.csv"), want);
}

} // namespace
} // namespace quorvel
