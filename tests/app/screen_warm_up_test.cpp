#include "app/screen_warm_up.h"

#include <QApplication>
#include <QPaintEvent>
#include <filesystem>
#include <gtest/gtest.h>

#include "support/fakes.h"

namespace quorvel {
namespace {

// Once the title has painted, each puzzle screen is built once offscreen (here without the pauses between
// them) so a player's first opening finds its fonts loaded and its captions fitted. The throwaway screens
// must leave the game as it was: no sound, no message, no screen opened, no draw from the game's random
// numbers, no score log written.
TEST(screen_warm_up, builds_each_puzzle_screen_after_the_title_paints_and_leaves_the_game_alone) {
    testing::fake_services f;
    f.state.game_level = 7;
    QWidget title;
    screen_warm_up ahead(f.screens, f.log, 0);
    ahead.after_first_paint_of(title);

    QApplication::processEvents();
    EXPECT_EQ(ahead.built(), 0u) << "nothing before the title's first paint";

    QPaintEvent paint(QRect(0, 0, 10, 10));
    QApplication::sendEvent(&title, &paint);
    EXPECT_EQ(ahead.built(), 0u) << "not inside the paint";
    for (int turn = 0; turn < 20 && ahead.built() < 3; ++turn)
        QApplication::processEvents();
    EXPECT_EQ(ahead.built(), 3u) << "the three puzzle screens";
    QApplication::sendEvent(&title, &paint);
    QApplication::processEvents();
    EXPECT_EQ(ahead.built(), 3u) << "once only";

    EXPECT_TRUE(f.sound.events.empty());
    EXPECT_TRUE(f.ask.shown.empty());
    EXPECT_TRUE(f.screens.opened.empty());
    EXPECT_EQ(f.screens.quits, 0);
    EXPECT_EQ(f.random.reseeds, 0);
    EXPECT_EQ(f.state.game_level, 7);
    EXPECT_FALSE(std::filesystem::exists(f.folder / "math.txt"));
}

} // namespace
} // namespace quorvel
