#include "ui/qt_sound_player.h"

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

} // namespace
} // namespace quorvel
