#pragma once

#include <cstdint>
#include <cstring>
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

// Judged by the bits alone, so that no floating-point flag is raised: true for
// every NaN and for the encodings the x87 refuses as operands (pseudo-NaN,
// pseudo-infinity, unnormal), which the number texts write like a NaN.
inline bool IsNanEncoding(Extended x)
{
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof signAndExponent);
    const unsigned exponent = signAndExponent & 0x7FFFu;
    const bool integerBit = (significand >> 63) != 0;
    if (exponent == 0x7FFF)
        return !(integerBit && (significand << 1) == 0); // all but a true infinity
    return exponent != 0 && !integerBit;
}

} // namespace skarvel
