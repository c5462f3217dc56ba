#pragma once

#include <QUrl>
#include <cstddef>

namespace quorvel {

// The effects that play the game's sounds. They live in a module of their own (sound_effects_module.cpp),
// loaded once the title has painted or when a sound first plays: the sound library and the audio system's
// libraries beneath it cost more to load than the rest of the program's start.
class sound_bank {
public:
    virtual ~sound_bank() = default;
    // Makes effect `index` from a file or qrc: URL; the effect starts loading it at once.
    virtual void make(std::size_t index, const QUrl& source) = 0;
    virtual bool made(std::size_t index) const = 0;
    // Plays effect `index` (made) from its start; an effect asked to play while it loads plays once loaded.
    virtual void play(std::size_t index) = 0;
    virtual void stop(std::size_t index) = 0;
};

// The module's one entry point: a bank of `count` effects, none made yet, owned by the caller.
using make_sound_bank = sound_bank* (*)(std::size_t count);
inline constexpr char make_sound_bank_name[] = "quorvel_make_sound_bank";

} // namespace quorvel
