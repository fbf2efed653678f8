// Plans with a measured or prescribed lens: the lens gives the focal length,
// one more value completes the plan, and the panel and the screen land where
// tracing through the lens puts them. Everything said twice, and every
// measurement that cannot be right, is refused naming the values.
#include "planner/model/plan.h"
#include "planner/model/prescription.h"
#include "tests/planner/model/prescription_samples.h"
#include "tests/planner/model/two_lenses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;
using planner::PlanInput;
using planner::Problem;
using planner::Reason;

// The sun's distance in centimetres: its picture lies f²/1.5e13 beyond the
// focal point, under 1e-7 cm for a lens of 10 m, as in the builder's
// measurement.
constexpr double Sun = 1.496e13;

// What the builder measures on two thin lenses d apart, traced lens by lens:
// the sun's picture from either side (pf, sf), and the lamp X before the
// screen-side glass pictured behind the panel-side glass (the lens turned
// round: light from the screen side).
PlanInput Measured(const TwoLenses& lenses, double lampDistance)
{
    const TwoLenses turned{lenses.second, lenses.first, lenses.distance};
    PlanInput input;
    input.lensData = {lenses.distance, turned.Trace(Sun).glassScreen, lenses.Trace(Sun).glassScreen};
    input.lampSighting = planner::LampSighting{lampDistance, turned.Trace(lampDistance).glassScreen};
    return input;
}

TEST(DescribedLens, AMeasuredLensPutsTheScreenWhereTheTraceDoes)
{
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int checked = 0;
    while (checked < 2000) {
        const TwoLenses lenses{(unit(random) - 0.3) / 10.0, (unit(random) - 0.3) / 10.0, 20.0 * unit(random)};
        const planner::Lens lens = lenses.FirstOrder();
        if (!(lens.focalLength > 1.0 && lens.focalLength < 1000.0 && lens.panelFocus > 0.0 &&
              lens.screenFocus > 0.0 && lens.length > 0.0))
            continue;
        PlanInput input =
            Measured(lenses, lens.screenFocus +
                                 lens.focalLength * std::exp(std::log(100.0) * (2.0 * unit(random) - 1.0)));
        const double a = lens.panelFocus + lens.focalLength * (0.05 + 5.0 * unit(random));
        const TwoLenses::Picture picture = lenses.Trace(a);
        if (!(picture.glassScreen > 0.0))
            continue;
        input.Give(Field::PanelGlass, a);
        const planner::PlanResult result = planner::Solve(input);
        ASSERT_EQ(result.Solutions().size(), 1U) << "f " << lens.focalLength << " a " << a;
        ++checked;
        const planner::Solution& s = result.Solutions()[0];
        const double scale = a + picture.glassScreen + lens.length + 2.0 * lens.focalLength;
        EXPECT_NEAR(s.focalLength, lens.focalLength, 1e-7 * lens.focalLength);
        EXPECT_NEAR(s.glassScreen, picture.glassScreen, 1e-7 * scale * picture.magnification);
        EXPECT_NEAR(s.magnification, picture.magnification, 1e-7 * picture.magnification);
        EXPECT_EQ(s.lens.length, lens.length);
    }
}

// The projection triplet scaled to 330 mm and turned round, by its surfaces
// in millimetres, with the screen 3 m from its front glass: the panel stands
// 311.7 mm behind its rear glass, and the lens's data are the data sheet's.
TEST(DescribedLens, TheTripletsPrescriptionPutsThePanelBehindItsRearGlass)
{
    PlanInput input;
    input.prescription = Scaled(Reversed(Triplet()), 6.6);
    input.Give(Field::GlassScreen, 300.0);
    const planner::PlanResult result = planner::Solve(input);
    ASSERT_EQ(result.Solutions().size(), 1U);
    const planner::Solution& s = result.Solutions()[0];
    EXPECT_NEAR(s.panelGlass, 31.17, 5e-3);
    EXPECT_EQ(s.glassScreen, 300.0);
    EXPECT_NEAR(s.focalLength, 33.0, 5e-3);
    EXPECT_NEAR(s.lens.panelFocus, 27.217, 5e-3);
    EXPECT_NEAR(s.lens.screenFocus, 24.487, 5e-3);
}

struct DescriptionFault {
    std::string name;
    PlanInput input;
    Problem expected;
};

void PrintTo(const DescriptionFault& fault, std::ostream* out)
{
    *out << fault.name;
}

class DescriptionFaults : public ::testing::TestWithParam<DescriptionFault> {};

// Each fault is named at its value, with the values it is measured against,
// and alone: nothing else of the plan is said to be wrong.
TEST_P(DescriptionFaults, AreNamedWithTheirValues)
{
    const planner::PlanResult result = planner::Solve(GetParam().input);
    ASSERT_FALSE(result.Solved());
    ASSERT_EQ(result.problems.size(), 1U) << static_cast<int>(result.problems[0].reason);
    const Problem& problem = result.problems[0];
    const Problem& expected = GetParam().expected;
    EXPECT_EQ(problem.field, expected.field);
    EXPECT_EQ(problem.reason, expected.reason);
    EXPECT_NEAR(problem.value, expected.value, 1e-3);
    EXPECT_NEAR(problem.limit, expected.limit, 1e-3);
    EXPECT_EQ(problem.other, expected.other);
    EXPECT_EQ(problem.prescriptionError, expected.prescriptionError);
}

// A lens measured at pf 20, sf 15 with a lamp 115 cm before it pictured
// 45 cm behind it: f = √(100·25) = 50.
PlanInput MeasuredFifty(std::optional<double> panelFocus = 20.0, double lampDistance = 115.0,
                        double pictureDistance = 45.0)
{
    PlanInput input;
    input.lensData = {10.0, panelFocus, 15.0};
    input.lampSighting = planner::LampSighting{lampDistance, pictureDistance};
    return input;
}

PlanInput With(PlanInput input, Field field, double value)
{
    input.Give(field, value);
    return input;
}

PlanInput Prescribed(std::vector<planner::Surface> surfaces)
{
    PlanInput input;
    input.prescription = std::move(surfaces);
    return input;
}

std::vector<DescriptionFault> DescriptionFaultCases()
{
    PlanInput prescribedWithLength = With(Prescribed(Singlet()), Field::GlassScreen, 300.0);
    prescribedWithLength.lensData.length = 12.0;
    Problem diverging{Field::Givens, Reason::PrescriptionUnusable, 0.0};
    diverging.prescriptionError = planner::PrescriptionError::Diverging;
    return {
        {"FocalLengthBesideAMeasurement",
         With(With(MeasuredFifty(), Field::FocalLength, 48.0), Field::GlassScreen, 300.0),
         {Field::FocalLength, Reason::FocalLengthFromLens, 48.0, 50.0, Field::LensLampDistance}},
        {"FocalLengthBesideAPrescription",
         With(With(Prescribed(Singlet()), Field::FocalLength, 9.8), Field::GlassScreen, 300.0),
         {Field::FocalLength, Reason::FocalLengthFromLens, 9.8, 9.8426, Field::Givens}},
        {"TwoDistancesBesideTheLens",
         With(With(MeasuredFifty(), Field::GlassScreen, 300.0), Field::PanelScreen, 400.0),
         {Field::GlassScreen, Reason::NotOneBesideLens, 300.0, 0.0, Field::PanelScreen}},
        {"NothingBesideTheLens", MeasuredFifty(), {Field::Givens, Reason::NotOneBesideLens, 0.0}},
        {"MeasurementWithoutPanelFocus",
         With(MeasuredFifty(std::nullopt), Field::GlassScreen, 300.0),
         {Field::LensPanelFocus, Reason::MeasurementNeedsFocus}},
        {"LampAtTheScreenFocus",
         With(MeasuredFifty(20.0, 15.0), Field::GlassScreen, 300.0),
         {Field::LensLampDistance, Reason::NotBeyondMeasuredFocus, 15.0, 15.0, Field::LensScreenFocus}},
        {"PictureInsideThePanelFocus",
         With(MeasuredFifty(20.0, 115.0, 19.0), Field::GlassScreen, 300.0),
         {Field::LensLampPicture, Reason::NotBeyondMeasuredFocus, 19.0, 20.0, Field::LensPanelFocus}},
        {"LampDistanceBelowZero",
         With(MeasuredFifty(20.0, -115.0), Field::GlassScreen, 300.0),
         {Field::LensLampDistance, Reason::NotPositive, -115.0}},
        {"LengthBesideAPrescription",
         prescribedWithLength,
         {Field::LensLength, Reason::GivenByPrescription, 12.0}},
        {"DivergingPrescription",
         With(Prescribed({{-100.0, 5.0, 1.5}, {100.0, 0.0, 1.0}}), Field::GlassScreen, 300.0), diverging},
    };
}

INSTANTIATE_TEST_SUITE_P(Planner, DescriptionFaults, ::testing::ValuesIn(DescriptionFaultCases()),
                         [](const testing::TestParamInfo<DescriptionFault>& param) {
                             return param.param.name;
                         });

} // namespace
} // namespace skarvel::test
