#pragma once

#include <vector>

#include "foundation/sounds.h"

namespace quorvel {

class sound_player;

// A sound the rules ask for, played by the screen in order. Most play only while sound is on; a few always
// do.
struct sound_cue {
    bool is_beep = false;
    sound which = sound::pop;
    bool always = false;

    static sound_cue play(sound s) { return {false, s, false}; }
    static sound_cue play_always(sound s) { return {false, s, true}; }
    static sound_cue beep() { return {true, sound::pop, false}; }
    static sound_cue beep_always() { return {true, sound::pop, true}; }

    bool operator==(const sound_cue&) const = default;
};

using sound_cues = std::vector<sound_cue>;

void play_cues(const sound_cues& cues, sound_player& player, bool sound_on);

} // namespace quorvel
