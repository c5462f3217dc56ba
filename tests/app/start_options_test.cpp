/*
 * Checks how read_start_options turns the program's arguments and an environment value into the
 * score log's path, an error text and the launcher's reason for not starting, with one table row
 * for each folder rule.
 */
#include "app/start_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace quorvel {
namespace {

TEST(start_options, the_command_line_names_the_log_folder_before_the_environment) {
    struct row {
        std::vector<std::string> arguments;
        const char* environment;
        std::filesystem::path log_file;
    };
    // The rows cover no value, an empty value, the environment alone, the option overriding it,
    // the = form keeping a space, a relative folder, the last of two options winning, and
    // unrelated or misspelled options being ignored without error.
    for (const auto& [arguments, environment, log_file] : {
             row{{}, nullptr, "math.txt"},
             row{{}, "", "math.txt"},
             row{{}, "/srv/class", "/srv/class/math.txt"},
             row{{"--log-folder", "/srv/class"}, "/home/ann", "/srv/class/math.txt"},
             row{{"--log-folder=/srv/class room"}, nullptr, "/srv/class room/math.txt"},
             row{{"--log-folder", "shared"}, nullptr, "shared/math.txt"},
             row{{"--log-folder", "/a", "--log-folder", "/b"}, nullptr, "/b/math.txt"},
             row{{"-style", "fusion", "--log-folders=/x"}, nullptr, "math.txt"},
         }) {
        const auto options = read_start_options(arguments, environment);
        EXPECT_EQ(options.log_file, log_file) << testing::PrintToString(arguments);
        EXPECT_EQ(options.error, "");
        EXPECT_FALSE(options.launch_problem);
    }
}

// A missing value, an empty value after = or an empty separate argument each give an error, and
// the environment's folder does not fill the gap.
TEST(start_options, a_log_folder_option_without_a_folder_is_an_error) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--log-folder"}, {"--log-folder="}, {"--log-folder", ""}})
        EXPECT_NE(read_start_options(arguments, "/srv/class").error, "") << testing::PrintToString(arguments);
}

TEST(start_options, carries_the_launchers_reason_for_not_starting) {
    const auto options =
        read_start_options(std::vector<std::string>{"--launch-problem", "No folder."}, nullptr);
    EXPECT_EQ(options.launch_problem, "No folder.");
}

} // namespace
} // namespace quorvel
