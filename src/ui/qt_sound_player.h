#pragma once

#include <QObject>
#include <QSoundEffect>
#include <QString>
#include <array>
#include <memory>

#include "foundation/services.h"

namespace quorvel {

// One effect per sound, made when the sound first plays or when `warm_up` reaches it, never before: making
// an effect opens the audio output and starts loading the file, which the title screen must not wait for.
// An effect asked to play while it loads plays as soon as it is loaded. A file of the sound's name in the
// working directory is played instead of the built-in one, so a player can drop in their own sounds.
class qt_sound_player : public sound_player {
public:
    qt_sound_player() = default;
    void play(sound s) override;
    void beep() override;
    // Makes the effects not made yet, one on each turn of the event loop, the title's drumroll first.
    void warm_up() override;

    // Where a sound is read from: the working directory's file, else the built-in resource.
    static QString source_of(sound s);

    // How many effects exist so far.
    int effects_made() const;

private:
    static constexpr std::size_t beep_index = all_sounds.size();

    QSoundEffect& effect(std::size_t index);
    void warm_up_from(std::size_t next);
    void start(QSoundEffect& effect);

    std::array<std::unique_ptr<QSoundEffect>, all_sounds.size() + 1> effects_; // the beep last
    QSoundEffect* playing_ = nullptr;
    bool warming_up_ = false;
    QObject turns_; // the warm-up's steps end with the player
};

} // namespace quorvel
