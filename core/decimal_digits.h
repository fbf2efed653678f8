#pragma once

#include "core/extended.h"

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

// The last Count decimal digits of n, most significant first, leading zeros
// kept. Nine digits at a time from 32-bit halves, whose division chains the
// processor can run side by side.
template <std::size_t Count> std::array<std::uint8_t, Count> DigitsOf(std::uint64_t n)
{
    static_assert(Count <= 18);
    std::array<std::uint8_t, Count> digits{};
    constexpr std::size_t LowCount = Count < 9 ? Count : 9;
    auto low = static_cast<std::uint32_t>(n % 1'000'000'000);
    auto high = static_cast<std::uint32_t>(n / 1'000'000'000 % 1'000'000'000);
    for (std::size_t i = 0; i < LowCount; ++i) {
        digits[Count - 1 - i] = static_cast<std::uint8_t>(low % 10);
        low /= 10;
        if (i + LowCount < Count) {
            digits[Count - 1 - LowCount - i] = static_cast<std::uint8_t>(high % 10);
            high /= 10;
        }
    }
    return digits;
}

inline constexpr std::uint64_t TenToThe17 = 100'000'000'000'000'000;
inline constexpr std::uint64_t TenToThe18 = 1'000'000'000'000'000'000;

} // namespace skarvel::decimal_digits
