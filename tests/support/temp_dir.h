/*
 * Gives each test a folder of its own made by mkdtemp and removed with everything in it when the
 * temp_dir goes out of scope, plus helpers that write and read a file's exact bytes with no text
 * translation. Copying is deleted, so only one object ever removes a given folder.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace quorvel::testing {

// A fresh folder per test, removed afterwards; in the system's temporary folder unless told another.
class temp_dir {
public:
    explicit temp_dir(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        // mkdtemp replaces the six X's with characters that make the name unique and creates the
        // folder, so two tests never share one.
        std::string pattern = (parent / "quorvel-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~temp_dir() {
        std::error_code ignored;
        // Giving the owner full rights on the folder before removal lets a test that took them
        // away still have its folder cleared; both calls report errors into `ignored` instead of
        // throwing from the destructor.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void write_bytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string read_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace quorvel::testing
