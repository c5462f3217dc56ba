#pragma once

#include <filesystem>
#include <sched.h>
#include <string>
#include <sys/mount.h>

namespace quorvel::testing {

// A tiny file system of our own on a folder, seen by this process alone (a mount namespace of its own), where
// the machine lets us make one: a full disk or a read-only one for real, without touching the machine's own.
class private_tmpfs {
public:
    private_tmpfs(const std::filesystem::path& folder, int kilobytes) : folder_(folder) {
        if (!made_private()) return;
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~private_tmpfs() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    private_tmpfs(const private_tmpfs&) = delete;
    private_tmpfs& operator=(const private_tmpfs&) = delete;

    bool mounted() const { return mounted_; }

    bool make_read_only() {
        return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    static bool made_private() {
        static const bool once =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return once;
    }

    std::filesystem::path folder_;
    bool mounted_ = false;
};

} // namespace quorvel::testing
