#include "ui/qt_sound_player.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

// The built-in sounds live in the screens library, whose resources register only when asked to.
static void register_built_in_sounds() {
    Q_INIT_RESOURCE(quorvel_sounds);
}

namespace quorvel {

namespace {
// Registered as the library loads, before any screen or test looks for :/sounds/.
[[maybe_unused]] const bool built_in_sounds_registered = (register_built_in_sounds(), true);
} // namespace

QString qt_sound_player::source_of(sound s) {
    const QString name =
        QString::fromUtf8(file_name_of(s).data(), static_cast<qsizetype>(file_name_of(s).size()));
    const QFileInfo own(QDir::current(), name);
    if (own.isFile()) return own.absoluteFilePath();
    return QStringLiteral(":/sounds/") + name;
}

namespace {

std::unique_ptr<QSoundEffect> effect_for(const QString& source) {
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(source.startsWith(':') ? QUrl(QStringLiteral("qrc") + source)
                                             : QUrl::fromLocalFile(source));
    return effect;
}

} // namespace

qt_sound_player::qt_sound_player() {
    for (sound s : all_sounds)
        effects_[static_cast<std::size_t>(s)] = effect_for(source_of(s));
    beep_ = effect_for(QStringLiteral(":/sounds/beep.wav"));
}

void qt_sound_player::start(QSoundEffect& effect) {
    // One sound at a time: the new one cuts the playing one off.
    if (playing_ && playing_ != &effect) playing_->stop();
    playing_ = &effect;
    effect.stop();
    effect.play();
}

void qt_sound_player::play(sound s) {
    start(*effects_[static_cast<std::size_t>(s)]);
}

void qt_sound_player::beep() {
    start(*beep_);
}

} // namespace quorvel
