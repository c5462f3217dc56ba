// Several games writing one score log at once, as real processes: a classroom's shared folder, or the menu
// entry started twice.
#include "records/score_log_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <linux/magic.h>
#include <map>
#include <set>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace quorvel {
namespace {

using testing::read_bytes;
using testing::temp_dir;
using testing::write_bytes;

// Delays whose text begins another's (5 and 50, 10 and 1000), so a tail seen part way through another game's
// write can look like a whole record; the lines differ in length so they straddle pages at every offset.
score_record numbered(int writer, int n) {
    static constexpr int delays[] = {50, 5, 1000, 10, 55};
    return {"Writer " + std::to_string(writer) + std::string(static_cast<std::size_t>(n % 7), '+'),
            "12-13-2026",
            writer + 1,
            n % 2 == 0,
            n,
            delays[n % 5]};
}

// Runs `writers` processes that each append `count` numbered records and write down which ones the log said
// were saved. `in_child` prepares each process first (a file size limit).
std::vector<std::set<int>> run_writers(const std::filesystem::path& log_file,
                                       const std::filesystem::path& notes, int writers, int count,
                                       const std::function<void()>& in_child = {}) {
    std::vector<pid_t> children;
    for (int w = 0; w < writers; ++w) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (in_child) in_child();
            const score_log_file log{log_file};
            std::ostringstream saved;
            for (int n = 0; n < count; ++n)
                if (log.append(numbered(w, n)).ok) saved << n << '\n';
            std::ofstream(notes / std::to_string(w)) << saved.str();
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer died: " << status;
    }
    std::vector<std::set<int>> saved(static_cast<std::size_t>(writers));
    for (int w = 0; w < writers; ++w) {
        std::ifstream in(notes / std::to_string(w));
        for (int n; in >> n;)
            saved[static_cast<std::size_t>(w)].insert(n);
    }
    return saved;
}

// Every record said to be saved is in the log once, nothing else is, and every line is a whole record ending
// in CR LF: no blank line, no NUL byte, no fragment.
void expect_exactly_the_saved_records(const std::filesystem::path& log_file,
                                      const std::vector<std::set<int>>& saved) {
    const std::string bytes = read_bytes(log_file);
    EXPECT_EQ(bytes.find('\0'), std::string::npos) << "NUL bytes in the log";
    EXPECT_EQ(bytes.find("\n\r\n"), std::string::npos) << "a blank line in the log";
    EXPECT_TRUE(bytes.empty() || bytes.ends_with("\r\n")) << "the log ends in a piece of a line";
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2)
        ++lines;
    EXPECT_EQ(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')), lines) << "a bare LF";
    EXPECT_EQ(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r')), lines) << "a bare CR";

    const auto contents = parse_log(bytes);
    EXPECT_EQ(contents.skipped_lines, 0) << "pieces of records in the log";
    EXPECT_EQ(contents.records.size(), lines);
    std::map<std::pair<int, int>, int> found; // (writer, number) -> times
    for (const auto& r : contents.records) {
        const int writer = r.game_level - 1;
        EXPECT_EQ(r, numbered(writer, r.score)) << "a record the game did not write";
        ++found[{writer, r.score}];
    }
    std::size_t missing = 0, doubled = 0, unsaved = 0;
    for (std::size_t w = 0; w < saved.size(); ++w)
        for (int n : saved[w]) {
            const auto it = found.find({static_cast<int>(w), n});
            if (it == found.end())
                ++missing;
            else if (it->second > 1)
                ++doubled;
        }
    for (const auto& [key, times] : found)
        if (!saved[static_cast<std::size_t>(key.first)].contains(key.second)) ++unsaved;
    EXPECT_EQ(missing, 0u) << "saved records lost";
    EXPECT_EQ(doubled, 0u) << "records written twice";
    EXPECT_EQ(unsaved, 0u) << "records said not saved are in the log";
}

bool is_tmpfs(const std::filesystem::path& folder) {
    struct statfs info {};
    return ::statfs(folder.c_str(), &info) == 0 && info.f_type == TMPFS_MAGIC;
}

class score_log_shared : public ::testing::Test {
protected:
    temp_dir notes; // on the test's own file system, out of the writers' way
};

// Four games append at once; each append must be saved, once and whole.
void expect_many_games_to_share(const std::filesystem::path& parent, const std::filesystem::path& notes,
                                int count) {
    temp_dir folder(parent);
    const auto log_file = folder / "math.txt";
    const auto saved = run_writers(log_file, notes, 4, count);
    for (const auto& one : saved)
        EXPECT_EQ(one.size(), static_cast<std::size_t>(count)) << "an append failed with the disk free";
    expect_exactly_the_saved_records(log_file, saved);
}

// On tmpfs a write shows to the others a page at a time while it is made, and appends follow each other fast.
TEST_F(score_log_shared, many_games_appending_at_once_on_tmpfs_lose_nothing_and_break_nothing) {
    if (!is_tmpfs("/dev/shm")) GTEST_SKIP() << "/dev/shm is not a tmpfs here";
    expect_many_games_to_share("/dev/shm", notes.path(), 5000);
}

// On a disk each append waits for its sync while holding the lock.
TEST_F(score_log_shared, many_games_appending_at_once_on_the_tests_file_system_lose_nothing) {
    expect_many_games_to_share(std::filesystem::temp_directory_path(), notes.path(), 250);
}

// The file size limit cuts a write short part way, as a full disk does, while the other games go on writing.
TEST_F(score_log_shared, games_writing_while_the_disk_fills_keep_every_saved_record_whole) {
    temp_dir folder(is_tmpfs("/dev/shm") ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path());
    const auto log_file = folder / "math.txt";
    const auto saved = run_writers(log_file, notes.path(), 4, 1500, [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{150'000, 150'000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    std::size_t total = 0;
    for (const auto& one : saved)
        total += one.size();
    ASSERT_GT(total, 0u);
    ASSERT_LT(total, 4u * 1500u) << "the disk never filled";
    expect_exactly_the_saved_records(log_file, saved);
}

// A game that holds the log's lock, as an append does, in a process of its own; it says when it has the lock
// and writes its line in two parts, the second once told.
class lock_holder {
public:
    lock_holder(const std::filesystem::path& log_file, std::string first_part, std::string second_part) {
        int to_parent[2], to_child[2];
        if (::pipe(to_parent) != 0 || ::pipe(to_child) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(to_parent[0]);
            ::close(to_child[1]);
            const int fd = ::open(log_file.c_str(), O_RDWR | O_APPEND | O_CREAT, 0644);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            char go = 0;
            const bool ok = fd >= 0 && ::fcntl(fd, F_OFD_SETLKW, &lock) == 0 &&
                            ::write(fd, first_part.data(), first_part.size()) ==
                                static_cast<ssize_t>(first_part.size()) &&
                            ::write(to_parent[1], "L", 1) == 1 && ::read(to_child[0], &go, 1) == 1 &&
                            ::write(fd, second_part.data(), second_part.size()) ==
                                static_cast<ssize_t>(second_part.size());
            ::_exit(ok ? 0 : 1);
        }
        ::close(to_parent[1]);
        ::close(to_child[0]);
        char locked = 0;
        has_lock_ = pid_ > 0 && ::read(to_parent[0], &locked, 1) == 1;
        ::close(to_parent[0]);
        release_ = to_child[1];
    }
    ~lock_holder() { finish(); }

    bool has_lock() const { return has_lock_; }
    pid_t pid() const { return pid_; }

    // Writes the second part and lets go of the lock; true when the holder did all it was told.
    bool finish() {
        if (release_ < 0) return false;
        const bool told = ::write(release_, "G", 1) == 1;
        ::close(release_);
        release_ = -1;
        int status = 0;
        return ::waitpid(pid_, &status, 0) == pid_ && told && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool has_lock_ = false;
};

// Whether a process is blocked waiting for a lock on the file: the kernel lists each waiter with "->".
bool someone_waits_for_a_lock_on(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return false;
    const std::string inode = ":" + std::to_string(info.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("->") != std::string::npos && line.find(inode) != std::string::npos) return true;
    return false;
}

class score_log_locked : public ::testing::Test {
protected:
    temp_dir dir;
    std::filesystem::path log_file = dir / "math.txt";
    score_record first{"Ann", "12-13-2026", 1, false, 310, 1000};
    score_record second{"Bob", "12-13-2026", 5, true, 42, 15};
};

// The holder is part way through its line ("...,10" of "...,1000") when the second game wants to write; the
// second must wait for the whole line rather than end it early or cut it away.
TEST_F(score_log_locked, a_second_game_waits_for_the_first_to_finish_its_line) {
    const std::string line = format_record(first);
    const std::size_t split = line.find(",1000") + 3;
    lock_holder holder(log_file, line.substr(0, split), line.substr(split));
    ASSERT_TRUE(holder.has_lock());

    const pid_t second_game = ::fork();
    if (second_game == 0) ::_exit(score_log_file{log_file}.append(second).ok ? 0 : 1);
    bool second_waited = false;
    int status = 0;
    while (!(second_waited = someone_waits_for_a_lock_on(log_file)))
        if (::waitpid(second_game, &status, WNOHANG) == second_game) break; // it wrote without waiting

    EXPECT_TRUE(second_waited) << "the second game did not wait for the lock";
    EXPECT_TRUE(holder.finish());
    if (second_waited) ::waitpid(second_game, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(read_bytes(log_file), line + format_record(second));
}

TEST_F(score_log_locked, a_lock_held_past_the_limit_leaves_the_log_untouched_and_says_so) {
    write_bytes(log_file, format_record(first));
    lock_holder holder(log_file, "", "");
    ASSERT_TRUE(holder.has_lock());

    const score_log_file impatient{log_file, std::chrono::milliseconds(100)};
    ::testing::internal::CaptureStderr();
    const auto outcome = impatient.append(second);
    const std::string reason = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "Another game is still saving to the score log.");
    EXPECT_NE(reason.find(log_file.string()), std::string::npos) << reason;
    EXPECT_NE(reason.find("locked"), std::string::npos) << reason;
    EXPECT_EQ(read_bytes(log_file), format_record(first));

    // The wait given up lets go of the lock as soon as it comes, so the next game can write.
    ASSERT_TRUE(holder.finish());
    ASSERT_TRUE(impatient.append(second).ok);
    EXPECT_EQ(read_bytes(log_file), format_record(first) + format_record(second));
}

} // namespace
} // namespace quorvel
