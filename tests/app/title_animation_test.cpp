/*
 * Checks the steps behind the title screen: the fade colours for each tenth, which tick carries
 * each event, and start_up's reset of the shared state and collection of player names from a score
 * log file on disk.
 */
#include "app/title_animation.h"

#include <gtest/gtest.h>

#include "app/startup.h"
#include "records/score_log_file.h"
#include "support/temp_dir.h"

namespace quorvel {
namespace {

// The text colour is (r, r, b) and its shadow (0, 0, b), with r and b each rounded on its own. At
// 3 tenths, 76.5 gives 76 and 178.5 gives 178, so they sum to 254, not 255.
TEST(title_animation, fades_with_rounding_to_even) {
    struct row {
        int tenths, r, b;
    };
    // 25.5 rounds to 26, 76.5 to 76, 127.5 to 128, 178.5 to 178, 229.5 to 230.
    for (auto [tenths, r, b] : {row{0, 0, 255}, row{1, 26, 230}, row{3, 76, 178}, row{5, 128, 128},
                                row{7, 178, 76}, row{9, 230, 26}, row{10, 255, 0}}) {
        EXPECT_EQ(fade_at_tenths(tenths), (fade_colours{{r, r, b}, {0, 0, b}})) << tenths;
    }
}

TEST(title_animation, events_fall_on_their_ticks) {
    int drumrolls = 0, presenter_steps = 0, title_steps = 0;
    // Eighty ticks run past the hand-over at 73. The counts show one drumroll, eleven presenter
    // steps ending in full yellow at tick 11, and ten title steps from tick 42 to tick 51.
    for (int tick = 1; tick <= 80; ++tick) {
        auto step = title_step_at(tick);
        drumrolls += step.play_drumroll;
        presenter_steps += step.presenter.has_value();
        title_steps += step.title.has_value();
        EXPECT_EQ(step.show_bulbs, tick == 13);
        EXPECT_EQ(step.show_title, tick == 42);
        EXPECT_EQ(step.hand_over, tick == 73);
    }
    EXPECT_EQ(drumrolls, 1);
    EXPECT_EQ(presenter_steps, 11);
    EXPECT_EQ(title_steps, 10);
    EXPECT_EQ(title_step_at(1).presenter, fade_at_tenths(0)) << "the first tick is still the background blue";
    EXPECT_EQ(title_step_at(11).presenter->text, (rgb{255, 255, 0}));
    EXPECT_EQ(title_step_at(42).title, fade_at_tenths(1)) << "the title shows first at a tenth";
    EXPECT_EQ(title_step_at(51).title->text, (rgb{255, 255, 0}));
}

// The first start on an empty folder creates the log and resets game_level to -1 and sound_on to
// true. The second start lists names in first-seen order, keeping Ann and ann apart and the
// repeated Ann only once.
TEST(start_up, creates_the_log_and_collects_names_case_sensitively) {
    testing::temp_dir dir;
    score_log_file log(dir / "math.txt");
    shared_state state;
    state.game_level = 7;
    state.sound_on = false;
    ASSERT_TRUE(start_up(state, log).ok);
    EXPECT_TRUE(std::filesystem::exists(log.file()));
    EXPECT_EQ(state.player_count(), 0);
    EXPECT_EQ(state.game_level, -1);
    EXPECT_TRUE(state.sound_on);

    for (auto name : {"Ann", "Bob", "Ann", "ann"})
        ASSERT_TRUE(log.append({name, "01-01-2026", 1, false, 5, 15}).ok);
    ASSERT_TRUE(start_up(state, log).ok);
    EXPECT_EQ(state.player_names, (std::vector<std::string>{"Ann", "Bob", "ann"}));
}

// All seven hundred distinct names are kept in log order, with the last one written coming last.
TEST(start_up, keeps_every_distinct_name_beyond_five_hundred_and_one) {
    testing::temp_dir dir;
    std::string bytes;
    for (int i = 0; i < 700; ++i)
        bytes += format_record({"Player " + std::to_string(i), "01-01-2026", 1, false, 5, 15});
    testing::write_bytes(dir / "math.txt", bytes);
    shared_state state;
    start_up(state, score_log_file(dir / "math.txt"));
    EXPECT_EQ(state.player_count(), 700);
    EXPECT_EQ(state.player_names.back(), "Player 699");
}

} // namespace
} // namespace quorvel
