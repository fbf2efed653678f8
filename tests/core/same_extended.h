#pragma once

#include "core/extended.h"

#include <cmath>

namespace skarvel::testing {

// Bit-for-bit equality of the values that matter here: the same number with
// the same sign (so 0 and -0 differ), or both NaN.
inline bool SameExtended(Extended a, Extended b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace skarvel::testing
