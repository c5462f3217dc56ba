// The windows at the Larger size (200 %), in a program of its own: Qt takes the scale only before the
// program's QApplication is made, so this program starts as the game does after a child chose Larger in an
// earlier run. Every window keeps its size in the game's pixels and is drawn at twice as many; its pictures
// are drawn at that ratio, not blown up from pictures of the Normal size.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "puzzle_board/board_pictures.h"
#include "support/real_screens.h"
#include "ui/look.h"
#include "ui/pictures.h"
#include "ui/window_size.h"

namespace quorvel {
namespace {

using namespace testing;

// A picture blown up from half as many pixels is drawn in blocks of two by two alike; one drawn at full
// pixels has edges that cut through such blocks.
bool drawn_at_full_pixels(const QImage& image) {
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb first = image.pixel(x, y);
            if (image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
                image.pixel(x + 1, y + 1) != first)
                return true;
        }
    return false;
}

class larger_windows : public real_screens {};

TEST_F(larger_windows, are_twice_the_size_with_their_pictures_drawn_at_twice_the_pixels) {
    f.state.player_name = "Ann Lee";
    f.state.player_first_name = "Ann";
    EXPECT_TRUE(f.log.append({"Ann Lee", "01-01-2026", 1, false, 1100, 15}).ok);
    f.state.last_game_score = 1100;
    f.state.game_level = 1;
    int pictures = 0;
    for (screen_id id : {screen_id::welcome_form, screen_id::threeDM, screen_id::show_scores_form,
                         screen_id::instructions_form}) {
        close_every_window();
        screens.open(id);
        QWidget* window = screens.front();
        ASSERT_NE(window, nullptr) << name_of(id);
        EXPECT_EQ(window->devicePixelRatioF(), 2.0) << name_of(id);
        const QPixmap drawn = window->grab();
        EXPECT_EQ(drawn.size(), window->size() * 2) << name_of(id);
        EXPECT_EQ(drawn.deviceIndependentSize().toSize(), window->size()) << name_of(id) << " is whole";
        for (QWidget* picture : window->findChildren<QWidget*>()) {
            if (!picture->isVisible() ||
                !(dynamic_cast<happy_face_image*>(picture) || dynamic_cast<round_button_image*>(picture)))
                continue;
            ++pictures;
            EXPECT_TRUE(drawn_at_full_pixels(picture->grab().toImage()))
                << name_of(id) << ": " << picture->objectName().toStdString() << " is blown up";
        }
    }
    EXPECT_GE(pictures, 4) << "the screens showed fewer pictures than they have";
}

} // namespace
} // namespace quorvel

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", QUORVEL_TEST_RUNTIME_DIR);
    // The child's settings file, in a folder of the test's own, holds Larger from an earlier run.
    const quorvel::testing::temp_dir config;
    qputenv("XDG_CONFIG_HOME", QByteArray(config.path().c_str()));
    qunsetenv("QT_SCALE_FACTOR");
    quorvel::keep_window_size(quorvel::window_size::larger);
    quorvel::scale_to_kept_window_size(); // as the game's main does
    QApplication app(argc, argv);
    quorvel::look::use_keyboard_style();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
