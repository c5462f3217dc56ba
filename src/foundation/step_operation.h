#pragma once

#include <string_view>

namespace quorvel {

// The operation of a step, numbered as the pair results are (1 sum, 2 difference, 3 product, 4 quotient).
enum class step_operation { plus = 1, minus = 2, times = 3, divides = 4 };

// The operation as a screen reader says it.
constexpr std::string_view spoken(step_operation operation) {
    switch (operation) {
    case step_operation::plus:
        return "plus";
    case step_operation::minus:
        return "minus";
    case step_operation::times:
        return "times";
    case step_operation::divides:
        return "divided by";
    }
    return "";
}

} // namespace quorvel
