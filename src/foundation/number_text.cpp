/*
 * Writes numbers into captions and reads them back from the end of a caption.
 */
#include "foundation/number_text.h"

#include <charconv>

namespace quorvel {

std::string signed_text(int n) {
    return n >= 0 ? ' ' + std::to_string(n) : std::to_string(n);
}

std::string plain_text(int n) {
    return std::to_string(n);
}

int number_at_end(const std::string& caption, std::size_t count) {
    std::string_view tail = caption;
    // A caption shorter than count is read whole.
    if (tail.size() > count) tail.remove_prefix(tail.size() - count);
    while (!tail.empty() && tail.front() == ' ')
        tail.remove_prefix(1);
    int value = 0;
    // With no leading digits or minus sign, from_chars leaves value at 0.
    std::from_chars(tail.data(), tail.data() + tail.size(), value);
    return value;
}

} // namespace quorvel
