// A classroom's score log at scale: a million games of 1,000 players (about 45 MB), and five million. The
// log is read once, off the window's thread, and then only what was appended since; these measure the
// moments a child waits for, each beside the time to read the whole log:
//   sign_in_list_from_key  the key on the title to the painted sign-in list, when the key comes as the
//                          title first paints (the read has just begun): read, players, list built and
//                          painted
//   report_after_game      another game's record appended, then this game's end: its record appended (synced
//                          to disk) and the report built and painted
//   title_answers_while_reading  the longest wait of a 10 ms timer on the title's thread during the read
// The logs are written into a temporary folder as the program starts (never kept). Peak memory of the game
// over such a log: `bench_score_log --write-log=DIR --records=N` writes one as DIR/math.txt, and
// `/usr/bin/time -v quorvel` run in DIR measures it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "app/startup_form.h"
#include "log_bench_main.h"
#include "records/name_form.h"
#include "records/show_scores_form.h"
#include "support/fakes.h"
#include "support/temp_dir.h"
#include "ui/look.h"

namespace quorvel {
namespace {

constexpr int players = 1000;

std::string player_name(int player) {
    static const std::array<std::string, 4> family = {"Lee", "M\xC3\xBCller", "Nowak",
                                                      "Garc\xC3\xAD"
                                                      "a"};
    return "Pupil " + std::to_string(player) + " " + family[static_cast<std::size_t>(player % 4)];
}

void write_log(const std::filesystem::path& file, int records) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < records; ++i) {
        const int player = static_cast<int>((static_cast<long long>(i) * 7919) % players);
        out << format_record(
            {player_name(player), "12-13-2026", 1 + i % 12, i % 3 == 0, (i * 53) % 1400, 15});
    }
}

// One log of each size per run, written the first time a benchmark asks for it.
const std::filesystem::path& log_of(int records) {
    static testing::temp_dir dir;
    static std::map<int, std::filesystem::path> written;
    auto [at, added] = written.try_emplace(records, dir / ("math-" + std::to_string(records) + ".txt"));
    if (added) write_log(at->second, records);
    return at->second;
}

// The time of one whole read of the log (the reader every screen used before the game kept what it read),
// taken once per size: the others give their time as a share of it.
double whole_read_seconds(int records) {
    static std::map<int, double> taken;
    auto [at, added] = taken.try_emplace(records, 0.0);
    if (added) {
        const score_log_file log(log_of(records));
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(log.read_all());
        at->second = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return at->second;
}

// Each iteration's time is taken by hand as well, to set beside the whole read.
class timed_iteration {
public:
    explicit timed_iteration(double& total) : total_(total), start_(std::chrono::steady_clock::now()) {}
    ~timed_iteration() {
        total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    double& total_;
    std::chrono::steady_clock::time_point start_;
};

void set_share_of_whole_read(benchmark::State& state, double total_seconds, int records) {
    state.counters["of_whole_read"] =
        total_seconds / static_cast<double>(state.iterations()) / whole_read_seconds(records);
}

// The time to read the log whole: what the others are measured against.
void read_whole_log(benchmark::State& state) {
    const auto records = static_cast<int>(state.range(0));
    const score_log_file log(log_of(records));
    for (auto _ : state)
        benchmark::DoNotOptimize(log.read_all());
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(log_of(records))) / 1e6;
}
BENCHMARK(read_whole_log)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A fresh copy of the services over a log at `file`, as a game starts.
struct game_over_log {
    explicit game_over_log(const std::filesystem::path& file) : log(file) {}
    testing::fake_services f;
    score_log_file log;
    services bundle{f.state, f.time, f.random, f.sound, f.ask, f.screens, log};
};

void sign_in_list_from_key(benchmark::State& state) {
    const auto records = static_cast<int>(state.range(0));
    const auto& file = log_of(records);
    double total = 0;
    for (auto _ : state) {
        const timed_iteration timed(total);
        game_over_log game(file);
        startup_form title(game.bundle, startup_form::log_work::after_first_paint);
        title.grab();
        QCoreApplication::processEvents(); // the first paint's turn: the read starts
        title.wait_for_log();
        name_form sign_in(game.bundle);
        benchmark::DoNotOptimize(sign_in.grab());
        if (sign_in.player_name_list->count() != players) state.SkipWithError("players missing");
    }
    set_share_of_whole_read(state, total, records);
}
BENCHMARK(sign_in_list_from_key)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

void report_after_game(benchmark::State& state) {
    const auto records = static_cast<int>(state.range(0));
    testing::temp_dir dir;
    const auto file = dir / "math.txt";
    std::filesystem::copy_file(log_of(records), file);
    double total = 0;
    game_over_log game(file);
    const score_log_file other_game(file);
    game.log.catch_up(); // the title's read
    game.f.state.player_name = player_name(7);
    game.f.state.game_level = 7;
    for (auto _ : state) {
        state.PauseTiming();
        other_game.append({player_name(8), "12-13-2026", 7, false, 900, 15});
        state.ResumeTiming();
        const timed_iteration timed(total);
        game.log.append({player_name(7), "12-13-2026", 7, false, 1000, 15}); // the game's end
        game.f.state.last_game_score = 1000;
        show_scores_form report(game.bundle);
        benchmark::DoNotOptimize(report.grab());
    }
    set_share_of_whole_read(state, total, records);
}
BENCHMARK(report_after_game)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(20);

// The title of the game over a big log: its thread keeps turning while the log is read beside it.
void title_answers_while_reading(benchmark::State& state) {
    const auto& file = log_of(static_cast<int>(state.range(0)));
    double longest_wait_ms = 0;
    for (auto _ : state) {
        game_over_log game(file);
        startup_form title(game.bundle, startup_form::log_work::after_first_paint);
        title.show();
        QElapsedTimer since_tick;
        since_tick.start();
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            longest_wait_ms = std::max(longest_wait_ms, static_cast<double>(since_tick.nsecsElapsed()) / 1e6);
            since_tick.restart();
        });
        probe.start(10);
        while (game.f.state.player_names.empty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        title.Timer1->stop();
    }
    state.counters["longest_wait_ms"] = longest_wait_ms;
}
BENCHMARK(title_answers_while_reading)->Arg(5'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace quorvel

int main(int argc, char** argv) {
    return quorvel::log_bench_main(argc, argv, 1'000'000, quorvel::write_log);
}
