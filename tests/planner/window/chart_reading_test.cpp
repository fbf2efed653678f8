// The chart read at a glance: an axis over the room with a margin, both value
// axes from zero without a crossing of the curves, the room and the plan's
// marks in the legend only when they are on view, one grey for a plan without
// a solution, a hint that says why nothing is plotted, and a read-out of the
// curves under the pointer.
#include "planner/window/plan_chart.h"
#include "planner/window/side_view.h"

#include "tests/planner/window/drawn_plans.h"

#include <QApplication>
#include <QAreaSeries>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace skarvel::test {
namespace {

using planner::Field;
using planner::Unsolved;

// The series and axes belong to the chart, the read-out to the view.
template <class Object> Object& Find(planner::PlanChart& chart, const char* name)
{
    auto* object = chart.chart()->findChild<Object*>(QString::fromLatin1(name));
    if (!object)
        object = chart.findChild<Object*>(QString::fromLatin1(name));
    EXPECT_NE(object, nullptr) << name;
    return *object;
}

bool InLegend(planner::PlanChart& chart, const char* seriesName)
{
    const QList<QLegendMarker*> markers =
        chart.chart()->legend()->markers(&Find<QAbstractSeries>(chart, seriesName));
    // The legend lays its markers out once events have run.
    QApplication::processEvents();
    return chart.chart()->legend()->isVisible() && !markers.isEmpty() && markers.front()->isVisible();
}

struct SpanCase {
    std::string name;
    PlanCase plan;
    // What the lens-to-screen axis must show, and the most it may span.
    double from;
    double to;
    double widest;
};

void PrintTo(const SpanCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChartAxes : public testing::TestWithParam<SpanCase> {};

TEST_P(ChartAxes, SpanTheRoomOrThePlanFromZeroWithoutCrossing)
{
    const SpanCase& c = GetParam();
    planner::PlanChart chart;
    chart.SetPlan(Solved(c.plan));
    const auto& lensScreen = Find<QValueAxis>(chart, "lensScreenAxis");
    EXPECT_LE(lensScreen.min(), c.from);
    EXPECT_GE(lensScreen.max(), c.to);
    EXPECT_LE(lensScreen.max() - lensScreen.min(), c.widest);

    // Both value axes from zero, each curve inside its own.
    const auto& sizeAxis = Find<QValueAxis>(chart, "pictureSizeAxis");
    const auto& panelLensAxis = Find<QValueAxis>(chart, "panelLensAxis");
    EXPECT_EQ(sizeAxis.min(), 0.0);
    EXPECT_EQ(panelLensAxis.min(), 0.0);
    // The curves' heights on the plot: g's stays below D's at every point,
    // with D taken from the thin lens at each point's b, V = (b − f) / f.
    const planner::DrawnPlan plan = Solved(c.plan);
    const double f = plan.solution.focalLength;
    const auto& panelLens = Find<QLineSeries>(chart, "panelLensSeries");
    for (const QPointF& point : panelLens.points()) {
        const double b = point.x();
        const double d = (b - f) / f * plan.panelDiagonal.value_or(1.0);
        EXPECT_LT(point.y() / panelLensAxis.max(), d / sizeAxis.max()) << "at b = " << b;
        EXPECT_LE(d, sizeAxis.max());
    }
}

// The worked case's room of 300–450 cm took 100–600 cm before; a plan
// outside the room widens the axis to show it; without a room the axis
// spans the plan's distance with a margin.
INSTANTIATE_TEST_SUITE_P(
    Plans, ChartAxes,
    testing::Values(SpanCase{"room", WorkedCase(), 300.0, 450.0, 250.0},
                    SpanCase{"before_the_room",
                             {"near", {{Field::FocalLength, 31.5}, {Field::LensScreen, 163.0}}},
                             163.0,
                             450.0,
                             400.0},
                    SpanCase{"without_room",
                             {"no_room", {{Field::FocalLength, 31.5}, {Field::LensScreen, 335.0}}, 25.4, {}},
                             335.0,
                             335.0,
                             150.0},
                    SpanCase{"near_the_focal_length",
                             {"close", {{Field::FocalLength, 31.5}, {Field::LensScreen, 40.0}}, 25.4, {}},
                             40.0,
                             40.0,
                             20.0}),
    NameOfRow<SpanCase>);

TEST(ChartLegend, RoomOnlyWhenGivenAndTheRoomOfAGreyedPlanNeverShaded)
{
    planner::PlanChart chart;
    chart.resize(700, 300);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    PlanCase noRoom = WorkedCase();
    noRoom.room.reset();
    chart.SetPlan(Solved(noRoom));
    EXPECT_FALSE(InLegend(chart, "roomSeries"));
    // The plan's marks are named in the legend.
    EXPECT_TRUE(InLegend(chart, "planPictureSizeSeries"));
    EXPECT_TRUE(InLegend(chart, "planPanelLensSeries"));

    chart.SetPlan(Solved(WorkedCase()));
    EXPECT_TRUE(InLegend(chart, "roomSeries"));
    const auto& room = Find<QAreaSeries>(chart, "roomSeries");
    EXPECT_EQ(room.upperSeries()->count(), 2);

    // The room typed next may be refused (450 to 300): the greyed plan shades
    // no room, names none and describes none.
    chart.MarkStale(Unsolved::NoSolution);
    EXPECT_EQ(room.upperSeries()->count(), 0);
    EXPECT_FALSE(InLegend(chart, "roomSeries"));
    EXPECT_FALSE(chart.FiguresText().contains(QStringLiteral("Room")));
    chart.SetPlan(Solved(WorkedCase()));
    EXPECT_EQ(room.upperSeries()->count(), 2);
    EXPECT_TRUE(InLegend(chart, "roomSeries"));
}

// Qt's own palette keeps the link colour blue in the disabled group; a greyed
// chart and side view show none of the active colours all the same, and the
// chart's series share one grey.
TEST(Greyed, EverySeriesAndPartTheSameGreyWhateverTheDisabledColours)
{
    QPalette palette = DistinctPalette(Qt::white, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::Link})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    const QColor link = palette.color(QPalette::Active, QPalette::Link);
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    const auto active = [&](QColor p) { return p == link || p == highlight; };

    planner::PlanChart chart;
    chart.setPalette(palette);
    chart.resize(600, 360);
    chart.SetPlan(Solved(WorkedCase()));
    ASSERT_GT(CountPixels(chart.grab().toImage(), [&](QColor p) { return p == link; }), 20);
    chart.MarkStale(Unsolved::NoSolution);
    EXPECT_EQ(CountPixels(chart.grab().toImage(), active), 0);
    const QColor grey = Find<QLineSeries>(chart, "pictureSizeSeries").pen().color();
    EXPECT_EQ(Find<QLineSeries>(chart, "panelLensSeries").pen().color(), grey);
    EXPECT_EQ(Find<QScatterSeries>(chart, "planPictureSizeSeries").brush().color(), grey);
    EXPECT_EQ(Find<QScatterSeries>(chart, "planPanelLensSeries").brush().color(), grey);

    planner::SideView view;
    view.setPalette(palette);
    view.resize(560, 260);
    view.SetPlan(Solved(WorkedCase()));
    view.MarkStale(Unsolved::NoSolution);
    EXPECT_EQ(CountPixels(view.grab().toImage(), [&](QColor p) { return p == link; }), 0);
}

// Without a plan on view the drawings ask for two values while fewer are
// given, and say that two given values have no solution.
TEST(Unsolved, TheDrawingsSayWhyNothingIsDrawn)
{
    planner::PlanChart chart;
    planner::SideView view;
    const QString askFor = QStringLiteral("Enter two set-up values");
    const QString noSolution = QStringLiteral("These values have no solution");
    EXPECT_TRUE(chart.chart()->title().startsWith(askFor));

    chart.MarkStale(Unsolved::NoSolution);
    view.MarkStale(Unsolved::NoSolution);
    EXPECT_TRUE(chart.chart()->title().startsWith(noSolution)) << chart.chart()->title().toStdString();
    EXPECT_TRUE(chart.FiguresText().startsWith(noSolution));
    EXPECT_TRUE(view.FiguresText().startsWith(noSolution)) << view.FiguresText().toStdString();
    EXPECT_FALSE(chart.chart()->legend()->isVisible());

    chart.MarkStale(Unsolved::TooFewValues);
    view.MarkStale(Unsolved::TooFewValues);
    EXPECT_TRUE(chart.chart()->title().startsWith(askFor));
    EXPECT_TRUE(view.FiguresText().startsWith(askFor));
}

// "b = 400.00 cm: D = 297.15 cm, g = 34.20 cm" as three numbers.
std::vector<double> Numbers(const QString& text)
{
    std::vector<double> numbers;
    const QRegularExpression number(QStringLiteral("[0-9]+\\.[0-9]+"));
    for (auto match = number.globalMatch(text); match.hasNext();)
        numbers.push_back(match.next().captured().toDouble());
    return numbers;
}

TEST(ChartReadout, PointerShowsTheScreenDistanceAndBothCurvesThere)
{
    planner::PlanChart chart;
    chart.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    chart.resize(700, 360);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    const planner::DrawnPlan plan = Solved(WorkedCase());
    chart.SetPlan(plan);
    QApplication::processEvents();
    auto& readout = Find<QLabel>(chart, "chartReadout");
    EXPECT_FALSE(readout.isVisible());

    auto* const curve = &Find<QLineSeries>(chart, "pictureSizeSeries");
    const auto at = [&](double b) {
        return chart.mapFromScene(chart.chart()->mapToScene(chart.chart()->mapToPosition({b, 100.0}, curve)));
    };
    QTest::mouseMove(chart.viewport(), at(400.0));
    QApplication::processEvents();
    ASSERT_TRUE(readout.isVisible());
    const std::vector<double> shown = Numbers(readout.text());
    ASSERT_EQ(shown.size(), 3U) << readout.text().toStdString();
    // Within a pixel of 400 cm, and the thin lens's D and g at the b shown.
    const double b = shown[0];
    EXPECT_NEAR(b, 400.0, 1.0);
    const double f = plan.solution.focalLength;
    EXPECT_NEAR(shown[1], 25.4 * (b - f) / f, 0.01);
    EXPECT_NEAR(shown[2], f * b / (b - f), 0.01);
    EXPECT_TRUE(readout.text().contains(QStringLiteral("cm")));
    EXPECT_TRUE(chart.rect().contains(readout.geometry()));

    // Outside the plot: no read-out.
    QTest::mouseMove(chart.viewport(), QPoint(2, 2));
    QApplication::processEvents();
    EXPECT_FALSE(readout.isVisible());
}

} // namespace
} // namespace skarvel::test
