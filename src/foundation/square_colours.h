#pragma once

#include "foundation/rgb.h"

namespace quorvel {

// The colours of number squares, shared by the puzzle board, the warm-up screen and the tutorials, so a
// tutorial shows what the game will show.
inline constexpr rgb available_background{0, 255, 0};
inline constexpr rgb available_digits{0, 0, 255};
inline constexpr rgb in_use_background{0, 255, 255};
inline constexpr rgb completion_background{0, 230, 0};
inline constexpr rgb target_background{255, 0, 255};
inline constexpr rgb target_digits{255, 255, 0};

} // namespace quorvel
