// puzzle_tables SIZE LEVEL N1 ... Nk
//
// Prints the tables the generator builds for these numbers (in square order), one fact a line:
//   reach V COUNT           results 1 to 50 reached, with the level's own counts
//   easy V COUNT            the easy counts, where the level computes them
//   record V F1 F2 F3 F4    three numbers: pair code, lower-lettered value, operation code, higher-lettered
//   value record V F1 ... F5      four and five numbers: first value, second value, first result, positions i
//   and j

#include <charconv>
#include <cstdio>
#include <string_view>
#include <vector>

#include "puzzle_generation/enumeration.h"

namespace {

bool parse(std::string_view text, int low, int high, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && value >= low && value <= high;
}

int usage() {
    std::fputs("usage: puzzle_tables SIZE LEVEL N1 ... Nk\n"
               "  SIZE 3, 4 or 5; LEVEL 1 to 4; SIZE numbers from 1 to 9999 in square order\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int size = 0, level = 0;
    if (argc < 3 || !parse(argv[1], 3, 5, size) || !parse(argv[2], 1, 4, level) || argc != 3 + size)
        return usage();
    std::vector<int> numbers(static_cast<std::size_t>(size));
    for (int s = 0; s < size; ++s)
        if (!parse(argv[3 + s], 1, 9999, numbers[static_cast<std::size_t>(s)])) return usage();

    const quorvel::reach_tables tables = quorvel::enumerate(level, numbers);
    const bool easy_counted = size == 5 || (size == 4 && level >= 2);

    for (int v = 1; v <= quorvel::highest_target; ++v)
        if (tables.reach_count[v] > 0) std::printf("reach %d %d\n", v, tables.reach_count[v]);
    if (easy_counted)
        for (int v = 1; v <= quorvel::highest_target; ++v)
            if (tables.easy_reach_count[v] > 0) std::printf("easy %d %d\n", v, tables.easy_reach_count[v]);
    for (int v = 1; v <= quorvel::highest_target; ++v) {
        const quorvel::first_step& r = tables.first_step_record[v];
        if (quorvel::is_empty(r)) continue;
        if (size == 3)
            std::printf("record %d %d %d %d %d\n", v, r[0], r[1], r[2], r[3]);
        else
            std::printf("record %d %d %d %d %d %d\n", v, r[0], r[1], r[2], r[3], r[4]);
    }
    return 0;
}
