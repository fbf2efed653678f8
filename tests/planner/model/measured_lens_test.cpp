// The lens from the builder's measurements: any lens measured as the sun,
// the card and the lamp would show it gives its focal length back, and every
// measurement that cannot be right is named.
#include "planner/model/measured_lens.h"

#include "tests/named_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

namespace skarvel::test {
namespace {

using planner::LensMeasurement;
using planner::MeasurementFault;

double LogUniform(std::mt19937_64& random, double low, double high)
{
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
}

// Where the lamp's sharp picture lies, by the lens equation on distances to
// the principal planes (not by Newton's form, which the model uses): the lamp
// stands s = X + (f - sf) before H', its picture s' = fs/(s - f) behind H,
// which is Y = s' - (f - pf) behind the panel-side glass.
double PictureDistance(const planner::Lens& lens, double lampDistance)
{
    const double f = lens.focalLength;
    const double s = lampDistance + (f - lens.screenFocus);
    return f * s / (s - f) - (f - lens.panelFocus);
}

TEST(MeasuredLens, AnyLensMeasuredGivesItsFocalLengthBack)
{
    std::mt19937_64 random(20261216);
    for (int sample = 0; sample < 10000; ++sample) {
        const double f = LogUniform(random, 1.0, 200.0);
        const planner::Lens lens{f, f * LogUniform(random, 0.01, 2.0), f * LogUniform(random, 0.05, 2.0),
                                 f * LogUniform(random, 0.05, 2.0)};
        const double lamp = lens.screenFocus + f * LogUniform(random, 0.01, 100.0);
        const LensMeasurement measurement{lens.panelFocus, lens.screenFocus, lamp,
                                          PictureDistance(lens, lamp), lens.length};
        const planner::MeasuredLens measured = planner::MeasureLens(measurement);
        ASSERT_TRUE(measured.lens) << "f " << f;
        EXPECT_TRUE(measured.faults.empty());
        EXPECT_NEAR(measured.lens->focalLength, f, 1e-12 * f);
        EXPECT_EQ(measured.lens->panelFocus, lens.panelFocus);
        EXPECT_EQ(measured.lens->screenFocus, lens.screenFocus);
        EXPECT_EQ(measured.lens->length, lens.length);
    }
}

// The worked measurement: pf 8, sf 9, the lamp 109 cm before the glass and its
// picture 33 cm behind: x = 100, x' = 25, f = 50.
TEST(MeasuredLens, NewtonsFormOnAWorkedMeasurement)
{
    const planner::MeasuredLens measured = planner::MeasureLens({8.0, 9.0, 109.0, 33.0, 12.0});
    ASSERT_TRUE(measured.lens);
    EXPECT_EQ(measured.lens->focalLength, 50.0);
}

struct FaultRow {
    std::string_view name;
    LensMeasurement measurement;
    std::vector<MeasurementFault> expected;
};

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class MeasurementFaults : public testing::TestWithParam<FaultRow> {};

TEST_P(MeasurementFaults, NameEveryMeasurementThatCannotBeRight)
{
    const planner::MeasuredLens measured = planner::MeasureLens(GetParam().measurement);
    EXPECT_FALSE(measured.lens);
    EXPECT_EQ(measured.faults, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    MeasuredLens, MeasurementFaults,
    testing::Values(
        FaultRow{"PanelFocusZero", {0.0, 9.0, 109.0, 33.0, 12.0}, {MeasurementFault::PanelFocusNotPositive}},
        FaultRow{"ScreenFocusNegative",
                 {8.0, -1.0, 109.0, 33.0, 12.0},
                 {MeasurementFault::ScreenFocusNotPositive}},
        FaultRow{"LampAtTheFocus", {8.0, 9.0, 9.0, 33.0, 12.0}, {MeasurementFault::LampNotBeyondScreenFocus}},
        FaultRow{
            "LampWithinTheFocus", {8.0, 9.0, 5.0, 33.0, 12.0}, {MeasurementFault::LampNotBeyondScreenFocus}},
        FaultRow{"PictureAtTheFocus",
                 {8.0, 9.0, 109.0, 8.0, 12.0},
                 {MeasurementFault::PictureNotBeyondPanelFocus}},
        FaultRow{"LengthNegative", {8.0, 9.0, 109.0, 33.0, -0.5}, {MeasurementFault::LengthNegative}},
        // The foci swapped by mistake and the lamp measured from the wrong glass:
        // each measurement is named once.
        FaultRow{"SeveralAtOnce",
                 {-8.0, 9.0, 4.0, -9.0, 12.0},
                 {MeasurementFault::PanelFocusNotPositive, MeasurementFault::LampNotBeyondScreenFocus,
                  MeasurementFault::PictureNotBeyondPanelFocus}},
        FaultRow{"NaN", {8.0, 9.0, NaN, 33.0, 12.0}, {MeasurementFault::NotFinite}},
        FaultRow{"Infinite", {8.0, 9.0, 109.0, Infinity, 12.0}, {MeasurementFault::NotFinite}}),
    RowName{});

} // namespace
} // namespace skarvel::test
