#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/sounds.h"
#include "synth.h"

namespace quorvel::synth {

inline constexpr std::string_view beep_file_name = "beep.wav";

// One of the game's sounds, finished: at the common loudness, faded at both ends, ready to write.
samples render(sound s);
// The short alert tone the game plays as its beep.
samples render_beep();

struct sound_file {
    std::string name;
    samples audio;
};

// Every file the game embeds: the nineteen sounds under their own file names, then the beep.
std::vector<sound_file> game_sound_files();

} // namespace quorvel::synth
