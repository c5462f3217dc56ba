/*
 * Draws a problem's numbers: number_range gives the limit passed to each draw, draw_numbers
 * redraws repeats until it holds `size` distinct values, and passes_sum_rule screens three-number
 * totals.
 */
#include "puzzle_generation/number_draw.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "foundation/services.h"

namespace quorvel {

int number_range(int size, int level) {
    switch (size) {
    case 3:
        // Level 1 gives 10, level 4 gives 18, and levels 2 and 3 give 15.
        return level == 1 ? 10 : level == 4 ? 18 : 15;
    case 4:
        return level == 1 ? 10 : 12;
    case 5:
        return 18;
    default:
        throw std::invalid_argument("a puzzle has three, four or five numbers");
    }
}

std::vector<int> draw_numbers(int size, int level, random_source& random) {
    const int range = number_range(size, level);
    std::vector<int> numbers;
    numbers.reserve(static_cast<std::size_t>(size));
    while (static_cast<int>(numbers.size()) < size) {
        int drawn = random.draw(range);
        // A value already held is drawn again: holding 3 and 7, a second 7 is redrawn.
        while (std::find(numbers.begin(), numbers.end(), drawn) != numbers.end())
            drawn = random.draw(range);
        numbers.push_back(drawn);
    }
    if (size > 3) std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool passes_sum_rule(int level, std::span<const int> numbers) {
    if (numbers.size() != 3 || level == 1) return true;
    const int sum = std::accumulate(numbers.begin(), numbers.end(), 0);
    // For example, 5, 6 and 8 add up to 19, which passes at levels 2 and 3 but fails at level 4.
    return sum >= (level == 4 ? 24 : 18);
}

} // namespace quorvel
