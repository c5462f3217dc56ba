// The score report opens after every game and reads the whole log afresh; a log of a school's worth of games
// must still open it at once.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "records/score_log_file.h"
#include "records/score_report.h"

namespace quorvel {
namespace {

constexpr int log_records = 50000;

// Every `share`-th record is the reporting player's game at the reported level and mode; the rest are other
// players, levels and modes.
std::vector<score_record> mixed_log(int share) {
    std::vector<score_record> log;
    log.reserve(log_records);
    for (int i = 0; i < log_records; ++i) {
        if (i % share == 0)
            log.push_back({"Kim Lee", "12-13-2026", 7, false, 700 + (i * 37) % 600, 15});
        else
            log.push_back({"Player " + std::to_string(i % 97), "12-13-2026", 1 + i % 12, i % 3 == 0,
                           (i * 53) % 1400, 15});
    }
    return log;
}

class log_file {
public:
    explicit log_file(const std::vector<score_record>& records)
        : folder_(std::filesystem::temp_directory_path() /
                  ("bench_score_report_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        std::ofstream out(path(), std::ios::binary);
        for (const auto& r : records)
            out << format_record(r);
    }
    ~log_file() { std::filesystem::remove_all(folder_); }
    std::filesystem::path path() const { return folder_ / "math.txt"; }

private:
    std::filesystem::path folder_;
};

void report_from_records(benchmark::State& state) {
    const auto log = mixed_log(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(make_score_report(log, "Kim Lee", 7, false, 1000));
}
BENCHMARK(report_from_records)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// What the report does when it opens: read and parse the log file, then compute.
void report_from_file(benchmark::State& state) {
    const log_file file(mixed_log(static_cast<int>(state.range(0))));
    const score_log_file log(file.path());
    for (auto _ : state) {
        auto contents = log.read_all();
        benchmark::DoNotOptimize(make_score_report(contents.records, "Kim Lee", 7, false, 1000));
    }
}
BENCHMARK(report_from_file)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// A school's log after years of play: 100,000 games of 1,000 players, some with accented names. Start-up,
// sign-in and every report read it whole.
std::vector<score_record> school_log() {
    const std::array<std::string, 4> family = {"Lee", "M\xC3\xBCller", "Nowak", "Garc\xC3\xAD" "a"};
    std::vector<score_record> log;
    log.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        const int player = (i * 7919) % 1000;
        log.push_back({"Pupil " + std::to_string(player) + " " + family[static_cast<std::size_t>(player % 4)],
                       "12-13-2026", 1 + i % 12, i % 3 == 0, (i * 53) % 1400, 5 * (1 + i % 12)});
    }
    return log;
}

void read_school_log(benchmark::State& state) {
    const log_file file(school_log());
    const score_log_file log(file.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(log.read_all());
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(read_school_log)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvel
