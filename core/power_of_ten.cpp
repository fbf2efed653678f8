// Placeholder until the real tables land.
#include "power_of_ten.h"

#include <cmath>

namespace skarvel {

Extended ScaleByPowerOfTen(Extended value, std::int64_t n)
{
    return value * std::pow(10.0L, static_cast<Extended>(n));
}

} // namespace skarvel
