#include "ui/qt_sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quorvel {
namespace {

QString qt_text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

TEST(qt_sound_player, plays_a_file_in_the_working_directory_over_the_built_in_sound) {
    const testing::temp_dir dir;
    testing::write_bytes(dir / "tada.wav", "a player's own fanfare");
    std::filesystem::create_directory(dir / "pop.wav"); // a folder of that name is no sound
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.path().string())));

    const QString tada = qt_sound_player::source_of(sound::tada);
    const QString pop = qt_sound_player::source_of(sound::pop);
    const QString cheer = qt_sound_player::source_of(sound::cheer);
    QDir::setCurrent(before);

    EXPECT_EQ(tada, QString::fromStdString((dir / "tada.wav").string()));
    EXPECT_EQ(pop, ":/sounds/pop.wav");
    EXPECT_EQ(cheer, ":/sounds/cheer.wav");
}

// A sound effect file is never more than a few megabytes; a larger one is refused before anything reads it.
TEST(qt_sound_player, refuses_an_own_sound_larger_than_a_sound_effect_needs) {
    const testing::temp_dir dir;
    const auto sized = [&dir](const char* name, std::uintmax_t bytes) {
        testing::write_bytes(dir / name, "");
        std::filesystem::resize_file(dir / name, bytes); // sparse: no disk, and nothing to read
    };
    sized("tada.wav", qt_sound_player::largest_own_sound);
    sized("drumroll.wav", qt_sound_player::largest_own_sound + 1);
    sized("cheer.wav", std::uintmax_t{1} << 30);
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before_handler = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir.path().string())));

    const QString tada = qt_sound_player::source_of(sound::tada);
    const QString drumroll = qt_sound_player::source_of(sound::drumroll);
    const QString cheer = qt_sound_player::source_of(sound::cheer);
    QDir::setCurrent(before);
    qInstallMessageHandler(before_handler);

    EXPECT_EQ(tada, QString::fromStdString((dir / "tada.wav").string()));
    EXPECT_EQ(drumroll, ":/sounds/drumroll.wav");
    EXPECT_EQ(cheer, ":/sounds/cheer.wav");
    ASSERT_EQ(warnings.size(), 2) << "one line for each file refused";
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("drumroll.wav")) && !warnings[0].contains(u'\n'));
    EXPECT_TRUE(warnings[1].contains(QStringLiteral("cheer.wav")));
}

TEST(qt_sound_player, has_every_sound_and_the_beep_built_in) {
    std::vector<QString> names;
    for (sound s : all_sounds)
        names.push_back(qt_text(file_name_of(s)));
    names.push_back(QStringLiteral("beep.wav"));
    for (const QString& name : names) {
        QFile file(QStringLiteral(":/sounds/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_TRUE(file.read(12).startsWith("RIFF")) << name.toStdString();
    }
}

// Making an effect opens the audio output and starts loading its file: nothing of it may come before the
// title shows. The player makes an effect when its sound first plays, or when the warm-up reaches it, one on
// each turn of the event loop, the title's drumroll at once.
TEST(qt_sound_player, makes_each_effect_on_its_first_play_or_in_the_warm_up) {
    qt_sound_player player;
    EXPECT_EQ(player.effects_made(), 0);
    player.play(sound::tada);
    player.play(sound::tada);
    EXPECT_EQ(player.effects_made(), 1);
    player.beep();
    EXPECT_EQ(player.effects_made(), 2);

    player.warm_up();
    EXPECT_EQ(player.effects_made(), 3) << "the drumroll at once";
    for (int turn = 0; turn < 40 && player.effects_made() < 20; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(player.effects_made(), 20) << "every sound and the beep";
}

} // namespace
} // namespace quorvel
