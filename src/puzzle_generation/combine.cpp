#include "puzzle_generation/combine.h"

#include <algorithm>
#include <cstdlib>

namespace quorvel {

pair_results combine(int x, int y) {
    const int larger = std::max(x, y), smaller = std::min(x, y);
    const int product = x * y < 10000 ? x * y : no_result;
    const int quotient = (x == 0 || y == 0 || larger % smaller != 0) ? no_result : larger / smaller;
    return {x + y, std::abs(x - y), product, quotient};
}

pair_results combine_easy(int x, int y) {
    const int larger = std::max(x, y), smaller = std::min(x, y);
    int product = no_result;
    if (smaller == 0)
        product = 0;
    else if (smaller == 1)
        product = larger;
    else if (smaller == 2)
        product = 2 * larger;
    int quotient = no_result;
    if (smaller != 0) {
        if (smaller == 1)
            quotient = larger;
        else if (smaller == 2 && larger % 2 == 0)
            quotient = larger / 2;
        else if (larger == smaller)
            quotient = 1;
        else if (larger == 2 * smaller)
            quotient = 2;
    }
    return {x + y, std::abs(x - y), product, quotient};
}

} // namespace quorvel
