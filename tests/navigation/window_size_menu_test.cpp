// Settings › Window Size: the size a child chooses is kept in their settings file (a folder of the test's own
// here) and scales the game from its next start.
#include <QMenu>
#include <QSettings>

#include "navigation/game_menu_bar.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"
#include "ui/window_size.h"

namespace quorvel {
namespace {

using namespace testing;

// Points user-scope ini settings at the test's temporary folder, so a kept size is read and
// written there. It clears QT_SCALE_FACTOR before and after each test so no scale carries over.
class window_size_setting : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(folder.path()));
        qunsetenv("QT_SCALE_FACTOR");
    }
    void TearDown() override {
        qunsetenv("QT_SCALE_FACTOR");
        // Restores the user-scope settings path to the one taken from XDG_CONFIG_HOME.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           qEnvironmentVariable("XDG_CONFIG_HOME"));
    }
    // Reads the kept size straight from the ini file under the folder rather than through the
    // game's own calls.
    QVariant in_file() const {
        return QSettings(QString::fromStdString(folder / "quorvel/quorvel.ini"), QSettings::IniFormat)
            .value(QStringLiteral("window_size"));
    }
    // What the next start hands Qt.
    static QByteArray next_start_scale() {
        // Cleared first because a scale already set for Qt is left as it is, as the last test
        // shows.
        qunsetenv("QT_SCALE_FACTOR");
        scale_to_kept_window_size();
        return qgetenv("QT_SCALE_FACTOR");
    }

    // The folder is built before SetUp runs, which needs its path.
    temp_dir folder;
    fake_services f;
};

TEST_F(window_size_setting, a_size_chosen_from_the_menu_is_kept_for_the_next_start_which_it_scales) {
    game_window screen(f.bundle, screen_id::threeDM, QSize(632, 425));
    auto* bar = new game_menu_bar(screen, menu_host::threeDM, f.bundle);
    // With nothing kept, no scale is handed to Qt.
    EXPECT_EQ(next_start_scale(), "") << "nothing kept: the game's own size";
    struct row {
        const char* item;
        int percent;
        const char* scale;
    };
    // Each menu item keeps its percentage; 200 gives scale 2, 150 gives 1.5, and 100 sets no scale
    // at all.
    for (auto [item, percent, scale] :
         {row{"window_size_menu_2", 200, "2"}, row{"window_size_menu_1", 150, "1.5"},
          row{"window_size_menu_0", 100, ""}}) {
        // Cleared so each trigger is checked for exactly one message of its own.
        f.ask.shown.clear();
        bar->item(item)->trigger();
        EXPECT_EQ(in_file(), percent) << item;
        EXPECT_EQ(next_start_scale(), scale) << item;
        // Only the item just chosen is checked.
        for (const char* other : {"window_size_menu_0", "window_size_menu_1", "window_size_menu_2"})
            EXPECT_EQ(bar->item(other)->isChecked(), std::string(other) == item)
                << other << " after " << item;
        ASSERT_EQ(f.ask.shown.size(), 1u) << item;
        EXPECT_EQ(f.ask.shown[0].title, "Window Size");
        EXPECT_EQ(f.ask.shown[0].text, "The windows take their new size when Quorvel starts again.");
    }
    EXPECT_EQ(bar->item("window_size_menu_1")->text(), "Large");
}

TEST_F(window_size_setting, the_menu_of_a_later_screen_marks_the_kept_size) {
    // The size is kept before the screen exists; the settings menu marks it when about to show.
    keep_window_size(window_size::large);
    game_window screen(f.bundle, screen_id::threeDS, QSize(632, 425));
    auto* bar = new game_menu_bar(screen, menu_host::threeDS, f.bundle);
    Q_EMIT bar->findChild<QMenu*>(QStringLiteral("settings_menu"))->aboutToShow();
    EXPECT_TRUE(bar->item("window_size_menu_1")->isChecked());
    EXPECT_FALSE(bar->item("window_size_menu_0")->isChecked());
}

TEST_F(window_size_setting, a_scale_set_for_qt_or_a_size_the_game_does_not_know_leaves_the_game_as_it_is) {
    keep_window_size(window_size::larger);
    qputenv("QT_SCALE_FACTOR", "1.25");
    scale_to_kept_window_size();
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.25") << "the player's own scale for Qt wins";
    // A number the game does not offer, a word or an empty value sets no scale.
    for (const char* kept : {"175", "large", ""}) {
        QSettings(QString::fromStdString(folder / "quorvel/quorvel.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("window_size"), QString::fromLatin1(kept));
        EXPECT_EQ(next_start_scale(), "") << kept;
    }
}

} // namespace
} // namespace quorvel
