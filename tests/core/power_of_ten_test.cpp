/*
 * Checks ScaleByPowerOfTen, which multiplies or divides by rounded table powers, against
 * NearestPowerOfTen. One test verifies the single table entries by scaling 1; the next uses such
 * powers to rebuild longer scalings factor by factor. The remaining tests cover the cut-off at
 * 5120 and the ends of the Extended range.
 */
#include "core/errors.h"
#include "core/extended_format.h"
#include "core/power_of_ten.h"
#include "tests/core/exact_power_of_ten.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace skarvel::test {
namespace {

// The exponents held in the table: 0 to 31, 32 to 480 in steps of 32, and 512 to 4608 in steps of
// 512. At most one from each group adds up to any power up to 5119, which is 31 + 480 + 4608.
std::vector<int> TablePowers()
{
    std::vector<int> powers;
    for (int n = 0; n < 32; ++n)
        powers.push_back(n);
    for (int k = 1; k <= 15; ++k)
        powers.push_back(32 * k);
    for (int k = 1; k <= 9; ++k)
        powers.push_back(512 * k);
    return powers;
}

// Scaling 1 by a table power uses that one entry alone, so the result is the entry.
TEST(PowerOfTen, TableEntriesAreTheNearestExtendedValues)
{
    for (const int n : TablePowers())
        EXPECT_TRUE(SameValue(ScaleByPowerOfTen(1.0L, n), NearestPowerOfTen(n))) << "10^" << n;
}

struct StepCase {
    Extended value;
    std::int64_t n;
    std::vector<int> factors; // the table powers applied, in order
};

// Every scaling is the chain of its table factors, each step rounded: never
// one combined power (1e33 and 1e-30 differ from the nearest values).
TEST(PowerOfTen, ScalesByUpToThreeRoundedFactorsInOrder)
{
    // For 4999 the split is 4999 mod 32 = 7, then 384, then 4608. The start values keep the steps
    // within range: 1e-4000 scaled by 5119 ends near 1e1119.
    const std::vector<StepCase> cases = {
        {3.0L, 27, {27}},
        {1.0L, 33, {1, 32}},
        {1.0L, -30, {30}},
        {7.0L, 543, {31, 512}},
        {7.0L, 575, {31, 32, 512}},
        {7.0L, -575, {31, 32, 512}},
        {1.0L, 512, {0, 512}},
        {1e-100L, 4999, {7, 384, 4608}},
        {1e100L, -4999, {7, 384, 4608}},
        {1e-4000L, 5119, {31, 480, 4608}},
    };
    for (const StepCase& c : cases) {
        Extended expected = c.value;
        for (const int power : c.factors)
            expected = c.n > 0 ? expected * NearestPowerOfTen(power) : expected / NearestPowerOfTen(power);
        EXPECT_TRUE(SameValue(ScaleByPowerOfTen(c.value, c.n), expected))
            << c.value << " scaled by 10^" << c.n;
    }
    EXPECT_TRUE(SameValue(ScaleByPowerOfTen(1.0L, 33), 0xc.5371912364ce306p+106L));
    EXPECT_TRUE(SameValue(ScaleByPowerOfTen(1.0L, -30), 0xa.2425ff75e14fc31p-103L));
}

TEST(PowerOfTen, FromPower5120OnGivesInfinityOrZeroWithoutError)
{
    constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();
    // The cut-off looks at n alone: 1e-4900 by 10^5120 would be 1e220, which fits, yet gives
    // infinity. The lowest int64 has no positive counterpart, so its row guards against plain
    // negation.
    const struct {
        Extended value;
        std::int64_t n;
        Extended expected;
    } cases[] = {
        {1.0L, 5120, Infinity},
        {1e-4900L, 5120, Infinity},
        {1.0L, std::numeric_limits<std::int64_t>::max(), Infinity},
        {1.0L, -5120, 0.0L},
        {1e4900L, -5120, 0.0L},
        {1.0L, std::numeric_limits<std::int64_t>::min(), 0.0L},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(SameValue(ScaleByPowerOfTen(c.value, c.n), c.expected)) << c.value << " by 10^" << c.n;
}

TEST(PowerOfTen, BeyondTheRangeOverflowsAndBelowItUnderflowsQuietly)
{
    EXPECT_THROW(ScaleByPowerOfTen(1.0L, 4933), EOverflow);
    EXPECT_THROW(ScaleByPowerOfTen(1e4000L, 1000), EOverflow);
    // Far below the smallest subnormal, about 3.6e-4951, so the result rounds to 0.
    EXPECT_EQ(ScaleByPowerOfTen(1.0L, -5119), 0.0L);
    EXPECT_GT(ScaleByPowerOfTen(1.0L, -4940), 0.0L); // subnormal
}

} // namespace
} // namespace skarvel::test
