#pragma once

#include <limits>

namespace skarvel {

// Every figure is held in the x87 80-bit extended format: 64-bit significand,
// 15-bit exponent. The figures shown depend on it to the last digit.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must have a 64-bit significand (x87 80-bit format)");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must have the 15-bit exponent of the x87 80-bit format");
static_assert(std::numeric_limits<Extended>::is_iec559, "Extended must follow IEC 559 arithmetic");

} // namespace skarvel
