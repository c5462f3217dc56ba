#pragma once

#include <string>

#include "synth.h"

namespace quorvel::synth {

// The bytes of a 16-bit PCM mono WAV file: RIFF header, fmt chunk, data chunk. Samples outside [-1, 1] are
// held at full scale rather than wrapping round.
std::string wave_file_bytes(const samples& audio, int rate = sample_rate);

} // namespace quorvel::synth
