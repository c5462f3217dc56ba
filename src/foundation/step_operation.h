#pragma once

namespace quorvel {

// The operation of a step, numbered as the pair results are (1 sum, 2 difference, 3 product, 4 quotient).
enum class step_operation { plus = 1, minus = 2, times = 3, divides = 4 };

} // namespace quorvel
