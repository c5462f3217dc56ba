// Opening a puzzle screen happens inside the click that asks for it, so it must feel immediate. Measured
// offscreen, from building the screen to its first paint. The first opening of a run also loads the font
// sizes the screen needs: a profile of `first_opening` (one variant per process, e.g.
// `--benchmark_filter=open_screen/threeDM`) shows that cost, the benchmark the openings that follow. In the
// game the title builds the puzzle screens ahead while it shows (screen_warm_up);
// `first_opening_after_warm_up`
// (`--benchmark_filter=open_screen_after_warm_up/threeDM`) is the first opening a player then meets.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QPixmap>
#include <set>

#include "app/screen_warm_up.h"
#include "puzzle_board/puzzle_screen.h"
#include "records/name_form.h"
#include "support/fakes.h"
#include "ui/look.h"

namespace {

[[gnu::noinline]] void open_puzzle_screen(quorvel::services& services,
                                          const quorvel::puzzle_variant& variant) {
    quorvel::puzzle_screen screen(services, variant);
    benchmark::DoNotOptimize(screen.grab());
    // In the game the event loop runs while the screen is open, delivering what building it posted (each
    // widget's polish request) before the screen is ever closed.
    QCoreApplication::sendPostedEvents();
}

// As in a game: the sign-in screen has been shown (its fonts are loaded), then the puzzle screen opens for
// the first time in the run. The two first openings have the same body, which the compiler would fold into
// one function under one name, leaving a profile of the other nothing to count: `noipa` keeps each its own.
[[gnu::noipa]] void first_opening(quorvel::services& services, const quorvel::puzzle_variant& variant) {
    open_puzzle_screen(services, variant);
}

void open_screen(benchmark::State& state, quorvel::puzzle_variant (*variant)()) {
    static std::set<int> opened_before;
    quorvel::testing::fake_services fakes;
    fakes.state.game_level = variant().first_level_code;
    if (opened_before.insert(variant().first_level_code).second) {
        quorvel::name_form(fakes.bundle).grab();
        first_opening(fakes.bundle, variant());
    }
    for (auto _ : state)
        open_puzzle_screen(fakes.bundle, variant());
}
BENCHMARK_CAPTURE(open_screen, threeDM, &quorvel::puzzle_variant::threeDM)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_screen, threeD4, &quorvel::puzzle_variant::threeD4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_screen, threeDS, &quorvel::puzzle_variant::threeDS)->Unit(benchmark::kMillisecond);

[[gnu::noipa]] void first_opening_after_warm_up(quorvel::services& services,
                                                const quorvel::puzzle_variant& variant) {
    open_puzzle_screen(services, variant);
}

// The same after the title's warm-up has built every puzzle screen once.
void open_screen_after_warm_up(benchmark::State& state, quorvel::puzzle_variant (*variant)()) {
    static bool warmed_up = false;
    quorvel::testing::fake_services fakes;
    fakes.state.game_level = variant().first_level_code;
    if (!warmed_up) {
        warmed_up = true;
        quorvel::name_form(fakes.bundle).grab();
        quorvel::screen_warm_up ahead(fakes.bundle.screens, fakes.bundle.log);
        while (ahead.build_next()) {
        }
        first_opening_after_warm_up(fakes.bundle, variant());
    }
    for (auto _ : state)
        open_puzzle_screen(fakes.bundle, variant());
}
BENCHMARK_CAPTURE(open_screen_after_warm_up, threeDM, &quorvel::puzzle_variant::threeDM)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_screen_after_warm_up, threeD4, &quorvel::puzzle_variant::threeD4)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_screen_after_warm_up, threeDS, &quorvel::puzzle_variant::threeDS)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("qt.multimedia*=false\nqt.qpa.*=false");
    QApplication app(argc, argv);
    quorvel::look::use_keyboard_style(); // the game's own style, as main sets it
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
