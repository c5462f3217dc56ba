#pragma once

#include <vector>

#include "puzzle_board/puzzle_variant.h"

namespace quorvel {

// The straight line a picked number travels along: from the item's top-left corner to the slot's left edge, a
// few pixels above the slot. Both ends are kept from the glide to the wipe.
struct glide_line {
    pixel_point from;
    pixel_point to;
    bool operator==(const glide_line&) const = default;
};

// The trail is this many overlapping cubes, painted in one go; the wipe covers the same line in fewer, larger
// steps of background colour.
inline constexpr int glide_copies = 200;
inline constexpr int wipe_copies = 20;

// Where the copies go: k = 1 to `copies` steps of (to - from) / copies, each coordinate rounded to the
// nearest pixel (ties to even), so the last copy lands exactly on the destination.
std::vector<pixel_point> glide_points(const glide_line& line, int copies);

} // namespace quorvel
