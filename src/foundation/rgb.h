#pragma once

namespace quorvel {

// A colour as the game gives it: red, green and blue from 0 to 255.
struct rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const rgb&) const = default;
};

} // namespace quorvel
