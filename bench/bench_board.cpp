// The board's searches run inside one timer tick, at the landing of a step: they must take a small part of
// the 70 ms period.
#include <benchmark/benchmark.h>

#include "puzzle_board/board_model.h"
#include "puzzle_board/completion_search.h"
#include "puzzle_board/second_hint_search.h"

namespace quorvel {
namespace {

// A first step no way continues from: both passes try every shape and ordering.
void second_hint_search_that_fails(benchmark::State& state) {
    const std::vector<int> numbers{1, 2, 3, 4, 5};
    for (auto _ : state)
        benchmark::DoNotOptimize(second_hint_search(numbers, {4, 3, 1}, 20));
}
BENCHMARK(second_hint_search_that_fails);

void completion_search_that_fails(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(completion_search({{{0, 1}, {1, 2}, {2, 4}}}, 50, 7));
}
BENCHMARK(completion_search_that_fails);

// A five-number problem played through its two steps and the reveal, as the screen drives it.
void five_number_problem_played_and_revealed(benchmark::State& state) {
    board_model board(puzzle_variant::threeDS());
    const auto pick = [&](int item) {
        board.click_item(item);
        for (int t = 0; t < 3; ++t)
            board.tick(0);
    };
    for (auto _ : state) {
        board.start_problem({{1, 2, 4, 5, 6}, 15, 9, false});
        pick(4);
        board.click_operation(step_operation::times);
        pick(1);
        pick(5);
        board.click_operation(step_operation::times);
        pick(0);
        for (int click = 0; click < 2; ++click) {
            board.click_reveal();
            for (int t = 0; t < 17; ++t)
                board.reveal_tick();
        }
        benchmark::DoNotOptimize(board.row(4).answer);
    }
}
BENCHMARK(five_number_problem_played_and_revealed);

} // namespace
} // namespace quorvel

