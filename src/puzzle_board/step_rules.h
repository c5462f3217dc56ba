#pragma once

#include <string>

#include "puzzle_board/puzzle_variant.h"

namespace quorvel {

// A divides step may go on only when one value is a multiple of the other. A zero never divides evenly, so no
// step ever divides by zero (a step answer can be 0 after a minus of equal values).
bool divides_evenly(int a, int b);

// The answer of a step whose values are already in order (the larger first for minus and divides, which the
// divide-evenly rule has let through). Computed in int, so a product too large for the game's 16-bit values
// is still exact and simply never equals a target.
int step_answer(step_operation op, int first, int second);

// One operation of the pair rule turns x and y into the target.
bool pair_reaches(int x, int y, int target);

} // namespace quorvel
