#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace quorvel {

// What the command line and the environment ask of the game.
struct start_options {
    // The score log: a school points every machine at one shared folder.
    std::filesystem::path log_file;
    // The menu launcher could not start the game and has the game show why, since a menu start shows no
    // terminal; the game shows it and ends.
    std::optional<std::string> launch_problem;
    // A teacher's start: the class overview alone, without the title or sign-in.
    bool class_overview = false;
    // A command line the game cannot follow, for standard error.
    std::string error;
};

// `--log-folder DIR` (or `--log-folder=DIR`) names the log's folder, else a non-empty `QUORVEL_LOG_FOLDER`,
// else the log is in the working folder; `--launch-problem TEXT` is the launcher's. Other words are Qt's or
// the desktop's and are left to them. `--class-overview` opens the class overview alone.
start_options read_start_options(std::span<const std::string> arguments,
                                 const char* log_folder_from_environment);

} // namespace quorvel
