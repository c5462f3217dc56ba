/*
 * Sorts the places by their tops, then cuts that order into lines and sorts each line by left
 * edge; stable sorts keep ties in their given order.
 */
#include "ui/reading_order.h"

#include <algorithm>
#include <numeric>

namespace quorvel {

std::vector<std::size_t> reading_order(const std::vector<QRect>& places) {
    std::vector<std::size_t> order(places.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return places[a].top() < places[b].top(); });
    for (std::size_t line_start = 0; line_start < order.size();) {
        const QRect& first = places[order[line_start]];
        std::size_t line_end = line_start + 1;
        // When the first place spans y 0 to 20, each following place whose middle lies at y 20 or
        // above joins its line; a place centred at y 25 starts the next line.
        while (line_end < order.size() && places[order[line_end]].center().y() <= first.bottom())
            ++line_end;
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(line_start),
                         order.begin() + static_cast<std::ptrdiff_t>(line_end),
                         [&](std::size_t a, std::size_t b) { return places[a].left() < places[b].left(); });
        line_start = line_end;
    }
    return order;
}

} // namespace quorvel
