#pragma once

// An oracle for the power-of-ten tables that shares nothing with them: 10^n
// as an exact big integer, rounded by hand to a 64-bit significand.

#include "core/extended.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace skarvel::test {

// The extended value nearest 10^n (n >= 0), ties to even.
inline Extended NearestPowerOfTen(int n)
{
    // Little-endian 32-bit limbs of 10^n.
    std::vector<std::uint32_t> limbs{1};
    for (int i = 0; i < n; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            const std::uint64_t product = std::uint64_t{limb} * 10 + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    const auto bit = [&limbs](std::int64_t index) {
        return index >= 0 && (limbs[static_cast<std::size_t>(index / 32)] >> (index % 32) & 1) != 0;
    };

    std::int64_t top = static_cast<std::int64_t>(limbs.size()) * 32 - 1;
    while (!bit(top))
        --top;
    // The 64 bits from the top one down, then the round bit and the sticky rest.
    const std::int64_t lowest = top - 63;
    std::uint64_t significand = 0;
    for (std::int64_t i = top; i >= lowest; --i)
        significand = significand << 1 | (bit(i) ? 1 : 0);
    const bool roundBit = bit(lowest - 1);
    bool sticky = false;
    for (std::int64_t i = lowest - 2; i >= 0 && !sticky; --i)
        sticky = bit(i);

    std::int64_t exponent = lowest;
    if (roundBit && (sticky || (significand & 1) != 0)) {
        if (++significand == 0) { // carried out of 64 bits
            significand = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    return std::ldexp(static_cast<Extended>(significand), static_cast<int>(exponent));
}

} // namespace skarvel::test
