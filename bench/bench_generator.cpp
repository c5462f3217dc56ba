// The generator runs inside the click that starts a problem, so a problem must be ready well within a frame.
// The enumeration is measured beside a plain step-by-step reading of the rules on the same draws, and the run
// ends with the ratio of the two for each size.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "foundation/fixed_seed_random.h"
#include "foundation/services.h"
#include "plain_enumeration.h"
#include "puzzle_generation/choose_problem.h"
#include "puzzle_generation/enumeration.h"
#include "puzzle_generation/number_draw.h"

namespace {

// A ten-problem game after another, so the no-solution counts follow a real game.
void choose_problem(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0)), level = static_cast<int>(state.range(1));
    quorvel::fixed_seed_random random(2026);
    int problem_number = 0, no_solution_count = 0;
    for (auto _ : state) {
        if (problem_number == 10) problem_number = no_solution_count = 0;
        ++problem_number;
        benchmark::DoNotOptimize(
            quorvel::choose_problem(size, level, problem_number, false, no_solution_count, random));
    }
    state.SetLabel(std::to_string(size) + " numbers, level " + std::to_string(level));
}
BENCHMARK(choose_problem)->ArgsProduct({{3, 4, 5}, {1, 2, 3, 4}})->Unit(benchmark::kMicrosecond);

std::vector<std::vector<int>> hardest_level_draws(int size, unsigned seed) {
    quorvel::fixed_seed_random random(seed);
    std::vector<std::vector<int>> draws;
    for (int d = 0; d < 256; ++d)
        draws.push_back(quorvel::draw_numbers(size, 4, random));
    return draws;
}

// One enumeration of a draw at the hardest level of the size: for four and five numbers that is the full
// counts and the easy counts.
template <quorvel::reach_tables (*enumerate)(int, std::span<const int>)>
void enumerate_draws(benchmark::State& state) {
    const auto draws = hardest_level_draws(static_cast<int>(state.range(0)), 7);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(enumerate(4, draws[next]));
        next = (next + 1) % draws.size();
    }
}
BENCHMARK_TEMPLATE(enumerate_draws, quorvel::enumerate)
    ->Name("enumerate")->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(enumerate_draws, quorvel::plain::enumerate)
    ->Name("plain_enumerate")->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

void recount_all(benchmark::State& state) {
    const auto draws = hardest_level_draws(static_cast<int>(state.range(0)), 11);
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::recount_all(draws[next]));
        next = (next + 1) % draws.size();
    }
}
BENCHMARK(recount_all)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

// Keeps the CPU time of every run (the median, when runs repeat) for the ratios at the end.
class keeping_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Iteration && !cpu_.contains(run.run_name.str()))
                cpu_[run.run_name.str()] = run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                cpu_[run.run_name.str()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::map<std::string, double>& cpu() const { return cpu_; }

private:
    std::map<std::string, double> cpu_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    keeping_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const char* size : {"3", "4", "5"}) {
        const auto fast = reporter.cpu().find(std::string("enumerate/") + size);
        const auto plain = reporter.cpu().find(std::string("plain_enumerate/") + size);
        if (fast == reporter.cpu().end() || plain == reporter.cpu().end()) continue;
        std::printf("enumerate/%s: %.2fx the CPU time of the plain reading\n", size, fast->second / plain->second);
    }
    return 0;
}
