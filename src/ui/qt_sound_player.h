#pragma once

#include <QLibrary>
#include <QObject>
#include <QString>
#include <array>
#include <memory>

#include "foundation/services.h"
#include "ui/sound_bank.h"

namespace quorvel {

// One effect per sound, made when the sound first plays or when `warm_up` reaches it, never before: making
// an effect opens the audio output and starts loading the file, which the title screen must not wait for.
// The effects come from the sound module, loaded by the first of these; without it the game plays on
// silently. An effect asked to play while it loads plays as soon as it is loaded. A file of the sound's name
// in the working directory is played instead of the built-in one, so a player can drop in their own sounds.
class qt_sound_player : public sound_player {
public:
    qt_sound_player() = default;
    ~qt_sound_player() override;
    void play(sound s) override;
    void beep() override;
    // Makes the effects not made yet, one on each turn of the event loop, the title's drumroll first.
    void warm_up() override;

    // Where a sound is read from: the working directory's file, else the built-in resource. A file larger
    // than any sound effect needs is refused with a line on standard error, before anything reads it: the
    // effect would load it whole, and a misnamed recording of an hour would take the game's memory with it.
    static QString source_of(sound s);
    // Four megabytes: some twenty seconds of CD-quality stereo, several times the longest built-in sound.
    static constexpr qint64 largest_own_sound = 4 * 1024 * 1024;

    // Where the sound module is looked for: beside the program's folder, in lib/games/quorvel.
    static QString module_path();

    // How many effects exist so far.
    int effects_made() const;

private:
    static constexpr std::size_t beep_index = all_sounds.size();
    static constexpr std::size_t effect_count = all_sounds.size() + 1; // the beep last

    sound_bank* bank();
    bool make(std::size_t index); // false without the module
    void warm_up_from(std::size_t next);
    void start(std::size_t index);

    QLibrary module_;
    bool module_tried_ = false;
    std::unique_ptr<sound_bank> bank_;
    std::size_t playing_ = effect_count; // none
    bool warming_up_ = false;
    QObject turns_; // the warm-up's steps end with the player
};

} // namespace quorvel
