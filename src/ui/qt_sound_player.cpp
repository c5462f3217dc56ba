#include "ui/qt_sound_player.h"

#include <QCoreApplication>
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
    if (own.isFile() && own.size() <= largest_own_sound) return own.absoluteFilePath();
    if (own.isFile())
        qWarning("%s is larger than %lld bytes; the game plays its own sound instead",
                 qPrintable(own.absoluteFilePath()), static_cast<long long>(largest_own_sound));
    return QStringLiteral(":/sounds/") + name;
}

QString qt_sound_player::module_path() {
    // The build tree keeps the same layout as an install (/usr/games beside /usr/lib/games): programs one
    // folder below, the module in lib/games/quorvel.
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QStringLiteral("../lib/games/quorvel/libquorvel_sound_effects.so"));
}

qt_sound_player::~qt_sound_player() {
    // The effects are the module's code: they go before it could be unloaded (QLibrary leaves it loaded).
    bank_.reset();
}

sound_bank* qt_sound_player::bank() {
    if (module_tried_) return bank_.get();
    module_tried_ = true;
    module_.setFileName(module_path());
    const auto make_bank = reinterpret_cast<make_sound_bank>(module_.resolve(make_sound_bank_name));
    if (!make_bank) {
        qWarning("No sounds: %s", qPrintable(module_.errorString()));
        return nullptr;
    }
    bank_.reset(make_bank(effect_count));
    return bank_.get();
}

bool qt_sound_player::make(std::size_t index) {
    sound_bank* effects = bank();
    if (!effects) return false;
    if (!effects->made(index)) {
        const QString source =
            index == beep_index ? QStringLiteral(":/sounds/beep.wav") : source_of(all_sounds[index]);
        effects->make(index, source.startsWith(':') ? QUrl(QStringLiteral("qrc") + source)
                                                    : QUrl::fromLocalFile(source));
    }
    return true;
}

int qt_sound_player::effects_made() const {
    if (!bank_) return 0;
    int made = 0;
    for (std::size_t index = 0; index < effect_count; ++index)
        made += bank_->made(index);
    return made;
}

void qt_sound_player::warm_up() {
    if (warming_up_) return;
    warming_up_ = true;
    // The title plays the drumroll on its first tick.
    if (make(static_cast<std::size_t>(sound::drumroll))) warm_up_from(0);
}

void qt_sound_player::warm_up_from(std::size_t next) {
    if (next >= effect_count) return;
    QTimer::singleShot(0, &turns_, [this, next] {
        make(next);
        warm_up_from(next + 1);
    });
}

void qt_sound_player::start(std::size_t index) {
    if (!make(index)) return;
    // One sound at a time: the new one cuts the playing one off.
    if (playing_ != effect_count && playing_ != index) bank_->stop(playing_);
    playing_ = index;
    bank_->play(index);
}

void qt_sound_player::play(sound s) {
    start(static_cast<std::size_t>(s));
}

void qt_sound_player::beep() {
    start(beep_index);
}

} // namespace quorvel
