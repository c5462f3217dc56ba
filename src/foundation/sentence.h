#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// A sentence made from a pattern whose numbered places %1 ... %9 take the values in order, so a translation
// may put them in any order its language needs.
std::string sentence(std::string_view pattern, const std::vector<std::string>& values);

} // namespace quorvel
