#pragma once

#include <array>

namespace quorvel {

// A result that the rules do not allow.
inline constexpr int no_result = -1000;

// Results in the order sum, difference, product, quotient; the operation codes 1 to 4 index them from 1.
using pair_results = std::array<int, 4>;

// The pair operation of every step: differences are larger minus smaller, quotients larger by smaller and
// exact, products below 10000 (so every value fits 16 bits).
pair_results combine(int x, int y);

// The easy variant: multiply only by 0, 1 or 2, divide only by 1 or 2 or where the quotient is 1 or 2.
pair_results combine_easy(int x, int y);

// The same two rules for the compiler: tables built while compiling (pair_lookup.cpp) use them, the game
// calls the two above.
constexpr pair_results combined(int x, int y) {
    const int larger = x > y ? x : y, smaller = x > y ? y : x;
    const int product = x * y < 10000 ? x * y : no_result;
    const int quotient = (x == 0 || y == 0 || larger % smaller != 0) ? no_result : larger / smaller;
    return {x + y, larger - smaller, product, quotient};
}

constexpr pair_results combined_easy(int x, int y) {
    const int larger = x > y ? x : y, smaller = x > y ? y : x;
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
    return {x + y, larger - smaller, product, quotient};
}

} // namespace quorvel
