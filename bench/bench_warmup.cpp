// A warm-up problem is drawn inside the start button's click: its rejection loops must cost next to nothing
// (under 50 microseconds on average, the loops included).
#include <benchmark/benchmark.h>

#include "foundation/fixed_seed_random.h"
#include "warmup/warmup_game.h"
#include "warmup/warmup_problem.h"

namespace quorvel {
namespace {

// One problem of each kind in turn, so every kind's draw and choices are in the average.
void warmup_problem_drawn(benchmark::State& state) {
    fixed_seed_random random(3);
    int level = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(draw_warmup_problem(level, random));
        level = level == -5 ? 0 : level - 1;
    }
}
BENCHMARK(warmup_problem_drawn);

// The whole start click of the advanced game: the screen's reset, the draw and the game-end test.
void advanced_start_click(benchmark::State& state) {
    fixed_seed_random random(5);
    shared_state shared;
    shared.game_level = 0;
    for (auto _ : state) {
        state.PauseTiming();
        warmup_game game(shared);
        state.ResumeTiming();
        benchmark::DoNotOptimize(game.click_start(1000.0, random));
    }
}
BENCHMARK(advanced_start_click);

} // namespace
} // namespace quorvel
