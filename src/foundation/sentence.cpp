/*
 * Builds a sentence by putting values in the places %1 to %9 and copying every other character.
 */
#include "foundation/sentence.h"

namespace quorvel {

std::string sentence(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A % not followed by 1 to 9, as in %0 or at the very end, is copied as it is.
        if (pattern[i] == '%' && next >= '1' && next <= '9') {
            const auto k = static_cast<std::size_t>(next - '1');
            // %3 with only two values puts in nothing.
            if (k < values.size()) out += values[k];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace quorvel
