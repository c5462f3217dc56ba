#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace quorvel::synth {

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

// Smooths the jump of a saw or square over one sample on each side, which removes most of its aliasing.
double poly_blep(double phase, double step) {
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// A triangle's harmonics fall fast (1/k^2), so a handful of odd sines up to the Nyquist limit is exact
// enough.
double triangle(double phase, double step) {
    double sum = 0.0;
    double sign = 1.0;
    for (int k = 1; k * step < 0.45; k += 2) {
        // Harmonics near the limit fade out gradually, so a gliding pitch does not tick as one drops out.
        const double taper = std::min(1.0, (0.45 - k * step) / 0.1);
        sum += sign * taper * std::sin(two_pi * k * phase) / (k * k);
        sign = -sign;
    }
    return sum * 8.0 / (std::numbers::pi * std::numbers::pi);
}

struct biquad_coefficients {
    double b0, b1, b2, a1, a2;
};

enum class filter_kind { low_pass, high_pass, band_pass };

biquad_coefficients coefficients_for(filter_kind kind, double hz, double q) {
    const double w0 = two_pi * std::clamp(hz, 10.0, 0.45 * sample_rate) / sample_rate;
    const double c = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    switch (kind) {
    case filter_kind::low_pass:
        return {(1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    case filter_kind::high_pass:
        return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
    case filter_kind::band_pass:
        break;
    }
    return {alpha / a0, 0.0, -alpha / a0, -2 * c / a0, (1 - alpha) / a0};
}

void run_filter(samples& s, filter_kind kind, const curve& hz, double q) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto k = coefficients_for(kind, hz(seconds_of(i)), q);
        const double x = s[i];
        const double y = k.b0 * x + k.b1 * x1 + k.b2 * x2 - k.a1 * y1 - k.a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        s[i] = static_cast<float>(y);
    }
}

struct partial {
    double ratio, level, decay_share;
};

// Sums sine partials of `hz`, each dying away with its own share of the note's decay time.
samples partials(double hz, double seconds, std::span<const partial> list, double decay) {
    samples out(frames_in(seconds), 0.0f);
    for (const auto& p : list) {
        const double f = hz * p.ratio;
        if (f >= 0.45 * sample_rate) continue;
        const double tau = decay * p.decay_share;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = seconds_of(i);
            out[i] += static_cast<float>(p.level * std::exp(-t / tau) * std::sin(two_pi * f * t));
        }
    }
    shape(out, attack_decay(0.003, 1e9));
    fade_tail(out, std::min(0.05, seconds * 0.3));
    return out;
}

} // namespace

seeded_random::seeded_random(std::uint64_t seed) : seed_(seed), state_(seed) {}

double seeded_random::uniform() {
    // splitmix64: tiny, fast and the same on every platform, unlike the standard distributions.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

void seeded_random::reseed_from_clock() {
    state_ = seed_;
}

std::size_t frames_in(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sample_rate));
}

double seconds_of(std::size_t frame) {
    return static_cast<double>(frame) / sample_rate;
}

double note_hz(double midi_note) {
    return 440.0 * std::pow(2.0, (midi_note - 69.0) / 12.0);
}

curve constant(double value) {
    return [value](double) { return value; };
}

curve glide(double from, double to, double seconds) {
    return [=](double t) { return from * std::pow(to / from, std::clamp(t / seconds, 0.0, 1.0)); };
}

samples oscillator(double seconds, const curve& hz, waveform shape) {
    samples out(frames_in(seconds));
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double step = std::clamp(hz(seconds_of(i)) / sample_rate, 0.0, 0.45);
        double v = 0.0;
        switch (shape) {
        case waveform::sine:
            v = std::sin(two_pi * phase);
            break;
        case waveform::triangle:
            v = triangle(phase, step);
            break;
        case waveform::square:
            v = (phase < 0.5 ? 1.0 : -1.0) + poly_blep(phase, step) -
                poly_blep(std::fmod(phase + 0.5, 1.0), step);
            break;
        case waveform::saw:
            v = 2.0 * phase - 1.0 - poly_blep(phase, step);
            break;
        }
        out[i] = static_cast<float>(v);
        phase += step;
        if (phase >= 1.0) phase -= 1.0;
    }
    return out;
}

samples white_noise(double seconds, random_source& random) {
    samples out(frames_in(seconds));
    for (auto& v : out)
        v = static_cast<float>(2.0 * random.uniform() - 1.0);
    return out;
}

void shape(samples& s, const curve& gain) {
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(s[i] * gain(seconds_of(i)));
}

void fade_tail(samples& s, double seconds) {
    const std::size_t frames = std::min(s.size(), frames_in(seconds));
    for (std::size_t i = 0; i < frames; ++i) {
        s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * static_cast<double>(i) / frames);
    }
}

curve attack_decay(double attack, double decay) {
    return [=](double t) { return t < attack ? t / attack : std::exp(-(t - attack) / decay); };
}

curve attack_hold_release(double attack, double length, double release) {
    return [=](double t) {
        if (t < attack) return t / attack;
        if (t > length - release) return std::max(0.0, (length - t) / release);
        return 1.0;
    };
}

void low_pass(samples& s, const curve& cutoff_hz, double q) {
    run_filter(s, filter_kind::low_pass, cutoff_hz, q);
}

void high_pass(samples& s, const curve& cutoff_hz, double q) {
    run_filter(s, filter_kind::high_pass, cutoff_hz, q);
}

void band_pass(samples& s, const curve& centre_hz, double q) {
    run_filter(s, filter_kind::band_pass, centre_hz, q);
}

samples bell(double hz, double seconds) {
    static constexpr std::array<partial, 5> list{{
        {1.0, 1.0, 1.0},
        {2.0, 0.35, 0.6},
        {2.76, 0.3, 0.45},
        {5.4, 0.15, 0.25},
        {8.93, 0.08, 0.15},
    }};
    return partials(hz, seconds, list, seconds * 0.3);
}

samples marimba(double hz, double seconds) {
    static constexpr std::array<partial, 3> list{{
        {1.0, 1.0, 1.0},
        {3.93, 0.3, 0.15},
        {9.2, 0.08, 0.05},
    }};
    return partials(hz, seconds, list, seconds * 0.3);
}

samples soft_key(double hz, double seconds) {
    static constexpr std::array<partial, 4> list{{
        {1.0, 1.0, 1.0},
        {2.0, 0.35, 0.5},
        {3.0, 0.12, 0.3},
        {4.0, 0.05, 0.2},
    }};
    return partials(hz, seconds, list, seconds * 0.35);
}

samples pluck(double hz, double seconds, random_source& random) {
    // Karplus-Strong: a burst of noise circulating in a delay line one period long, softened on each pass.
    // The fractional part of the period is taken up by a first-order all-pass so high notes stay in tune.
    const double period =
        static_cast<double>(sample_rate) / hz - 0.5; // the averaging filter delays half a sample
    const auto length = static_cast<std::size_t>(std::floor(period - 0.1));
    const double fraction = period - static_cast<double>(length);
    const double allpass = (1.0 - fraction) / (1.0 + fraction);
    std::vector<double> line(length);
    for (auto& v : line)
        v = 2.0 * random.uniform() - 1.0;
    samples out(frames_in(seconds));
    std::size_t at = 0;
    double previous = 0.0, allpass_in = 0.0, allpass_out = 0.0;
    for (auto& sample : out) {
        const double current = line[at];
        const double averaged = 0.498 * (current + previous);
        previous = current;
        allpass_out = allpass * averaged + allpass_in - allpass * allpass_out;
        allpass_in = averaged;
        line[at] = allpass_out;
        sample = static_cast<float>(current);
        at = (at + 1) % length;
    }
    // The raw burst is harsh; a gentle low pass leaves the string's ring.
    low_pass(out, constant(std::min(hz * 8.0, 6000.0)));
    fade_tail(out, 0.05);
    return out;
}

samples brass(double hz, double seconds, double release) {
    auto out = oscillator(
        seconds,
        [hz](double t) { return hz * (1.0 + 0.004 * std::min(1.0, t / 0.2) * std::sin(two_pi * 5.5 * t)); },
        waveform::saw);
    // The lips open the tone: bright at the attack, settling darker.
    low_pass(out, [hz](double t) {
        return hz * (t < 0.05 ? 1.5 + 90.0 * t : 6.0 - std::min(2.0, 4.0 * (t - 0.05)));
    });
    shape(out, attack_hold_release(0.025, seconds, release));
    return out;
}

void mix(samples& into, const samples& part, double at_seconds, double gain) {
    const std::size_t start = frames_in(at_seconds);
    if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i)
        into[start + i] += static_cast<float>(gain * part[i]);
}

double loudness(const samples& s) {
    constexpr std::size_t frame = sample_rate / 100;
    std::vector<double> powers;
    for (std::size_t start = 0; start < s.size(); start += frame) {
        const std::size_t end = std::min(s.size(), start + frame);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i)
            sum += static_cast<double>(s[i]) * s[i];
        powers.push_back(sum / static_cast<double>(end - start));
    }
    if (powers.empty()) return 0.0;
    const double gate = *std::max_element(powers.begin(), powers.end()) * 0.01;
    double sum = 0.0;
    int counted = 0;
    for (double p : powers) {
        if (p >= gate) {
            sum += p;
            ++counted;
        }
    }
    return std::sqrt(sum / counted);
}

void limit_peaks(samples& s, double peak_limit) {
    // The gain each sample needs to stay under the limit, then smoothed: it may fall only over a short attack
    // ahead of a peak and rise only over a longer release after it, so the limiting rides the level instead
    // of bending the waveform. Both passes only lower the gain, so no sample passes the limit.
    const double attack_step = 1.0 / (0.002 * sample_rate);
    const double release_step = 1.0 / (0.08 * sample_rate);
    std::vector<double> gain(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        gain[i] = std::min(1.0, peak_limit / std::max(1e-9f, std::abs(s[i])));
    for (std::size_t i = s.size(); i-- > 1;)
        gain[i - 1] = std::min(gain[i - 1], gain[i] + attack_step);
    for (std::size_t i = 1; i < s.size(); ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + release_step);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(s[i] * gain[i]);
}

void finish(samples& s, double target_loudness, double peak_limit) {
    const double length = seconds_of(s.size());
    shape(s, [length](double t) { return std::min({1.0, t / 0.002, (length - t) / 0.015}); });
    const double heard = loudness(s);
    if (heard <= 0.0) return;
    float peak = 0.0f;
    for (float v : s)
        peak = std::max(peak, std::abs(v));
    // Limiting takes a little loudness off sharp sounds (claps, drums), so the gain is found again a few
    // times. It never pushes peaks more than 10 dB into the limiter, which would flatten a sound's punch.
    const double most_gain = 3.16 * peak_limit / peak;
    double gain = std::min(target_loudness / heard, most_gain);
    samples limited;
    for (int round = 0; round < 4; ++round) {
        limited = s;
        for (auto& v : limited)
            v = static_cast<float>(v * gain);
        limit_peaks(limited, peak_limit);
        gain = std::min(gain * target_loudness / loudness(limited), most_gain);
    }
    s = std::move(limited);
}

} // namespace quorvel::synth
