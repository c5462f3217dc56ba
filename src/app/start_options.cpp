/*
 * Turns the words left after Qt, and the log-folder variable, into start_options. Words are
 * scanned left to right; a later log-folder value replaces an earlier one or the environment's,
 * and words it does not know are passed over.
 */
#include "app/start_options.h"

#include <string_view>

#include "foundation/score_log.h"

namespace quorvel {

namespace {

constexpr std::string_view log_folder_option = "--log-folder";
constexpr std::string_view launch_problem_option = "--launch-problem";
constexpr std::string_view class_overview_option = "--class-overview";

// The value of `option` at `at`, given as the next word or after "="; advances past it.
std::optional<std::string> value_of(std::string_view option, std::span<const std::string> arguments,
                                    std::size_t& at) {
    const std::string_view word = arguments[at];
    if (word == option) {
        // The option as the last word has no value to take.
        if (at + 1 == arguments.size()) return std::nullopt;
        return arguments[++at];
    }
    // Reached only for a word that is_option matched, so '=' follows the option:
    // "--log-folder=/srv" gives "/srv", and "--log-folder=" gives an empty value.
    return std::string(word.substr(option.size() + 1));
}

bool is_option(std::string_view word, std::string_view option) {
    return word == option ||
           (word.starts_with(option) && word.size() > option.size() && word[option.size()] == '=');
}

} // namespace

start_options read_start_options(std::span<const std::string> arguments,
                                 const char* log_folder_from_environment) {
    start_options options;
    std::optional<std::filesystem::path> folder;
    if (log_folder_from_environment && *log_folder_from_environment) folder = log_folder_from_environment;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        if (is_option(arguments[at], log_folder_option)) {
            const auto value = value_of(log_folder_option, arguments, at);
            if (!value || value->empty()) {
                options.error = "--log-folder needs the folder of the score log";
                return options;
            }
            folder = *value;
        } else if (is_option(arguments[at], launch_problem_option)) {
            // A launch problem with no text still counts as one, with empty text.
            options.launch_problem = value_of(launch_problem_option, arguments, at).value_or("");
        } else if (arguments[at] == class_overview_option) {
            options.class_overview = true;
        }
    }
    // Folder "x" gives the log's file name inside "x"; with no folder the bare name is kept and so
    // is found in the working folder.
    options.log_file = folder ? *folder / score_log_file_name : std::filesystem::path(score_log_file_name);
    return options;
}

} // namespace quorvel
