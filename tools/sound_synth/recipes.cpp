#include "recipes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvel::synth {

namespace {

// Every sound is brought to one loudness, with headroom so nothing clips once written as 16-bit.
constexpr double target_loudness = 0.2;
constexpr double peak_limit = 0.89;

constexpr double pi = std::numbers::pi;

// Each sound draws its noise from its own seed, so changing one recipe leaves the other files' bytes alone.
constexpr std::uint64_t seed_of(sound s) {
    return 0x5A17'0000ULL + static_cast<std::uint64_t>(s);
}

// --- small percussive pieces shared by several recipes ---

samples clap(random_source& random) {
    const double centre = 900.0 + 1300.0 * random.uniform();
    const double decay = 0.008 + 0.006 * random.uniform();
    auto s = white_noise(0.07, random);
    band_pass(s, constant(centre), 1.3);
    shape(s, attack_decay(0.0008, decay));
    fade_tail(s, 0.01);
    return s;
}

samples snare_stroke(random_source& random, double ring) {
    auto wires = white_noise(ring * 4.0, random);
    band_pass(wires, constant(3200.0), 0.7);
    shape(wires, attack_decay(0.001, ring));
    auto head = oscillator(ring * 4.0, glide(230.0, 180.0, 0.02), waveform::sine);
    shape(head, attack_decay(0.001, 0.018));
    mix(wires, head, 0.0, 0.35);
    fade_tail(wires, ring);
    return wires;
}

samples cymbal(random_source& random, double seconds, double decay) {
    auto s = white_noise(seconds, random);
    high_pass(s, constant(4500.0));
    shape(s, attack_decay(0.003, decay));
    fade_tail(s, seconds * 0.3);
    return s;
}

samples timpani(double hz, double seconds) {
    auto s = oscillator(seconds, glide(hz * 1.06, hz, 0.08), waveform::sine);
    auto overtone = oscillator(seconds, glide(hz * 1.5 * 1.06, hz * 1.5, 0.08), waveform::sine);
    mix(s, overtone, 0.0, 0.3);
    shape(s, attack_decay(0.004, seconds * 0.3));
    fade_tail(s, seconds * 0.3);
    return s;
}

// A square-wave lead, softened, the kind a small game console sings with.
samples chip(double hz, double seconds, double release, double vibrato) {
    auto s = oscillator(
        seconds,
        [=](double t) { return hz * (1.0 + vibrato * std::min(1.0, t / 0.15) * std::sin(2 * pi * 6.0 * t)); },
        waveform::square);
    low_pass(s, constant(3500.0));
    shape(s, attack_hold_release(0.004, seconds, release));
    return s;
}

// --- the sounds ---

// A bubble's blip: a sine that leaps upward and is gone.
samples pop() {
    auto s = oscillator(0.12, glide(380.0, 1150.0, 0.05), waveform::sine);
    shape(s, attack_decay(0.003, 0.03));
    auto overtone = oscillator(0.12, glide(760.0, 2300.0, 0.05), waveform::sine);
    shape(overtone, attack_decay(0.002, 0.012));
    mix(s, overtone, 0.0, 0.25);
    return s;
}

// A key striking: a tick of high noise, a brief metallic ring, a small knock of the body.
samples type(random_source& random) {
    auto strike = white_noise(0.08, random);
    high_pass(strike, constant(2000.0));
    shape(strike, attack_decay(0.0005, 0.004));
    auto ring = white_noise(0.08, random);
    band_pass(ring, constant(2600.0), 10.0);
    shape(ring, attack_decay(0.001, 0.012));
    auto body = oscillator(0.08, glide(320.0, 180.0, 0.02), waveform::sine);
    shape(body, attack_decay(0.001, 0.01));
    samples out;
    mix(out, strike, 0.0, 1.0);
    mix(out, ring, 0.0, 3.0);
    mix(out, body, 0.0, 0.5);
    return out;
}

// Something soft set down: a low falling thump with a muffled knock and a hint of a plop on top.
samples drop2(random_source& random) {
    auto s = oscillator(0.25, glide(280.0, 95.0, 0.09), waveform::sine);
    shape(s, attack_decay(0.004, 0.06));
    auto plip = oscillator(0.25, glide(700.0, 1300.0, 0.03), waveform::sine);
    shape(plip, attack_decay(0.002, 0.012));
    auto thud = white_noise(0.25, random);
    low_pass(thud, constant(400.0));
    shape(thud, attack_decay(0.002, 0.02));
    mix(s, plip, 0.0, 0.2);
    mix(s, thud, 0.0, 0.8);
    return s;
}

// A hiss to hush: high noise that swells in and fades.
samples shhh(random_source& random) {
    constexpr double length = 0.8;
    auto s = white_noise(length, random);
    high_pass(s, constant(1800.0));
    low_pass(s, constant(7500.0));
    shape(s, [](double t) {
        return std::min(1.0, t / 0.08) * std::clamp((length - t) / 0.3, 0.0, 1.0) *
               (1.0 + 0.15 * std::sin(2 * pi * 3 * t));
    });
    return s;
}

// Air rushing past: noise through a band that climbs as it nears and falls away behind, quick in, slow out.
samples whoosh(random_source& random) {
    constexpr double length = 0.6;
    const auto nearness = [](double t) {
        return std::sin(pi * std::pow(std::clamp(t / length, 0.0, 1.0), 0.7));
    };
    auto s = white_noise(length, random);
    band_pass(
        s, [&](double t) { return 300.0 * std::pow(10.0, nearness(t)); }, 2.0);
    shape(s, [&](double t) { return nearness(t) * nearness(t); });
    return s;
}

// A falling laser zap: a buzzing tone that dives from high to low, with one echo.
samples laserppt() {
    constexpr double length = 0.42;
    auto s = oscillator(
        length,
        [](double t) {
            return (150.0 + 2800.0 * std::exp(-t / 0.09)) * (1.0 + 0.03 * std::sin(2 * pi * 35 * t));
        },
        waveform::square);
    low_pass(s, constant(5000.0));
    shape(s, attack_decay(0.002, 0.15));
    fade_tail(s, 0.06);
    samples out = s;
    mix(out, s, 0.07, 0.35);
    return out;
}

// A low, sour buzz that sags a little: no.
samples m_error() {
    constexpr double length = 0.42;
    auto s = oscillator(length, glide(118.0, 98.0, length), waveform::saw);
    mix(s, oscillator(length, glide(124.0, 103.0, length), waveform::square), 0.0, 0.6);
    low_pass(s, constant(1400.0));
    shape(s, attack_hold_release(0.01, length, 0.06));
    return s;
}

// Ta-daa: a short chord on the dominant that lifts to a bright, held major chord, the top voice on the
// octave.
samples tada() {
    samples out;
    for (int n : {67, 71, 74, 79})
        mix(out, brass(note_hz(n), 0.14, 0.04), 0.0, 0.22);
    for (int n : {72, 76, 79, 84})
        mix(out, brass(note_hz(n), 1.05, 0.5), 0.16, 0.22);
    mix(out, bell(note_hz(96), 0.9), 0.16, 0.15);
    return out;
}

// A crowd roaring its approval: a broad noisy bed, many rising and falling voices, a few whistles and claps,
// all swelling up and dying away.
samples cheer(random_source& random) {
    constexpr double length = 1.9;
    samples out(frames_in(length), 0.0f);

    auto bed = white_noise(length, random);
    band_pass(bed, constant(1000.0), 0.6);
    low_pass(bed, constant(4000.0));
    mix(out, bed, 0.0, 1.0);

    for (int i = 0; i < 28; ++i) {
        const double start = random.uniform() * 0.7;
        const double duration = 0.6 + random.uniform() * 0.5;
        const double base = 200.0 + random.uniform() * 280.0;
        const double vowel = 650.0 + random.uniform() * 300.0;
        const double gain = 0.04 + random.uniform() * 0.06;
        auto voice = oscillator(
            duration,
            [=](double t) {
                return base * (1.0 + 0.35 * std::sin(pi * t / duration)) *
                       (1.0 + 0.01 * std::sin(2 * pi * 6 * t));
            },
            waveform::saw);
        band_pass(voice, constant(vowel), 3.0);
        shape(voice, attack_hold_release(0.08, duration, 0.3));
        mix(out, voice, start, gain * 4.0);
    }

    for (int i = 0; i < 3; ++i) {
        const double start = 0.2 + random.uniform() * 0.7;
        constexpr double whistle_length = 0.5;
        auto whistle = oscillator(
            whistle_length, [](double t) { return 1800.0 + 900.0 * std::sin(pi * t / whistle_length); },
            waveform::sine);
        shape(whistle, attack_hold_release(0.03, whistle_length, 0.2));
        mix(out, whistle, start, 0.08);
    }

    for (int i = 0; i < 25; ++i)
        mix(out, clap(random), 0.1 + random.uniform() * 1.6, 0.3 + random.uniform() * 0.4);

    out.resize(frames_in(length));
    shape(out, [](double t) { return std::min(1.0, t / 0.45) * std::clamp((length - t) / 0.8, 0.0, 1.0); });
    return out;
}

// A hall applauding: claps at random moments, quickly filling in, holding, then thinning out.
samples applause(random_source& random) {
    constexpr double length = 3.4;
    constexpr double most_claps_per_second = 60.0;
    const auto rate = [](double t) {
        return most_claps_per_second * std::min(1.0, t / 0.25) * std::clamp(1.0 - (t - 2.0) / 1.3, 0.03, 1.0);
    };
    samples out(frames_in(length), 0.0f);
    // Claps come as a Poisson stream at the full rate, each kept with the share the moment allows.
    for (double t = 0.0;;) {
        t += -std::log(1.0 - random.uniform()) / most_claps_per_second;
        if (t > length - 0.1) break;
        const bool kept = random.uniform() * most_claps_per_second < rate(t);
        const double gain = 0.3 + 0.7 * random.uniform();
        if (kept) mix(out, clap(random), t, gain);
    }
    auto room = white_noise(length, random);
    band_pass(room, constant(1500.0), 0.8);
    shape(room, [&](double t) { return rate(t) / most_claps_per_second; });
    mix(out, room, 0.0, 0.05);
    out.resize(frames_in(length));
    return out;
}

// A snare roll growing from a murmur to a roar, crowned by a hit of snare, bass drum and cymbal together.
samples drumroll(random_source& random) {
    constexpr double roll_end = 2.85;
    constexpr double stroke = 1.0 / 28.0;
    samples out;
    int hand = 0;
    for (double t = 0.0; t < roll_end; t += stroke * (0.93 + 0.14 * random.uniform()), ++hand) {
        const double level = (0.25 + 0.75 * std::pow(t / roll_end, 1.6)) * (hand % 2 ? 0.85 : 1.0);
        mix(out, snare_stroke(random, 0.03), t, 0.45 * level);
    }
    constexpr double crown = roll_end + 0.05;
    mix(out, snare_stroke(random, 0.08), crown, 0.7);
    auto bass = oscillator(0.5, glide(90.0, 50.0, 0.1), waveform::sine);
    shape(bass, attack_decay(0.002, 0.12));
    mix(out, bass, crown, 0.6);
    mix(out, cymbal(random, 0.6, 0.2), crown, 0.35);
    out.resize(frames_in(crown + 0.6));
    return out;
}

// A short, friendly jingle: three rising keyboard notes closing on a sweet third.
samples musica() {
    samples out;
    mix(out, soft_key(note_hz(76), 0.4), 0.0, 0.5);
    mix(out, soft_key(note_hz(79), 0.4), 0.075, 0.5);
    mix(out, soft_key(note_hz(84), 0.45), 0.15, 0.5);
    mix(out, soft_key(note_hz(88), 0.45), 0.15, 0.35);
    return out;
}

// A promotion's fanfare: a blow on the flat seventh, answered by the home chord that swells and holds, under
// drums.
samples ds9sting(random_source& random) {
    samples out;
    for (int n : {46, 58, 62, 65})
        mix(out, brass(note_hz(n), 0.3, 0.08), 0.0, 0.2);
    mix(out, timpani(note_hz(34), 0.35), 0.0, 0.9);

    samples held;
    for (int n : {48, 60, 64, 67, 72})
        mix(held, brass(note_hz(n), 1.5, 0.6), 0.0, 0.2);
    shape(held, [](double t) { return 0.6 + 0.4 * std::min(1.0, t / 0.8); });
    mix(out, held, 0.33, 1.0);
    mix(out, timpani(note_hz(36), 1.0), 0.33, 1.0);
    mix(out, cymbal(random, 1.2, 0.35), 0.33, 0.2);
    return out;
}

// --- six praises, each its own cheerful figure and timbre ---

// Two bells, a fourth apart: ding-ding!
samples right() {
    samples out;
    mix(out, bell(note_hz(88), 0.5), 0.0, 0.5);
    mix(out, bell(note_hz(93), 0.55), 0.12, 0.6);
    return out;
}

// Three quick notes and a leap, game-console style: da-da-da-daaa.
samples waytogo() {
    samples out;
    for (double at : {0.0, 0.11, 0.22})
        mix(out, chip(note_hz(79), 0.09, 0.02, 0.0), at, 0.3);
    mix(out, chip(note_hz(84), 0.6, 0.25, 0.012), 0.33, 0.3);
    return out;
}

// A marimba running up two octaves to a ringing top note.
samples excelnt() {
    samples out;
    double at = 0.0;
    for (int n : {72, 76, 79, 84, 88, 91}) {
        mix(out, marimba(note_hz(n), 0.45), at, 0.4);
        at += 0.055;
    }
    mix(out, marimba(note_hz(96), 0.7), at, 0.45);
    mix(out, marimba(note_hz(84), 0.7), at, 0.25);
    return out;
}

// A harp swept upward through a bright pentatonic scale, left ringing.
samples superb(random_source& random) {
    samples out;
    double at = 0.0;
    for (int n : {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96}) {
        mix(out, pluck(note_hz(n), 0.9, random), at, 0.3);
        at += 0.035;
    }
    return out;
}

// A jaunty whistled tune that climbs, dips and leaps: up, up, down, up!
samples greatjob() {
    struct step {
        double at;
        int note;
        double length;
    };
    samples out;
    for (const auto& [at, n, length] : {step{0.0, 79, 0.11}, step{0.12, 84, 0.11}, step{0.24, 88, 0.11},
                                        step{0.36, 86, 0.11}, step{0.48, 91, 0.45}}) {
        auto voice = oscillator(
            length,
            [=](double t) {
                return note_hz(n) * (1.0 + 0.006 * std::min(1.0, t / 0.1) * std::sin(2 * pi * 6.5 * t));
            },
            waveform::triangle);
        shape(voice, attack_hold_release(0.01, length, length > 0.2 ? 0.2 : 0.03));
        mix(out, voice, at, 0.45);
        mix(out, bell(note_hz(n + 12), 0.3), at, 0.08);
    }
    return out;
}

// A slide whistle gliding up an octave, landing on a chord of bells.
samples cor_glis(random_source& random) {
    constexpr double slide = 0.5;
    const auto pitch = [](double t) {
        const double x = std::clamp(t / 0.42, 0.0, 1.0);
        return note_hz(72) * std::pow(2.0, x * x * (3.0 - 2.0 * x)) *
               (1.0 + 0.01 * std::sin(2 * pi * 7.0 * t));
    };
    auto whistle = oscillator(slide, pitch, waveform::sine);
    auto breath = white_noise(slide, random);
    band_pass(breath, pitch, 8.0);
    mix(whistle, breath, 0.0, 0.6);
    shape(whistle, attack_hold_release(0.03, slide, 0.08));
    samples out;
    mix(out, whistle, 0.0, 0.6);
    for (int n : {84, 88, 91})
        mix(out, bell(note_hz(n), 0.6), 0.48, 0.3);
    return out;
}

samples raw(sound s) {
    seeded_random random(seed_of(s));
    switch (s) {
    case sound::pop:
        return pop();
    case sound::tada:
        return tada();
    case sound::shhh:
        return shhh(random);
    case sound::right:
        return right();
    case sound::drop2:
        return drop2(random);
    case sound::type:
        return type(random);
    case sound::cheer:
        return cheer(random);
    case sound::waytogo:
        return waytogo();
    case sound::excelnt:
        return excelnt();
    case sound::Musica:
        return musica();
    case sound::m_error:
        return m_error();
    case sound::superb:
        return superb(random);
    case sound::whoosh:
        return whoosh(random);
    case sound::greatjob:
        return greatjob();
    case sound::laserppt:
        return laserppt();
    case sound::applause:
        return applause(random);
    case sound::cor_glis:
        return cor_glis(random);
    case sound::ds9sting:
        return ds9sting(random);
    case sound::drumroll:
        return drumroll(random);
    }
    return {};
}

} // namespace

samples render(sound s) {
    auto out = raw(s);
    finish(out, target_loudness, peak_limit);
    return out;
}

samples render_beep() {
    // A plain alert: a mellow square at A5, steady, with quick edges.
    constexpr double length = 0.2;
    auto out = oscillator(length, constant(880.0), waveform::square);
    low_pass(out, constant(3000.0));
    shape(out, attack_hold_release(0.005, length, 0.02));
    finish(out, target_loudness, peak_limit);
    return out;
}

std::vector<sound_file> game_sound_files() {
    std::vector<sound_file> files;
    for (sound s : all_sounds)
        files.push_back({std::string(file_name_of(s)), render(s)});
    files.push_back({std::string(beep_file_name), render_beep()});
    return files;
}

} // namespace quorvel::synth
