#pragma once

#include "extended.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace skarvel::decimal_digits {

// x rounded to a whole number, ties to even. x must lie in [0, 2^63).
inline std::uint64_t RoundToWhole(Extended x)
{
    return static_cast<std::uint64_t>(std::rint(x));
}

// The last Count decimal digits of n, most significant first, leading zeros kept.
template <std::size_t Count> std::array<std::uint8_t, Count> DigitsOf(std::uint64_t n)
{
    std::array<std::uint8_t, Count> digits{};
    for (std::size_t i = Count; i-- > 0; n /= 10)
        digits[i] = static_cast<std::uint8_t>(n % 10);
    return digits;
}

inline constexpr std::uint64_t TenToThe17 = 100'000'000'000'000'000;
inline constexpr std::uint64_t TenToThe18 = 1'000'000'000'000'000'000;

} // namespace skarvel::decimal_digits
