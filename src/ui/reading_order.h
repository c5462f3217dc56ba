#pragma once

#include <QRect>
#include <vector>

namespace quorvel {

// The order in which a reader takes places on a screen: line by line from the top, left to right within a
// line. Places whose middles lie within the first one's height share a line. Gives the indexes of `places`
// in that order; places that tie keep their order.
std::vector<std::size_t> reading_order(const std::vector<QRect>& places);

} // namespace quorvel
