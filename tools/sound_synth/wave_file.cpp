/*
 * Turns mono float samples into a complete 16-bit PCM WAV file in memory: a 44-byte header of
 * RIFF, fmt and data chunks, then one two-byte sample per frame.
 */
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quorvel::synth {

namespace {

// WAV is little-endian whatever the machine is, so every field is written byte by byte.
void put(std::string& out, std::uint32_t value, int bytes) {
    // Low byte first: 0x0102 in two bytes gives 0x02, 0x01.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string wave_file_bytes(const samples& audio, int rate) {
    constexpr std::uint32_t channels = 1;
    constexpr std::uint32_t bytes_per_sample = 2;
    const auto data_size = static_cast<std::uint32_t>(audio.size() * bytes_per_sample);
    std::string out;
    out.reserve(44 + data_size);
    out += "RIFF";
    // The RIFF size excludes its own 8-byte tag and size field: 36 more header bytes plus the
    // data.
    put(out, 36 + data_size, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, channels, 2);
    put(out, static_cast<std::uint32_t>(rate), 4);
    put(out, static_cast<std::uint32_t>(rate) * channels * bytes_per_sample, 4);
    put(out, channels * bytes_per_sample, 2);
    put(out, 8 * bytes_per_sample, 2);
    out += "data";
    put(out, data_size, 4);
    for (float v : audio) {
        // Clamping first keeps loud samples from wrapping around; 1.0 maps to 32767.
        const auto level = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        put(out, static_cast<std::uint16_t>(level), 2);
    }
    return out;
}

} // namespace quorvel::synth
