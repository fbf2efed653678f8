/*
 * Drives the checked operations into faults and into harmless special cases. Each fault row must
 * throw an EMathError with the named class, after which the float unit has to be clean and a whole
 * projection has to give the start figures, so that one fault cannot spoil later calculations. The
 * last test covers results that must come back as values without any throw.
 */
#include "core/checked_math.h"
#include "core/errors.h"
#include "core/float_unit.h"
#include "core/projection.h"
#include "tests/core/start_figures.h"
#include "tests/named_rows.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();

struct FaultCase {
    std::string name;
    // Held as a callable so that the fault happens inside the test's try block and not while the
    // table is being initialised.
    std::function<Extended()> operation;
    std::string errorClass;
};

// Zero, kept out of constant folding.
Extended Zero()
{
    volatile Extended zero = 0.0L;
    return zero;
}

// A zero divisor gives EZeroDivide only under a nonzero dividend; 0/0 has no defined value and is
// EInvalidOp. 1e2500 fits an Extended, but its square, 1e5000, exceeds the maximum of about
// 1.19e4932.
const FaultCase FaultCases[] = {
    {"1/0", [] { return Div(1.0L, Zero()); }, "EZeroDivide"},
    {"-1/-0", [] { return Div(-1.0L, -Zero()); }, "EZeroDivide"},
    {"0/0", [] { return Div(Zero(), Zero()); }, "EInvalidOp"},
    {"inf-inf", [] { return Sub(Infinity, Infinity); }, "EInvalidOp"},
    {"-inf+inf", [] { return Add(-Infinity, Infinity); }, "EInvalidOp"},
    {"0*inf", [] { return Mul(Zero(), Infinity); }, "EInvalidOp"},
    {"inf/inf", [] { return Div(Infinity, Infinity); }, "EInvalidOp"},
    {"sqrt(-1)", [] { return Sqrt(-1.0L); }, "EInvalidOp"},
    {"signalling NaN", [] { return Add(std::numeric_limits<Extended>::signaling_NaN(), 1.0L); },
     "EInvalidOp"},
    {"(1e2500)^2", [] { return Mul(1e2500L, 1e2500L); }, "EOverflow"},
    {"max+max", [] { return Add(LDBL_MAX, LDBL_MAX); }, "EOverflow"},
    {"max/0.5", [] { return Div(LDBL_MAX, 0.5L); }, "EOverflow"},
};

// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of
// FaultCase.
void PrintTo(const FaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class CheckedMathFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckedMathFaults, ClassifiesTheFaultAndLeavesAFreshFloatUnit)
{
    try {
        const Extended result = GetParam().operation();
        ADD_FAILURE() << "gave " << result;
    } catch (const EMathError& error) {
        EXPECT_EQ(error.ClassName(), GetParam().errorClass);
    }
    // Checked before Project does any arithmetic, so it sees the state the fault left.
    EXPECT_TRUE(FloatUnitIsClean());
    EXPECT_EQ(Project("25.4", "31.5", "335", 0).figures.texts, StartFigures);
}

INSTANTIATE_TEST_SUITE_P(Table, CheckedMathFaults, ::testing::ValuesIn(FaultCases),
                         [](const auto& row) { return NumberedName(row.index, row.param.name); });

TEST(CheckedMath, UnderflowInfinitiesAndQuietNansAreNoFaults)
{
    ResetFloatUnit(); // whatever the tests before left behind
    // The results are computed while the array is built, so an unexpected throw ends the test
    // before any comparison. Half the smallest subnormal is a tie between it and zero, and goes to
    // zero, the even one.
    const struct {
        std::string name;
        Extended result, expected;
    } cases[] = {
        {"quarter of the smallest normal", Div(LDBL_MIN, 4.0L), LDBL_MIN / 4},
        {"smallest subnormal halved", Mul(LDBL_TRUE_MIN, 0.5L), 0.0L},
        {"1/inf", Div(1.0L, Infinity), 0.0L},
        {"inf+1", Add(Infinity, 1.0L), Infinity},
        {"sqrt(inf)", Sqrt(Infinity), Infinity},
        {"sqrt(-0)", Sqrt(-0.0L), -0.0L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
    // Shows that the quotient stays a subnormal number and is not flushed to zero.
    EXPECT_EQ(std::fpclassify(Div(LDBL_MIN, 4.0L)), FP_SUBNORMAL);
    // A NaN is unequal even to itself, so it cannot be a row compared with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(Mul(std::numeric_limits<Extended>::quiet_NaN(), 0.0L)));
    EXPECT_TRUE(FloatUnitIsClean());
}

} // namespace
} // namespace skarvel::test
