// Plans at the edge of what a double holds: the focal length and a distance
// many orders of magnitude apart, or a distance one unit in the last place
// beyond the focal length. The chart and the side view draw each of them, or
// say in the chart's place that they cannot, and always finish with a bounded
// number of points.
#include "planner/window/chart_curves.h"
#include "planner/window/plan_chart.h"
#include "planner/window/side_view.h"

#include "tests/planner/window/drawn_plans.h"
#include "tests/planner/window/hang_watchdog.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;

constexpr std::array PairFields = {Field::FocalLength, Field::PanelLens,     Field::LensScreen,
                                   Field::PanelScreen, Field::Magnification, Field::PictureDiagonal};

// The two cases found by hand, then random pairs of givens with values from
// 10^-12 to 10^15 and rooms around the screen distance.
std::vector<planner::DrawnPlan> ExtremePlans()
{
    std::vector<planner::DrawnPlan> plans;
    const auto add = [&plans](planner::PlanInput input) {
        const planner::PlanResult result = planner::Solve(input);
        for (const planner::Solution& solution : result.Solutions())
            plans.push_back(
                {solution, input.panelDiagonal, input.aspect, input.fNumber, input.room, input.lightEngine});
    };
    planner::PlanInput tiny;
    tiny.panelDiagonal = 25.4;
    tiny.Give(Field::FocalLength, 0.000000001);
    tiny.Give(Field::LensScreen, 1000000000000.0);
    add(tiny);
    planner::PlanInput ulp;
    ulp.panelDiagonal = 25.4;
    ulp.Give(Field::FocalLength, 31.5);
    ulp.Give(Field::LensScreen, std::nextafter(31.5, 100.0));
    add(ulp);
    ulp.room = planner::Room{std::nextafter(31.5, 100.0), std::nextafter(31.5, 100.0)};
    add(ulp);

    std::mt19937_64 random(3);
    std::uniform_int_distribution<std::size_t> field(0, PairFields.size() - 1);
    std::uniform_real_distribution<double> exponent(-12.0, 15.0);
    std::uniform_int_distribution<int> ulps(0, 4);
    std::bernoulli_distribution coin;
    while (plans.size() < 300) {
        planner::PlanInput input;
        input.panelDiagonal = std::pow(10.0, exponent(random) / 3.0);
        input.fNumber = 4.0;
        const Field first = PairFields[field(random)];
        Field second = PairFields[field(random)];
        if (first == second || (planner::IsPictureSize(first) && planner::IsPictureSize(second)))
            continue;
        const double value = std::pow(10.0, exponent(random));
        input.Give(first, value);
        // Half the pairs lie a few units in the last place apart.
        double other = std::pow(10.0, exponent(random));
        if (coin(random)) {
            other = value;
            for (int step = ulps(random); step >= 0; --step)
                other = std::nextafter(other, HUGE_VAL);
        }
        input.Give(second, other);
        if (coin(random))
            input.room = planner::Room{other, std::nextafter(other * (coin(random) ? 1.0 : 3.0), HUGE_VAL)};
        add(input);
    }
    return plans;
}

struct AxisCase {
    double low;
    double high;
    bool drawn;
};

// Ordinary ranges keep their round ends; ranges of no width or a few units in
// the last place are widened until the step lies far above the values'
// precision; ranges beyond a double are refused.
TEST(ExtremePlans, AxisStepsAlwaysAdvance)
{
    constexpr double Largest = std::numeric_limits<double>::max();
    const AxisCase cases[] = {
        {250.0, 520.0, true},
        {0.0, 0.0, true},
        {31.5, 31.5, true},
        {31.5, std::nextafter(31.5, 100.0), true},
        {1e-9, std::nextafter(1e-9, 1.0), true},
        {1e300, 1e300, true},
        {-5e-324, 5e-324, true},
        {0.0, Largest, false},
        {-Largest, Largest, false},
        {450.0, 300.0, false},
        {0.0, std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), 1.0, false},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        const std::optional<planner::AxisScale> scale = planner::ScaleAxis(c.low, c.high);
        ASSERT_EQ(scale.has_value(), c.drawn);
        if (!scale)
            continue;
        EXPECT_LE(scale->from, c.low);
        EXPECT_GE(scale->to, c.high);
        EXPECT_LT(scale->from, scale->to);
        // Each tick at least a million units in the last place beyond the one before.
        const double magnitude = std::max(std::abs(scale->from), std::abs(scale->to));
        EXPECT_GT(scale->step, magnitude * std::numeric_limits<double>::epsilon() * 1e6);
        EXPECT_LE((scale->to - scale->from) / scale->step, 20.0);
    }
    EXPECT_EQ(planner::ScaleAxis(250.0, 520.0)->step, 100.0);
    EXPECT_EQ(planner::ScaleAxis(250.0, 520.0)->from, 200.0);
    EXPECT_EQ(planner::ScaleAxis(250.0, 520.0)->to, 600.0);
}

TEST(ExtremePlans, ChartAndSideViewFinishWithBoundedPoints)
{
    const HangWatchdog watchdog(std::chrono::seconds(60), "drawing extreme plans");
    planner::PlanChart chart;
    planner::SideView side;
    chart.resize(500, 300);
    side.resize(500, 300);
    chart.show();
    side.show();
    auto* const panelLens = chart.chart()->findChild<QLineSeries*>(QStringLiteral("panelLensSeries"));
    ASSERT_NE(panelLens, nullptr);
    const std::size_t emptyItems = static_cast<std::size_t>(chart.scene()->items().size());
    int drawn = 0;
    const std::vector<planner::DrawnPlan> plans = ExtremePlans();
    for (const planner::DrawnPlan& plan : plans) {
        SCOPED_TRACE(testing::Message()
                     << "f = " << plan.solution.focalLength << ", b = " << plan.solution.lensScreen);
        chart.SetPlan(plan);
        side.SetPlan(plan);
        // Grabbing lays the axes out and paints: where the ticks were made.
        chart.grab();
        side.grab();
        QApplication::processEvents();
        EXPECT_LE(panelLens->count(), planner::PlanChart::CurvePoints);
        for (const QPointF& point : panelLens->points())
            ASSERT_TRUE(std::isfinite(point.x()) && std::isfinite(point.y()));
        // Ticks, labels and grid lines: a handful per axis, not a flood.
        EXPECT_LT(static_cast<std::size_t>(chart.scene()->items().size()), emptyItems + 400);
        // Either axes with ticks that advance, or a title saying why not.
        if (chart.chart()->title().isEmpty()) {
            ++drawn;
            for (auto* const axis : chart.chart()->findChildren<QValueAxis*>()) {
                EXPECT_LT(axis->min(), axis->max()) << axis->objectName().toStdString();
                EXPECT_GT(axis->min() + axis->tickInterval(), axis->min())
                    << axis->objectName().toStdString();
                EXPECT_LE((axis->max() - axis->min()) / axis->tickInterval(), 20.0)
                    << axis->objectName().toStdString();
            }
        } else {
            EXPECT_FALSE(chart.chart()->legend()->isVisible());
            EXPECT_TRUE(chart.accessibleDescription().contains(chart.chart()->title()));
        }
    }
    // Giving up is for the edge alone: most extreme plans are still drawn.
    RecordProperty("drawn", drawn);
    EXPECT_GT(drawn, static_cast<int>(plans.size()) / 2);
}

} // namespace
} // namespace skarvel::test
