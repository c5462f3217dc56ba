#pragma once

#include <string>
#include <vector>

#include "class_overview/class_overview.h"
#include "records/score_log_file.h"
#include "support/temp_dir.h"

namespace quorvel::testing {

// A class of three, on 2026-12-13: Ann is stuck (twenty three-number level 2 games, all near 700, the last
// today), Bob climbs (ten four-number level 1 games at 790, then ten rising from 900, every other day until
// two days ago; one of them logged as "BOB", which sign-in takes for the same child) and Cy stopped (five
// addition warm-ups, falling, 60 days ago). Three lines are no game: a damaged line, a name with a hidden
// mark, a game dated tomorrow.
inline constexpr calendar_date class_today{2026, 12, 13};

inline std::string dated(int days_before_today) {
    return format_date(days_after(class_today, -days_before_today));
}

inline std::vector<score_record> class_games() {
    std::vector<score_record> games;
    for (int i = 0; i < 20; ++i)
        games.push_back({"Ann", dated(19 - i), 2, false, 700 + (i % 2) * 10, 15});
    for (int i = 0; i < 20; ++i)
        games.push_back(
            {i == 15 ? "BOB" : "Bob", dated(40 - 2 * i), 5, false, i < 10 ? 790 : 900 + 10 * (i - 10), 15});
    for (int i = 0; i < 5; ++i)
        games.push_back({"Cy", dated(60), -2, false, i < 3 ? 900 : 700, 15});
    return games;
}

inline void write_class_log(const std::filesystem::path& file) {
    std::string bytes;
    for (const score_record& r : class_games())
        bytes += format_record(r);
    bytes += "\"Dee\",\"12-01-2026\",3,#FALSE#,oops,15\r\n";
    bytes += "\"A\xE2\x80\x8Bnn\",\"12-01-2026\",2,#FALSE#,700,15\r\n";
    bytes += format_record({"Ann", "12-14-2026", 2, false, 1200, 15});
    write_bytes(file, bytes);
}

} // namespace quorvel::testing
