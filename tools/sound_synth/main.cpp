// Writes the game's sounds as WAV files into the folder named on the command line; the build embeds them.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>

#include "recipes.h"
#include "wave_file.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace quorvel::synth;
    if (argc != 2) {
        std::cerr << "usage: sound_synth OUTDIR\n";
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        std::cerr << "sound_synth: cannot create " << folder << ": " << error.message() << '\n';
        return 1;
    }
    // The build may start this twice at once for the same folder, and rcc may read a file as it appears: each
    // file is written under a name of this process's own and renamed into place, so a reader only ever sees
    // whole files.
    const std::string own_suffix = ".part-" + std::to_string(::getpid());
    for (const auto& file : game_sound_files()) {
        const std::string bytes = wave_file_bytes(file.audio);
        const fs::path final_path = folder / file.name;
        const fs::path part_path = folder / (file.name + own_suffix);
        std::ofstream out(part_path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (out) fs::rename(part_path, final_path, error);
        if (!out || error) {
            fs::remove(part_path, error);
            std::cerr << "sound_synth: cannot write " << final_path << '\n';
            return 1;
        }
    }
    return 0;
}
