#pragma once

#include <array>

namespace quorvel {

// Targets run from 1 to 50; slot 0 of every table stays unused so a result indexes its own slot.
inline constexpr int highest_target = 50;
using result_counts = std::array<int, highest_target + 1>;

// The first step of one recorded way to a result. An entry whose first value is 0 is empty.
//   three numbers: pair code (1 A and B, 2 A and C, 3 B and C), lower-lettered value, operation code
//                  (1 plus, 2 minus, 3 times, 4 divides), higher-lettered value; the fifth value stays 0;
//   four and five numbers: first value, second value, the step's result, the positions (1 is square A) of the
//                  two values.
using first_step = std::array<int, 5>;

struct reach_tables {
    result_counts reach_count{};      // ways found that end in each result
    result_counts easy_reach_count{}; // the same with the easy operations only (four and five numbers)
    std::array<first_step, highest_target + 1> first_step_record{};
};

inline bool is_empty(const first_step& record) {
    return record[0] == 0;
}

} // namespace quorvel
