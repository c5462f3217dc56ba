/*
 * Runs the sound synthesis tool as a separate process into temporary folders, then checks its
 * output file by file. run_synth and quoted build the shell command, parse_wave checks each file's
 * RIFF layout and yields its format and samples, and heard_loudness turns those samples into one
 * loudness figure. The tests compare those figures across files and across runs. The last test
 * calls wave_file_bytes directly to pin how it turns float samples into 16-bit ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/sounds.h"
#include "support/temp_dir.h"
#include "wave_file.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::temp_dir;

// The tool's path is quoted so a build folder with spaces still runs, and stderr is discarded so a
// run expected to fail leaves no noise; the result is std::system's status, zero only on success.
int run_synth(const std::string& arguments) {
    const std::string command = std::string("\"") + QUORVEL_SOUND_SYNTH + "\" " + arguments + " 2>/dev/null";
    return std::system(command.c_str());
}

std::string quoted(const fs::path& p) {
    return "\"" + p.string() + "\"";
}

// The file names the tool must write: one for each entry of all_sounds, plus the beep.
std::vector<std::string> expected_files() {
    std::vector<std::string> names;
    for (sound s : all_sounds)
        names.emplace_back(file_name_of(s));
    names.emplace_back("beep.wav");
    return names;
}

// Reads `size` bytes starting at `at`, lowest byte first, working from the highest byte down; for
// the two bytes 0x10, 0x00 it gives 16.
std::uint32_t little_endian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// What a player's sound system reads from the file: the format fields, and the samples of the data chunk.
struct wave {
    std::uint32_t rate = 0;
    std::vector<int> samples;
};

// Checks the RIFF structure chunk by chunk and returns the samples; any fault is a test failure.
wave parse_wave(const std::string& bytes, const std::string& name) {
    wave w;
    EXPECT_GE(bytes.size(), 44u) << name;
    if (bytes.size() < 44) return w;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF") << name;
    // The RIFF size counts everything after its own 8 bytes of tag and size.
    EXPECT_EQ(little_endian(bytes, 4, 4), bytes.size() - 8) << name;
    EXPECT_EQ(bytes.substr(8, 4), "WAVE") << name;
    bool has_format = false, has_data = false;
    // Walks the chunks that follow the 12-byte RIFF/WAVE header; a tail shorter than a chunk
    // header ends the walk.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = little_endian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        EXPECT_LE(body + size, bytes.size()) << name << " chunk " << id << " runs past the end";
        // A chunk that claims more bytes than remain stops the parse before any read past the end.
        if (body + size > bytes.size()) return w;
        if (id == "fmt ") {
            has_format = true;
            EXPECT_EQ(size, 16u) << name;
            EXPECT_EQ(little_endian(bytes, body, 2), 1u) << name << " is not PCM";
            EXPECT_EQ(little_endian(bytes, body + 2, 2), 1u) << name << " is not mono";
            w.rate = little_endian(bytes, body + 4, 4);
            EXPECT_EQ(little_endian(bytes, body + 8, 4), w.rate * 2) << name << " byte rate";
            EXPECT_EQ(little_endian(bytes, body + 12, 2), 2u) << name << " block align";
            EXPECT_EQ(little_endian(bytes, body + 14, 2), 16u) << name << " bits per sample";
        } else if (id == "data") {
            has_data = true;
            EXPECT_TRUE(has_format) << name << ": data before fmt";
            EXPECT_EQ(size % 2, 0u) << name;
            for (std::size_t i = body; i + 1 < body + size; i += 2) {
                // The cast to int16 restores the sign, so the bytes 0xFF, 0xFF read as -1 and not
                // 65535.
                w.samples.push_back(static_cast<std::int16_t>(little_endian(bytes, i, 2)));
            }
        }
        // Odd-sized chunks are followed by a padding byte, which is skipped so the next chunk
        // header lines up.
        at = body + size + (size % 2);
    }
    EXPECT_TRUE(has_format && has_data) << name;
    return w;
}

// Loudness as a listener hears it: RMS over the 50 ms blocks within 20 dB of the loudest, so silences and
// tails do not count.
double heard_loudness(const wave& w) {
    // One block is 1/20 s of samples, 400 at 8000 Hz; max keeps the step from being zero for a
    // rate below 20.
    const std::size_t block = std::max<std::size_t>(1, w.rate / 20);
    std::vector<double> powers;
    for (std::size_t start = 0; start < w.samples.size(); start += block) {
        const std::size_t end = std::min(w.samples.size(), start + block);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i)
            sum += std::pow(w.samples[i] / 32768.0, 2);
        powers.push_back(sum / static_cast<double>(end - start));
    }
    if (powers.empty()) return 0.0;
    // A power of one hundredth of the loudest block is 20 dB below it, so quieter blocks are left
    // out of the average.
    const double gate = *std::max_element(powers.begin(), powers.end()) / 100.0;
    double sum = 0.0;
    int count = 0;
    for (double p : powers) {
        if (p >= gate) {
            sum += p;
            ++count;
        }
    }
    // count is at least one, as the loudest block always passes the gate.
    return std::sqrt(sum / count);
}

TEST(sound_synth, writes_every_game_sound_as_a_clean_wave_file) {
    const temp_dir dir;
    const fs::path out = dir / "build" / "sounds"; // missing folders are made
    ASSERT_EQ(run_synth(quoted(out)), 0);

    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(out))
        written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    auto wanted = expected_files();
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(written, wanted);

    std::map<std::string, double> loudness;
    std::map<std::string, std::string> seen_data; // sound data -> file, so no two files are one recipe
    for (const auto& name : expected_files()) {
        const std::string bytes = read_bytes(out / name);
        const wave w = parse_wave(bytes, name);
        ASSERT_GT(w.rate, 0u) << name;
        ASSERT_FALSE(w.samples.empty()) << name;

        const double seconds = static_cast<double>(w.samples.size()) / w.rate;
        // Only these two sounds may run up to 4 s; all the rest must stay under 2 s.
        const bool long_one = name == "drumroll.wav" || name == "5applaus.wav";
        EXPECT_GE(seconds, 0.05) << name;
        EXPECT_LT(seconds, long_one ? 4.0 : 2.0) << name;

        int peak = 0;
        for (int v : w.samples)
            peak = std::max(peak, std::abs(v));
        EXPECT_LT(peak, 31000) << name << " reaches full scale"; // about -0.5 dBFS
        EXPECT_LE(std::abs(w.samples.front()), 330) << name << " starts with a click";
        EXPECT_LE(std::abs(w.samples.back()), 330) << name << " ends with a click";

        loudness[name] = heard_loudness(w);
        EXPECT_GT(loudness[name], 0.1) << name << " is too quiet to hear";

        // The key is everything after the first 44 bytes (12 for RIFF, 8 + 16 for fmt, 8 for the
        // data header), so two files with the same samples collide even though their names differ.
        const auto [other, fresh] = seen_data.emplace(bytes.substr(44), name);
        EXPECT_TRUE(fresh) << name << " sounds the same as " << other->second;
    }

    // Every sound at much the same loudness: within 3 dB of one another.
    const auto [quietest, loudest] = std::minmax_element(
        loudness.begin(), loudness.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // 3 dB between loudest and quietest is an amplitude ratio of about 1.41.
    EXPECT_LE(20.0 * std::log10(loudest->second / quietest->second), 3.0)
        << loudest->first << " is much louder than " << quietest->first;
}

TEST(sound_synth, gives_the_same_bytes_on_every_run) {
    const temp_dir dir;
    ASSERT_EQ(run_synth(quoted(dir / "first")), 0);
    ASSERT_EQ(run_synth(quoted(dir / "second")), 0);
    for (const auto& name : expected_files()) {
        const std::string first = read_bytes(dir / "first" / name);
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_TRUE(first == read_bytes(dir / "second" / name)) << name << " differs between runs";
    }
}

TEST(sound_synth, fails_without_a_usable_folder) {
    const temp_dir dir;
    testing::write_bytes(dir / "a_file", "not a folder");
    // With no argument the tool has nowhere to write; under a regular file no folder can be made,
    // and the check after this one makes sure nothing was left behind.
    EXPECT_NE(run_synth(""), 0);
    EXPECT_NE(run_synth(quoted(dir / "a_file" / "sounds")), 0);
    EXPECT_FALSE(fs::exists(dir / "a_file" / "sounds"));
}

TEST(wave_file, holds_out_of_range_samples_at_full_scale) {
    // The expected samples show the scaling and the clamp: 0.5 becomes 16384, and values past ±1.0
    // hold at 32767 and -32767, never -32768.
    const std::string bytes = synth::wave_file_bytes({0.0f, 0.5f, 1.0f, -1.0f, 1.7f, -3.0f}, 8000);
    const wave w = parse_wave(bytes, "fixture");
    EXPECT_EQ(w.rate, 8000u);
    EXPECT_EQ(w.samples, (std::vector<int>{0, 16384, 32767, -32767, 32767, -32767}));
}

} // namespace
} // namespace quorvel
