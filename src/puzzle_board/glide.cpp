/*
 * Spreads points evenly along a glide line, for the trail and the wipe to paint.
 */
#include "puzzle_board/glide.h"

#include <cmath>

namespace quorvel {

std::vector<pixel_point> glide_points(const glide_line& line, int copies) {
    // Doubles keep the fractional step: 37 pixels over 200 copies is 0.185 a copy, which integer
    // division would make 0.
    const double dx = static_cast<double>(line.to.x - line.from.x) / copies;
    const double dy = static_cast<double>(line.to.y - line.from.y) / copies;
    std::vector<pixel_point> points;
    points.reserve(static_cast<std::size_t>(copies));
    for (int k = 1; k <= copies; ++k)
        points.push_back({static_cast<int>(std::nearbyint(line.from.x + k * dx)),
                          static_cast<int>(std::nearbyint(line.from.y + k * dy))});
    return points;
}

} // namespace quorvel
