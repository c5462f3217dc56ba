// The generator runs inside the click that starts a problem, so a problem must be ready well within a frame.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "foundation/fixed_seed_random.h"
#include "foundation/services.h"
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

// One enumeration of a draw at the hardest level of the size: for four and five numbers that is the full pass
// and the easy pass.
void enumerate(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    quorvel::fixed_seed_random random(7);
    std::vector<std::vector<int>> draws;
    for (int d = 0; d < 256; ++d)
        draws.push_back(quorvel::draw_numbers(size, 4, random));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::enumerate(4, draws[next]));
        next = (next + 1) % draws.size();
    }
}
BENCHMARK(enumerate)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

void recount_all(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    quorvel::fixed_seed_random random(11);
    std::vector<std::vector<int>> draws;
    for (int d = 0; d < 256; ++d)
        draws.push_back(quorvel::draw_numbers(size, 4, random));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quorvel::recount_all(draws[next]));
        next = (next + 1) % draws.size();
    }
}
BENCHMARK(recount_all)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace
