#pragma once

#include <initializer_list>
#include <vector>

namespace quorvel::testing {

// The uniform value that makes draw(range) give `value`.
inline double uniform_for(int value, int range) {
    return (value - 0.5) / range;
}

inline std::vector<double> uniforms_for(std::initializer_list<int> values, int range) {
    std::vector<double> out;
    for (const int v : values)
        out.push_back(uniform_for(v, range));
    return out;
}

} // namespace quorvel::testing
