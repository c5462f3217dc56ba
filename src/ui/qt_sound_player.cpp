#include "ui/qt_sound_player.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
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

QSoundEffect& qt_sound_player::effect(std::size_t index) {
    auto& made = effects_[index];
    if (!made)
        made = effect_for(index == beep_index ? QStringLiteral(":/sounds/beep.wav")
                                              : source_of(all_sounds[index]));
    return *made;
}

int qt_sound_player::effects_made() const {
    int made = 0;
    for (const auto& e : effects_)
        made += e != nullptr;
    return made;
}

void qt_sound_player::warm_up() {
    if (warming_up_) return;
    warming_up_ = true;
    effect(static_cast<std::size_t>(sound::drumroll)); // the title plays it on its first tick
    warm_up_from(0);
}

void qt_sound_player::warm_up_from(std::size_t next) {
    if (next > beep_index) return;
    QTimer::singleShot(0, &turns_, [this, next] {
        effect(next);
        warm_up_from(next + 1);
    });
}

void qt_sound_player::start(QSoundEffect& effect) {
    // One sound at a time: the new one cuts the playing one off.
    if (playing_ && playing_ != &effect) playing_->stop();
    playing_ = &effect;
    effect.stop();
    effect.play();
}

void qt_sound_player::play(sound s) {
    start(effect(static_cast<std::size_t>(s)));
}

void qt_sound_player::beep() {
    start(effect(beep_index));
}

} // namespace quorvel
