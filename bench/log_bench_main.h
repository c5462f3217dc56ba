#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "ui/look.h"

namespace quorvel {

// The main of a benchmark over a generated score log. `--write-log=FOLDER [--records=N]` only writes the log
// into FOLDER, to look at the game over the same log by hand; anything else runs the benchmarks offscreen.
template <class write_fn> int log_bench_main(int argc, char** argv, int default_records, write_fn write_log) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--write-log=", 12) != 0) continue;
        int records = default_records;
        for (int j = 1; j < argc; ++j)
            if (std::strncmp(argv[j], "--records=", 10) == 0) records = std::stoi(argv[j] + 10);
        const std::filesystem::path log = std::filesystem::path(argv[i] + 12) / "math.txt";
        write_log(log, records);
        std::cout << records << " records written to " << log.string() << '\n';
        return 0;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    look::use_keyboard_style();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace quorvel
