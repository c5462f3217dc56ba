#include "class_overview/child_progress.h"

#include <gtest/gtest.h>

#include "class_fixture.h"
#include "records/player_names.h"

namespace quorvel {
namespace {

using testing::class_today;

class progress_of_class : public ::testing::Test {
protected:
    void SetUp() override {
        testing::write_class_log(dir / "math.txt");
        // A game logged late, from another machine's log merged in: it goes first by its date.
        std::ofstream(dir / "math.txt", std::ios::app | std::ios::binary)
            << format_record({"bob", testing::dated(50), 5, false, 790, 15});
        ASSERT_TRUE(log.catch_up().ok);
    }
    child_progress of(std::string_view name) { return progress_of(log, look_alike_key(name), class_today); }

    testing::temp_dir dir;
    score_log_file log{dir / "math.txt"};
};

TEST_F(progress_of_class, follows_the_childs_games_in_date_order_with_the_reports_promotions) {
    const child_progress bob = of("Bob");
    EXPECT_EQ(bob.name, "Bob");
    ASSERT_EQ(bob.series.size(), 1u);
    const progress_series& s = bob.series[0];
    EXPECT_EQ(s.kind, game_kind::four_numbers);

    std::vector<int> scores, promoted_at;
    std::vector<std::string> promotions;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        scores.push_back(s.points[i].score);
        if (i > 0) {
            EXPECT_GE(days_between(s.points[i - 1].date, s.points[i].date), 0) << i;
        }
        if (s.points[i].promoted) {
            promoted_at.push_back(static_cast<int>(i));
            promotions.push_back(promotion_text_of(s.points[i]));
        }
    }
    std::vector<int> want(11, 790);
    for (int i = 0; i < 10; ++i)
        want.push_back(900 + 10 * i);
    EXPECT_EQ(scores, want);
    // The report promotes when the last-ten average climbs a step: after the first game at 900 (790 to 801)
    // and when it passes 900 (888 to 906).
    EXPECT_EQ(promoted_at, (std::vector<int>{11, 18}));
    EXPECT_EQ(promotions, (std::vector<std::string>{"Promoted from NOVICE to PLAYER",
                                                    "Promoted from PLAYER to VETERAN"}));
    EXPECT_EQ(rank_reached_text(s), "Highest rank reached: VETERAN (ten problems)");
}

TEST_F(progress_of_class, leaves_out_games_dated_after_today_and_other_children) {
    const child_progress ann = of("ann");
    ASSERT_EQ(ann.series.size(), 1u);
    EXPECT_EQ(ann.games(), 20);
    for (const progress_point& p : ann.series[0].points)
        EXPECT_FALSE(p.promoted);
    // Several games in one day stand apart on the chart.
    const child_progress cy = of("Cy");
    ASSERT_EQ(cy.games(), 5);
    EXPECT_EQ(cy.series[0].points[4].same_day, 4);
    EXPECT_EQ(of("Nobody").games(), 0);
}

} // namespace
} // namespace quorvel
