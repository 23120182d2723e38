#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <utility>

#include "platform/base/Failure.h"

namespace tolvan {

// Fails with an overflow when the value does not fit.
template <std::integral To, std::integral From>
To Narrow(From value) {
    if (!std::in_range<To>(value)) throw Failure(kOverflow);
    return static_cast<To>(value);
}

// The nearest whole number, halves to even; fails with an overflow when it does not fit.
template <std::integral To = int>
To RoundHalfEven(double value) {
    const double whole =
        value - std::remainder(value, 1.0);  // Exact, whatever rounding mode the host has set.
    const bool fits = whole >= std::numeric_limits<To>::min() && whole <= std::numeric_limits<To>::max();
    if (!fits) throw Failure(kOverflow);
    return static_cast<To>(whole);
}

}  // namespace tolvan
