// The class overview at a school's scale, offscreen: a log of 100,000 games of 1,000 children opens and
// paints within 200 ms, a child's chart within 100 ms, and a log of 1,000,000 games within 2 s, each printed
// beside the time to read the log alone. `memory_of_a_million` reports the peak resident memory the overview
// adds (as VmHWM after a reset of it), against the log's size on disk: at most twice the log.
//
// `bench_class_overview --write-log=DIR --records=N` writes such a log as DIR/math.txt, for looking at the
// overview of a real run (`quorvel --class-overview --log-folder DIR`).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>

#include "class_overview/child_progress_form.h"
#include "class_overview/class_overview_form.h"
#include "log_bench_main.h"
#include "records/player_names.h"
#include "support/fakes.h"
#include "ui/look.h"

namespace quorvel {
namespace {

constexpr int children = 1000;
constexpr calendar_date today{2026, 12, 13};

std::string child_name(int child) {
    static const std::array<std::string, 4> family = {"Lee", "M\xC3\xBCller", "Nowak",
                                                      "Garc\xC3\xAD"
                                                      "a"};
    return "Pupil " + std::to_string(child) + " " + family[static_cast<std::size_t>(child % 4)];
}

// A year of play in log order: each child's scores climb slowly through the year, at a few levels and kinds.
void write_log(const std::filesystem::path& file, int records) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < records; ++i) {
        const int child = static_cast<int>((static_cast<long long>(i) * 7919) % children);
        const int day = 364 - static_cast<int>(static_cast<long long>(i) * 365 / records);
        const int level = std::array{2, 6, 10, -2, 0}[static_cast<std::size_t>((child + i / children) % 5)];
        const int score = 600 + (364 - day) + (i * 53) % 300;
        out << format_record(
            {child_name(child), format_date(days_after(today, -day)), level, i % 7 == 0, score, 15});
    }
}

const std::filesystem::path& log_of(int records) {
    static testing::temp_dir dir;
    static std::map<int, std::filesystem::path> written;
    auto [at, added] = written.try_emplace(records, dir / std::to_string(records) / "math.txt");
    if (added) {
        std::filesystem::create_directories(at->second.parent_path());
        write_log(at->second, records);
    }
    return at->second;
}

struct overview_run {
    explicit overview_run(int records) : log(log_of(records)) { f.time.date = today; }
    testing::fake_services f;
    score_log_file log;
    services bundle{f.state, f.time, f.random, f.sound, f.ask, f.screens, log};
};

void read_the_log(benchmark::State& state) {
    const auto& file = log_of(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const score_log_file log(file);
        benchmark::DoNotOptimize(log.catch_up());
    }
}

// The window made, its read waited for, and painted whole; its closing is not timed.
void open_and_paint(overview_run& run, benchmark::State& state) {
    class_overview_form form(run.bundle);
    form.finish_reading();
    form.show();
    benchmark::DoNotOptimize(form.grab());
    state.PauseTiming();
    form.quiet_unload = true;
    form.close();
    state.ResumeTiming();
}

// From the window's making to its first whole paint: the read off the window's thread, the overview, the
// table.
void overview_opened_and_painted(benchmark::State& state) {
    for (auto _ : state) {
        overview_run run(static_cast<int>(state.range(0)));
        open_and_paint(run, state);
    }
}

// From Settings in the game: the title read the log already, and the overview reads only what is new.
void overview_opened_over_a_read_log(benchmark::State& state) {
    overview_run run(static_cast<int>(state.range(0)));
    run.log.catch_up();
    for (auto _ : state) {
        open_and_paint(run, state);
    }
}

// A child's progress from a read log: the child's games, the rank rules over them, the chart and its table.
void child_chart_opened_and_painted(benchmark::State& state) {
    overview_run run(static_cast<int>(state.range(0)));
    run.log.catch_up();
    delete make_progress_chart({}, nullptr); // the module, loaded once a run, is not the chart's own time
    const std::string key = look_alike_key(child_name(7));
    for (auto _ : state) {
        child_progress_form view(run.bundle, progress_of(run.log, key, today), nullptr);
        view.show();
        benchmark::DoNotOptimize(view.grab());
    }
}

long peak_resident_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    return 0;
}

long resident_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return 0;
}

void memory_of_a_million(benchmark::State& state) {
    const auto& file = log_of(1'000'000);
    for (auto _ : state) {
        const long before = resident_kb();
        std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
        overview_run run(1'000'000);
        class_overview_form form(run.bundle);
        form.finish_reading();
        form.show();
        benchmark::DoNotOptimize(form.grab());
        const double log_kb = static_cast<double>(std::filesystem::file_size(file)) / 1024.0;
        const double added_kb = static_cast<double>(peak_resident_kb() - before);
        state.counters["log_MB"] = log_kb / 1024.0;
        state.counters["peak_added_MB"] = added_kb / 1024.0;
        state.counters["of_log_size"] = added_kb / log_kb;
        form.quiet_unload = true;
        form.close();
    }
}

// The memory first, while the process holds nothing else.
BENCHMARK(memory_of_a_million)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(read_the_log)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
// The CPU time counts the reading thread too.
BENCHMARK(overview_opened_and_painted)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(overview_opened_over_a_read_log)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(child_chart_opened_and_painted)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorvel

int main(int argc, char** argv) {
    return quorvel::log_bench_main(argc, argv, 100'000, quorvel::write_log);
}
