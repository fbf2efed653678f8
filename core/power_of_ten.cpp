#include "core/power_of_ten.h"

#include "core/checked_math.h"

#include <array>
#include <limits>

namespace skarvel {

namespace {

// Each entry is the extended value nearest its power of ten (the compiler
// rounds decimal literals to nearest); up to 10^27 they are exact.
constexpr std::array<Extended, 32> SmallPowers = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

// 10^(32k) for k = 0..15; entry 0 is unused.
constexpr std::array<Extended, 16> MiddlePowers = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};

// 10^(512k) for k = 0..9; entry 0 is unused.
constexpr std::array<Extended, 10> LargePowers = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

// From this power on no factor is used at all.
constexpr std::int64_t BeyondRange = 5120;

} // namespace

Extended ScaleByPowerOfTen(Extended value, std::int64_t n)
{
    if (n == 0)
        return value;
    const bool up = n > 0;
    // |n| without the overflow of negating the most negative value.
    const std::uint64_t m = up ? static_cast<std::uint64_t>(n) : 0 - static_cast<std::uint64_t>(n);
    if (m >= BeyondRange)
        return up ? std::numeric_limits<Extended>::infinity() : Extended{0};

    // One factor per table, smallest first, each step rounded on its own.
    const auto step = [up](Extended x, Extended factor) { return up ? Mul(x, factor) : Div(x, factor); };
    Extended result = step(value, SmallPowers[m % 32]);
    if (const std::uint64_t middle = (m / 32) % 16; middle != 0)
        result = step(result, MiddlePowers[middle]);
    if (const std::uint64_t large = m / 512; large != 0)
        result = step(result, LargePowers[large]);
    return result;
}

} // namespace skarvel
