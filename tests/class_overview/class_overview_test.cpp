/*
 * Checks make_class_overview, which turns a score log into one row per child, along with the
 * helpers that format cells, sort by a column, judge a trend and count days. Before each test the
 * class_log fixture writes the shared class log and catches a score_log_file up with it.
 * overview() then builds the rows for class_today with an optional filter. Cells are compared as
 * text through cell_text, so these tests pin the exact wording of every column.
 */
#include "class_overview/class_overview.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "class_fixture.h"

namespace quorvel {
namespace {

using testing::class_today;

// Each test gets its own temporary folder, with the log written and read afresh.
class class_log : public ::testing::Test {
protected:
    void SetUp() override {
        testing::write_class_log(dir / "math.txt");
        // The log must be read successfully before any overview is built. An ASSERT here stops the
        // test.
        ASSERT_TRUE(log.catch_up().ok);
    }
    // Every overview is built for the same day, class_today, so relative cells such as "today" and
    // "2 days ago" never depend on the real clock.
    class_overview overview(overview_filter filter = {}) {
        return make_class_overview(log, class_today, filter);
    }

    testing::temp_dir dir;
    score_log_file log{dir / "math.txt"};
};

// Returns one column as text, in the order the rows appear in o.children.
std::vector<std::string> column(const class_overview& o, overview_column c) {
    std::vector<std::string> cells;
    for (const child_row& row : o.children)
        cells.push_back(cell_text(row, c));
    return cells;
}

TEST_F(class_log, shows_one_row_a_child_with_the_numbers_of_the_latest_game) {
    // Children come back in name order: Ann, Bob, Cy.
    const class_overview o = overview();
    ASSERT_EQ(o.children.size(), 3u);
    using C = overview_column;
    const std::vector<std::vector<std::string>> want = {
        // Name, games, last played, days ago, game, level, rank, best, average, trend
        {"Ann", "20", "2026-12-13", "today", "3 Numbers Puzzle", "Level 2, ten problems", "NOVICE", "710",
         "705.0", "flat (=)"},
        {"Bob", "20", "2026-12-11", "2 days ago", "4 Numbers Puzzle", "Level 1, ten problems", "VETERAN",
         "990", "945.0", "up (+)"},
        {"Cy", "5", "2026-10-14", "60 days ago", "Addition Warm-up", "Ten problems", "LEARNER", "900",
         "820.0", "down (-)"},
    };
    // Walks every column index up to overview_column_count. A failure names the column title and
    // the child.
    for (std::size_t r = 0; r < want.size(); ++r)
        for (int c = 0; c < overview_column_count; ++c)
            EXPECT_EQ(cell_text(o.children[r], static_cast<C>(c)), want[r][static_cast<std::size_t>(c)])
                << column_title(static_cast<C>(c)) << " of " << want[r][0];
    // The three malformed lines of the log are counted, not fatal. The message uses the plural
    // form for 3.
    EXPECT_EQ(o.unread_lines, 3);
    EXPECT_EQ(unread_lines_text(o.unread_lines), "3 lines could not be read.");
}

// cell_less compares by meaning, not by text. Rank sorts NOVICE, LEARNER, VETERAN (Ann, Cy, Bob),
// whereas alphabetical order would give Cy, Ann, Bob. Last played ascending runs oldest first, the
// reverse of days ago.
TEST_F(class_log, sorts_each_column_by_its_meaning) {
    const class_overview o = overview();
    struct row {
        overview_column by;
        std::vector<std::string> names; // ascending
    };
    for (const auto& [by, names] :
         {row{overview_column::trend, {"Cy", "Ann", "Bob"}},
          row{overview_column::days_ago, {"Ann", "Bob", "Cy"}},
          row{overview_column::last_played, {"Cy", "Bob", "Ann"}},
          row{overview_column::games, {"Cy", "Ann", "Bob"}}, row{overview_column::rank, {"Ann", "Cy", "Bob"}},
          row{overview_column::average, {"Ann", "Cy", "Bob"}},
          row{overview_column::name, {"Ann", "Bob", "Cy"}}}) {
        // Each pass copies the rows, so every sort starts from name order. stable_sort then keeps
        // the 20-game tie between Ann and Bob in that order.
        auto rows = o.children;
        std::stable_sort(rows.begin(), rows.end(),
                         [by](const child_row& a, const child_row& b) { return cell_less(a, b, by); });
        std::vector<std::string> got;
        for (const auto& r : rows)
            got.push_back(r.name);
        EXPECT_EQ(got, names) << column_title(by);
    }
}

// The 7-day period counts only recent games (7, 3, 0) but keeps Cy's row and his real last-played
// distance. The trend is blank with no games and "too few games" with Bob's 3.
TEST_F(class_log, filters_by_period_name_and_game_and_keeps_a_child_who_has_not_played) {
    const class_overview week = overview({.days = 7});
    EXPECT_EQ(column(week, overview_column::games), (std::vector<std::string>{"7", "3", "0"}));
    // Who has not played this week is still there, with when they last did.
    EXPECT_EQ(column(week, overview_column::days_ago),
              (std::vector<std::string>{"today", "2 days ago", "60 days ago"}));
    EXPECT_EQ(column(week, overview_column::trend),
              (std::vector<std::string>{"flat (=)", "too few games", ""}));

    // Name matching ignores case, since "bo" finds Bob. Fullwidth "ＡＮ" finding Ann shows that
    // character width is folded too.
    EXPECT_EQ(column(overview({.name = "bo"}), overview_column::name), std::vector<std::string>{"Bob"});
    EXPECT_EQ(column(overview({.name = "ＡＮ"}), overview_column::name), std::vector<std::string>{"Ann"});
    // A game filter counts only that game's records. Children who never played it keep their rows
    // with 0.
    EXPECT_EQ(column(overview({.kind = game_kind::addition_warmup}), overview_column::games),
              (std::vector<std::string>{"0", "0", "5"}));
    // A 365-day window still keeps all three children.
    EXPECT_EQ(overview({.days = 365}).children.size(), 3u);
}

// trend_of compares the last games split into two equal windows. The band is the larger of five
// percent and twenty points. With 1000 as the earlier level, +49 stays flat, +50 is up and -50 is
// down. With 100, five percent would be 5, so the twenty-point floor applies: +19 is flat and +20
// is up.
TEST(trends, compare_equal_windows_with_a_flat_band_of_five_percent_or_twenty_points) {
    const auto games = [](int count, int score) {
        return std::vector<int>(static_cast<std::size_t>(count), score);
    };
    const auto then = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct row {
        std::vector<int> scores;
        trend want;
    };
    for (const auto& [scores, want] : {
             // Three games are too few, while four ({100,100,120,120}) are enough and split two
             // against two, giving +20, which is up.
             row{{}, trend::too_few_games},
             row{{500, 900, 900}, trend::too_few_games},
             row{then(games(10, 1000), games(10, 1049)), trend::flat},
             row{then(games(10, 1000), games(10, 1050)), trend::up},
             row{then(games(10, 1000), games(10, 950)), trend::down},
             row{then(games(10, 100), games(10, 119)), trend::flat}, // low scores: twenty points at least
             row{then(games(10, 100), games(10, 120)), trend::up},
             row{{100, 100, 120, 120}, trend::up},
             // Only the last twenty count: a bad start long ago does not make a child look as if climbing.
             row{then(games(30, 0), then(games(10, 800), games(10, 800))), trend::flat},
         })
        EXPECT_EQ(trend_of(scores), want) << scores.size() << " games";
}

// 2024 is a leap year, so 28 February to 1 March spans 2 days. 2026 is not, so the day before 1
// March 2026 is the 28th. date_of_record reads month-day-year text and rejects a day the month
// lacks.
TEST(dates, count_days_across_months_and_leap_years_and_refuse_impossible_ones) {
    EXPECT_EQ(days_between({2024, 2, 28}, {2024, 3, 1}), 2);
    EXPECT_EQ(days_between({2026, 12, 31}, {2027, 1, 1}), 1);
    EXPECT_EQ(days_after({2026, 3, 1}, -1).day, 28);
    EXPECT_FALSE(date_of_record("02-30-2026"));
    EXPECT_TRUE(date_of_record("02-29-2024"));
}

} // namespace
} // namespace quorvel
