#pragma once

#include "core/extended.h"

#include <cstdint>

namespace skarvel {

// value × 10^n (n > 0) or value / 10^-n (n < 0), by up to three factors from
// the power-of-ten tables, each step rounded. Overflow raises EOverflow; from
// |n| = 5120 on the result is infinity (n > 0) or zero (n < 0).
Extended ScaleByPowerOfTen(Extended value, std::int64_t n);

} // namespace skarvel
