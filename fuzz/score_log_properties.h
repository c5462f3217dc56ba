#pragma once

// What must hold for any bytes found in a score log, checked by the fuzzer and, over the kept corpus, by the
// ordinary test suite.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "records/score_log_file.h"

namespace quorvel::fuzzing {

inline std::string describe(const std::vector<score_record>& records) {
    std::string text;
    for (const auto& r : records)
        text += format_record(r);
    return text;
}

// An empty answer when every property holds; otherwise what broke.
inline std::string check_score_log_properties(std::string_view bytes) {
    const log_contents whole = parse_log(bytes);

    // Pieces of any size read the same as the whole: the file is read a piece at a time.
    const std::size_t piece = bytes.empty() ? 1 : static_cast<unsigned char>(bytes.front()) % 23 + 1;
    log_parser in_pieces;
    for (std::size_t at = 0; at < bytes.size(); at += piece)
        in_pieces.feed(bytes.substr(at, piece));
    const log_contents pieced = in_pieces.finish();
    if (pieced.records != whole.records || pieced.skipped_lines != whole.skipped_lines)
        return "read in pieces of " + std::to_string(piece) + " gives other records:\n" +
               describe(pieced.records) + "whole:\n" + describe(whole.records);

    // Every record read is one the game could have written, and writing them again reads back the same.
    const std::string rewritten = describe(whole.records);
    const log_contents again = parse_log(rewritten);
    if (again.records != whole.records || again.skipped_lines != 0)
        return "written again, the records read back differently:\n" + describe(whole.records) + "then:\n" +
               describe(again.records);

    // An append keeps every record read before and adds exactly the new one.
    score_record added{"Ann", "02-29-2028", 7, false, 12345, 1000};
    if (!whole.records.empty()) {
        added = whole.records.back();
        added.hint_delay_seconds = 10; // a delay whose text starts a longer one: a torn tail must not meet it
    }
    std::string appended(bytes);
    appended += line_end_before_record(bytes);
    appended += format_record(added);
    auto want = whole.records;
    want.push_back(added);
    const log_contents after = parse_log(appended);
    if (after.records != want)
        return "an append lost or changed records:\n" + describe(want) + "read after it:\n" +
               describe(after.records);
    return {};
}

} // namespace quorvel::fuzzing
