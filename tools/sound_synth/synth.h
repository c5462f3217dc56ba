#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/services.h"

// Building blocks for the game's sounds: oscillators, noise, filters, envelopes and a few small instruments.
// Everything works on mono float samples nominally within [-1, 1] at one fixed rate.
namespace quorvel::synth {

inline constexpr int sample_rate = 22050;

using samples = std::vector<float>;

// A value that changes over time, given seconds from the start of the part it shapes.
using curve = std::function<double(double)>;

// The build must give the same bytes every time, so noise comes from a fixed seed and never from the clock.
class seeded_random : public random_source {
public:
    explicit seeded_random(std::uint64_t seed);
    double uniform() override;
    // A build tool has no clock to reseed from: this starts the sequence again from the seed.
    void reseed_from_clock() override;

private:
    std::uint64_t seed_;
    std::uint64_t state_;
};

std::size_t frames_in(double seconds);
double seconds_of(std::size_t frame);
// Equal temperament, 69 being A4 at 440 Hz.
double note_hz(double midi_note);

curve constant(double value);
// Exponential slide from one value to another over the given seconds, then held.
curve glide(double from, double to, double seconds);

enum class waveform { sine, triangle, square, saw };

// Band-limited, so high or sweeping pitches do not fold back into stray whistles.
samples oscillator(double seconds, const curve& hz, waveform shape);
samples white_noise(double seconds, random_source& random);

// Multiplies every sample by the curve.
void shape(samples& s, const curve& gain);
// Linear rise, then exponential fall with the given time constant.
curve attack_decay(double attack, double decay);
// Linear rise, flat, then linear fall ending at `length`.
curve attack_hold_release(double attack, double length, double release);

// Brings the last `seconds` down to silence, so a part cut to length ends without a click.
void fade_tail(samples& s, double seconds);

// Second-order filters whose frequency may move while they run (resonance q: 0.707 is flat).
void low_pass(samples& s, const curve& cutoff_hz, double q = 0.707);
void high_pass(samples& s, const curve& cutoff_hz, double q = 0.707);
void band_pass(samples& s, const curve& centre_hz, double q);

// A struck metal bar or bell: inharmonic partials, the high ones dying first.
samples bell(double hz, double seconds);
// A wooden bar: a strong fundamental with a quickly fading fourth partial.
samples marimba(double hz, double seconds);
// A soft keyboard tone: harmonic partials with a quick attack, like an electric piano.
samples soft_key(double hz, double seconds);
// A plucked string (Karplus-Strong).
samples pluck(double hz, double seconds, random_source& random);
// A brass-like note: a saw whose brightness opens with the attack, with a slow vibrato.
samples brass(double hz, double seconds, double release = 0.08);

// Adds `part` into `into` starting at the given time, growing `into` as needed.
void mix(samples& into, const samples& part, double at_seconds, double gain = 1.0);

// Loudness as heard: RMS over the 10 ms frames that are no more than 20 dB below the loudest frame, so silent
// tails and gaps do not make a sound seem quiet.
double loudness(const samples& s);
// Lowers the level smoothly around any peak above the limit, like a studio limiter.
void limit_peaks(samples& s, double peak_limit);
// Brings a finished sound to the common loudness limiting peaks so that no sample passes `peak_limit`; a
// short fade at each end keeps the first and last samples from clicking.
void finish(samples& s, double target_loudness, double peak_limit);

} // namespace quorvel::synth
