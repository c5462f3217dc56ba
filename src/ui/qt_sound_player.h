#pragma once

#include <QSoundEffect>
#include <QString>
#include <array>
#include <memory>

#include "foundation/services.h"

namespace quorvel {

// One preloaded effect per sound. A file of the sound's name in the working directory is played instead of
// the built-in one, so a player can drop in their own sounds.
class qt_sound_player : public sound_player {
public:
    qt_sound_player();
    void play(sound s) override;
    void beep() override;

    // Where a sound is read from: the working directory's file, else the built-in resource.
    static QString source_of(sound s);

private:
    void start(QSoundEffect& effect);

    std::array<std::unique_ptr<QSoundEffect>, all_sounds.size()> effects_;
    std::unique_ptr<QSoundEffect> beep_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace quorvel
