#include "core/checked_math.h"
#include "core/errors.h"
#include "core/float_unit.h"
#include "core/projection.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace skarvel {
namespace {

constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();

// The start values' figures as a freshly started program computes them.
const std::array<std::string, ResultLabelCount> StartFigures = {
    "244.73 cm", "34.77",     "9.63",      "195.78 cm", "110.13 cm",
    "146.84 cm", "195.78 cm", "224.63 cm", "244.73 cm",
};

struct FaultCase {
    std::string name;
    std::function<Extended()> operation;
    std::string errorClass;
};

TEST(CheckedMath, ClassifiesFaultsAndLeavesAFreshFloatUnit)
{
    volatile Extended zero = 0.0L; // kept out of constant folding
    const std::vector<FaultCase> cases = {
        {"1/0", [&] { return Div(1.0L, zero); }, "EZeroDivide"},
        {"-1/-0", [&] { return Div(-1.0L, -zero); }, "EZeroDivide"},
        {"0/0", [&] { return Div(zero, zero); }, "EInvalidOp"},
        {"inf-inf", [] { return Sub(Infinity, Infinity); }, "EInvalidOp"},
        {"-inf+inf", [] { return Add(-Infinity, Infinity); }, "EInvalidOp"},
        {"0*inf", [&] { return Mul(zero, Infinity); }, "EInvalidOp"},
        {"inf/inf", [] { return Div(Infinity, Infinity); }, "EInvalidOp"},
        {"sqrt(-1)", [] { return Sqrt(-1.0L); }, "EInvalidOp"},
        {"signalling NaN", [] { return Add(std::numeric_limits<Extended>::signaling_NaN(), 1.0L); },
         "EInvalidOp"},
        {"(1e2500)^2", [] { return Mul(1e2500L, 1e2500L); }, "EOverflow"},
        {"max+max", [] { return Add(LDBL_MAX, LDBL_MAX); }, "EOverflow"},
        {"max/0.5", [] { return Div(LDBL_MAX, 0.5L); }, "EOverflow"},
    };
    for (const FaultCase& c : cases) {
        try {
            const Extended result = c.operation();
            ADD_FAILURE() << c.name << " gave " << result;
        } catch (const EMathError& error) {
            EXPECT_EQ(error.ClassName(), c.errorClass) << c.name;
        }
        EXPECT_TRUE(FloatUnitIsClean()) << "after " << c.name;
        EXPECT_EQ(Project("25.4", "31.5", "335", 0).figures.texts, StartFigures) << "after " << c.name;
    }
}

TEST(CheckedMath, UnderflowInfinitiesAndQuietNansAreNoFaults)
{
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
    EXPECT_EQ(std::fpclassify(Div(LDBL_MIN, 4.0L)), FP_SUBNORMAL);
    EXPECT_TRUE(std::isnan(Mul(std::numeric_limits<Extended>::quiet_NaN(), 0.0L)));
    EXPECT_TRUE(FloatUnitIsClean());
}

} // namespace
} // namespace skarvel
