// The chart: its series hold the thin-lens curves over the screen distances
// of interest, the plan's marks and the room's span, in the chosen unit and
// rewritten in place for every plan; the palette's colours; the figures for
// screen readers; painting at another size.
#include "planner/window/plan_chart.h"

#include "tests/planner/window/drawn_plans.h"

#include <QAccessible>
#include <QApplication>
#include <QAreaSeries>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

namespace skarvel::test {
namespace {

using planner::Field;

// One plan drawn in one unit. The plan's lengths are in centimetres throughout; the unit affects
// what the chart plots, so the same plan can appear in two rows.
struct ChartCase {
    std::string name;
    PlanCase plan;
    planner::LengthUnit unit;
};

void PrintTo(const ChartCase& c, std::ostream* out)
{
    *out << c.name;
}

// Matches both the class and the object name, for series and axes alike. The reference is to the
// chart's live object, so a caller that keeps it sees later changes to the chart.
template <class Series> Series& Find(planner::PlanChart& chart, const char* name)
{
    auto* const series = chart.chart()->findChild<Series*>(QString::fromLatin1(name));
    EXPECT_NE(series, nullptr) << name;
    return *series;
}

// Used with EXPECT_PRED2, which prints both values when the comparison fails.
bool Close(double actual, double expected)
{
    // Relative for large values and absolute below 1: an expected 335 may be off by 3.35e-10, an
    // expected 0.01 by 1e-12. The floor of 1 keeps the tolerance from vanishing near zero.
    return std::abs(actual - expected) <= 1e-12 * std::max(1.0, std::abs(expected));
}

class ChartSeries : public testing::TestWithParam<ChartCase> {};

// Recomputes the curves from the solution's focal length and compares them with the points held by
// the series, then checks the marks, the room and finally the axes against those points.
TEST_P(ChartSeries, ThinLensCurvesPlanMarksAndRoomInTheUnit)
{
    const ChartCase& c = GetParam();
    const planner::DrawnPlan plan = Solved(c.plan);
    const planner::Solution& solution = plan.solution;
    // Centimetres in one chart unit, 100 for metres. Plotted values are multiplied by it to get
    // back to centimetres, and expected lengths are divided by it.
    const double unit = c.unit.centimetres;
    planner::PlanChart chart;
    chart.SetUnit(c.unit);
    // A different plan first: the second one must replace all of it.
    chart.SetPlan(Solved({"other", {{Field::FocalLength, 12.0}, {Field::LensScreen, 90.0}}, 20.0, {}}));
    // The earlier plan differs in focal length, distance and panel, so points left over from it
    // would fail the checks below.
    chart.SetPlan(plan);
    // Two curves, two marks and the room. Two plans have been set by now, so a chart that added
    // series for each plan would hold more than five.
    ASSERT_EQ(chart.chart()->series().size(), 5);

    const auto& size = Find<QLineSeries>(chart, "pictureSizeSeries");
    const auto& panelLens = Find<QLineSeries>(chart, "panelLensSeries");
    ASSERT_EQ(panelLens.count(), planner::PlanChart::CurvePoints);
    const double f = solution.focalLength;
    for (int i = 0; i < panelLens.count(); ++i) {
        // The formula needs centimetres, so x is converted first and the result converted back.
        // With f = 31.5 and b = 335 it gives 31.5 * 335 / 303.5 = 34.77 cm, plotted as 0.3477 in
        // metres.
        const double b = panelLens.at(i).x() * unit;
        EXPECT_PRED2(Close, panelLens.at(i).y(), f * b / (b - f) / unit) << "point " << i;
        // Distances must rise strictly: a repeated or reversed point would make the line fold back
        // on itself.
        if (i > 0) {
            EXPECT_GT(panelLens.at(i).x(), panelLens.at(i - 1).x());
        }
    }
    // The picture size grows in proportion: a straight line over the same span.
    const double sizePerMagnification = plan.panelDiagonal ? *plan.panelDiagonal / unit : 1.0;
    // Two ends are enough for a straight line, whereas the panel distance bends and needs many
    // points.
    ASSERT_EQ(size.count(), 2);
    // Compared exactly, since both curves must start and stop at the same distances.
    EXPECT_EQ(size.at(0).x(), panelLens.at(0).x());
    EXPECT_EQ(size.at(1).x(), panelLens.at(panelLens.count() - 1).x());
    for (const QPointF& point : size.points()) {
        // The magnification is (b - f) / f. At b = 335 and f = 31.5 it is about 9.635, which a
        // panel of 25.4 turns into a picture of 244.73. Without a panel the factor is 1 and the
        // curve shows the magnification itself.
        const double b = point.x() * unit;
        EXPECT_PRED2(Close, point.y(), (b - f) / f * sizePerMagnification);
    }
    // From beyond the focal length to beyond the plan and the room.
    const double nearest =
        plan.room ? std::min(solution.lensScreen, plan.room->nearLensScreen) : solution.lensScreen;
    // Without a room both bounds are the plan's own distance. With one, the plan may lie before,
    // inside or behind it, so min and max decide which of them reaches further.
    const double farthest =
        plan.room ? std::max(solution.lensScreen, plan.room->farLensScreen) : solution.lensScreen;
    // The comparison is strict because at b = f the divisor b - f is zero and the panel distance
    // has no finite value.
    EXPECT_GT(size.at(0).x(), f / unit);
    EXPECT_LT(size.at(0).x(), nearest / unit);
    EXPECT_GT(size.at(size.count() - 1).x(), farthest / unit);

    const auto& planSize = Find<QScatterSeries>(chart, "planPictureSizeSeries");
    const auto& planPanelLens = Find<QScatterSeries>(chart, "planPanelLensSeries");
    ASSERT_EQ(planSize.count(), 1);
    ASSERT_EQ(planPanelLens.count(), 1);
    // The picture is read only when a panel diagonal is known; otherwise the mark sits at the
    // magnification, in line with the factor of 1 used for the curve.
    const double planSizeValue =
        plan.panelDiagonal ? solution.picture->diagonal / unit : solution.magnification;
    EXPECT_PRED2(Close, planSize.at(0).x(), solution.lensScreen / unit);
    EXPECT_PRED2(Close, planSize.at(0).y(), planSizeValue);
    EXPECT_PRED2(Close, planPanelLens.at(0).x(), solution.lensScreen / unit);
    EXPECT_PRED2(Close, planPanelLens.at(0).y(), solution.panelLens / unit);

    // The room spans its screen distances over the whole height of the plot.
    const auto& room = Find<QAreaSeries>(chart, "roomSeries");
    // The room is drawn against the picture size axis, so its height depends on that axis's final
    // range.
    const auto& sizeAxis = Find<QValueAxis>(chart, "pictureSizeAxis");
    if (plan.room) {
        const QList<QPointF> upper = room.upperSeries()->points();
        const QList<QPointF> lower = room.lowerSeries()->points();
        ASSERT_EQ(upper.size(), 2);
        ASSERT_EQ(lower.size(), 2);
        // Both edges run from the near to the far distance, which makes the area an upright
        // rectangle.
        for (const QList<QPointF>& edge : {upper, lower}) {
            EXPECT_PRED2(Close, edge.at(0).x(), plan.room->nearLensScreen / unit);
            EXPECT_PRED2(Close, edge.at(1).x(), plan.room->farLensScreen / unit);
        }
        // Exact equality ties the room to the range in force: if the axis were rescaled after the
        // room was laid out, the shade would stop short or stick out.
        EXPECT_EQ(lower.at(0).y(), sizeAxis.min());
        EXPECT_EQ(upper.at(0).y(), sizeAxis.max());
    } else {
        // The room's series still exists without a room, which keeps the count at five, but it
        // holds no points.
        EXPECT_EQ(room.upperSeries()->count(), 0);
    }

    // The axes show every point.
    const auto& lensScreenAxis = Find<QValueAxis>(chart, "lensScreenAxis");
    const auto& panelLensAxis = Find<QValueAxis>(chart, "panelLensAxis");
    EXPECT_LE(lensScreenAxis.min(), size.at(0).x());
    EXPECT_GE(lensScreenAxis.max(), size.at(size.count() - 1).x());
    for (const QPointF& point : size.points())
        EXPECT_GE(sizeAxis.max(), point.y());
    // The panel distance falls as the screen moves away, so its largest value is at the near end,
    // where the curve is steepest; both limits of the axis are checked.
    for (const QPointF& point : panelLens.points()) {
        EXPECT_LE(panelLensAxis.min(), point.y());
        EXPECT_GE(panelLensAxis.max(), point.y());
    }
}

const planner::LengthUnit Centimetres;
// With 100 centimetres to the unit, a plan at 335 cm is plotted at 3.35.
const planner::LengthUnit Metres{100.0, QStringLiteral("m"), 3};

// An empty third value in a plan leaves out the panel, an empty fourth one the room. The row with
// its screen at 200 has the plan, not the room, set the near end of the curves.
INSTANTIATE_TEST_SUITE_P(
    Plans, ChartSeries,
    testing::Values(ChartCase{"worked", WorkedCase(), Centimetres},
                    ChartCase{"worked_in_metres", WorkedCase(), Metres},
                    ChartCase{"plan_before_the_room",
                              {"near", {{Field::FocalLength, 31.5}, {Field::LensScreen, 200.0}}},
                              Centimetres},
                    ChartCase{"without_room",
                              {"no_room", {{Field::FocalLength, 31.5}, {Field::LensScreen, 335.0}}, 25.4, {}},
                              Centimetres},
                    ChartCase{"without_panel",
                              {"no_panel", {{Field::FocalLength, 31.5}, {Field::LensScreen, 335.0}}, {}},
                              Centimetres}),
    NameOfRow<ChartCase>);

TEST(ChartColours, DarkPaletteDarkChartGreyedWhenStale)
{
    // An unusual grey, so that a pixel equal to it can be counted as background.
    const QColor base(30, 30, 30);
    const QPalette palette = DistinctPalette(base, QColor(230, 230, 230));
    planner::PlanChart chart;
    chart.setPalette(palette);
    chart.resize(600, 360);
    chart.SetPlan(Solved(WorkedCase()));

    // grab renders the widget without showing it. The total comes from the image itself, so the
    // shares below hold whatever its pixel size.
    const QImage image = chart.grab().toImage();
    const int total = image.width() * image.height();
    // Multiplied before dividing: 6 / 10 alone would be 0 in integer arithmetic. At 600 by 360
    // pixels the background must exceed 129600 of 216000.
    EXPECT_GT(CountPixels(image, [&](QColor p) { return p == base; }), total * 6 / 10);
    // A light plot area or frame left over from a default theme would far exceed this twentieth;
    // text and thin lines stay below it.
    EXPECT_LT(CountPixels(image, [](QColor p) { return p.lightness() > 128; }), total / 20);

    // These references stay in use after MarkStale and the next SetPlan, which relies on the chart
    // recolouring its series in place.
    const auto& size = Find<QLineSeries>(chart, "pictureSizeSeries");
    const auto& panelLens = Find<QLineSeries>(chart, "panelLensSeries");
    EXPECT_EQ(size.pen().color(), palette.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(panelLens.pen().color(), palette.color(QPalette::Active, QPalette::Link));
    // The pen alone does not prove that anything was drawn, so the colour is looked for in the
    // image too.
    EXPECT_GT(CountPixels(
                  image, [&](QColor p) { return p == palette.color(QPalette::Active, QPalette::Highlight); }),
              20);

    // Stale curves take the disabled text colour; the next plan must bring the active colours
    // back.
    chart.MarkStale(planner::Unsolved::NoSolution);
    EXPECT_EQ(size.pen().color(), palette.color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(panelLens.pen().color(), palette.color(QPalette::Disabled, QPalette::Text));
    chart.SetPlan(Solved(WorkedCase()));
    EXPECT_EQ(size.pen().color(), palette.color(QPalette::Active, QPalette::Highlight));
}

struct FiguresCase {
    std::string name;
    QLocale locale;
    // The first entry is also the one that must be gone once the plan is cleared, so it should be
    // a number found in no text shown without a plan.
    std::vector<QString> figures;
};

void PrintTo(const FiguresCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChartFigures : public testing::TestWithParam<FiguresCase> {};

TEST_P(ChartFigures, ScreenReadersGetTheFiguresInTheLocale)
{
    planner::PlanChart chart;
    chart.setLocale(GetParam().locale);
    // Qt keeps and owns this interface, so it is not deleted here. It is fetched before there is a
    // plan and must report the later changes.
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(&chart);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());

    chart.SetPlan(Solved(WorkedCase()));
    const QString described = accessible->text(QAccessible::Description);
    EXPECT_EQ(described, chart.FiguresText());
    // Looks for the numbers alone, which leaves wording and order free but fixes the decimals and
    // the separator: 34.77 in English, 34,77 in German.
    for (const QString& figure : GetParam().figures)
        EXPECT_TRUE(described.contains(figure))
            << described.toStdString() << " lacks " << figure.toStdString();

    chart.ClearPlan();
    EXPECT_FALSE(accessible->text(QAccessible::Description).contains(GetParam().figures.front()));
}

// The plan's b, D and g, the room's ends and the focal length.
INSTANTIATE_TEST_SUITE_P(
    Locales, ChartFigures,
    testing::Values(FiguresCase{"english",
                                QLocale(QLocale::English, QLocale::UnitedStates),
                                {"335.00", "244.73", "34.77", "300.00", "450.00", "31.50"}},
                    FiguresCase{"german",
                                QLocale(QLocale::German, QLocale::Germany),
                                {"335,00", "244,73", "34,77", "300,00", "450,00", "31,50"}}),
    NameOfRow<FiguresCase>);

// The texts the chart shows: its title, the axes' titles and labels, the legend.
std::vector<QGraphicsTextItem*> ShownTexts(planner::PlanChart& chart)
{
    std::vector<QGraphicsTextItem*> texts;
    // Goes through the whole scene, as titles and labels are nested in other items. The cast drops
    // lines and shapes, and isVisible is false for a text whose parent is hidden as well.
    for (QGraphicsItem* const item : chart.scene()->items()) {
        auto* const text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->isVisible() && !text->toPlainText().isEmpty())
            texts.push_back(text);
    }
    return texts;
}

class ChartTitles : public testing::TestWithParam<QSize> {};

// One chart goes from no plan to a plan with a panel, to one without, and back to none, so each
// state must undo the previous one.
TEST_P(ChartTitles, AxisTitlesShowWholeAtEverySizeAndNothingButTheHintWithoutAPlan)
{
    planner::PlanChart chart;
    chart.resize(GetParam());
    chart.show();
    // The layout settles through posted events, so the texts are read after these have run; the
    // same holds after each change below.
    QApplication::processEvents();

    // Without a plan: the hint alone, no empty axes or legend on top of it.
    const std::vector<QGraphicsTextItem*> hint = ShownTexts(chart);
    // Stops here if there is no text, since front() needs one.
    ASSERT_EQ(hint.size(), 1U);
    EXPECT_EQ(hint.front()->toPlainText(), chart.chart()->title());
    EXPECT_FALSE(chart.chart()->legend()->isVisible());

    for (const PlanCase& plan :
         {WorkedCase(),
          PlanCase{"without_panel", {{Field::FocalLength, 31.5}, {Field::LensScreen, 335.0}}, {}}}) {
        SCOPED_TRACE(plan.name);
        chart.SetPlan(Solved(plan));
        QApplication::processEvents();
        QStringList shown;
        for (const QGraphicsTextItem* const text : ShownTexts(chart))
            shown << text->toPlainText();
        // Qt Charts shortens a title that does not fit and ends it in dots, while titleText()
        // keeps the full wording. Finding the full wording among the drawn texts therefore shows
        // that nothing was cut.
        for (const char* const name : {"lensScreenAxis", "pictureSizeAxis", "panelLensAxis"}) {
            const QString title = Find<QValueAxis>(chart, name).titleText();
            EXPECT_TRUE(shown.contains(title))
                << title.toStdString() << " not whole in " << shown.join(QStringLiteral(" | ")).toStdString();
        }
        EXPECT_TRUE(chart.chart()->legend()->isVisible());
        // The words behind the symbols are in the legend and the tooltip.
        EXPECT_TRUE(chart.toolTip().contains(QStringLiteral("panel to lens")));
    }
    chart.ClearPlan();
    QApplication::processEvents();
    EXPECT_EQ(ShownTexts(chart).size(), 1U);
}

// From the chart's least height in the window to a large one.
INSTANTIATE_TEST_SUITE_P(Sizes, ChartTitles,
                         testing::Values(QSize(360, 220), QSize(700, 220), QSize(700, 400), QSize(1200, 700)),
                         [](const testing::TestParamInfo<QSize>& row) {
                             // Gives names such as 360x220, as test names may not hold spaces or
                             // punctuation.
                             return std::to_string(row.param.width()) + "x" +
                                    std::to_string(row.param.height());
                         });

// Paints a chart of 400 by 300 into an area of 800 by 400, so neither its size nor its proportions
// fit, and checks that the widget's own layout is as before.
TEST(ChartPaint, PaintsAtTheAreaSizeAndKeepsItsOwn)
{
    const QPalette palette = DistinctPalette(Qt::white, Qt::black);
    planner::PlanChart chart;
    chart.setPalette(palette);
    chart.resize(400, 300);
    chart.SetPlan(Solved(WorkedCase()));
    chart.show();
    const QSizeF own = chart.chart()->size();
    ASSERT_EQ(own, QSizeF(400, 300));

    QImage image(900, 500, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the counts outside the area rely on white.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is examined.
        QPainter painter(&image);
        chart.Paint(painter, QRectF(50, 50, 800, 400));
    }
    EXPECT_EQ(chart.chart()->size(), own);
    // Curves and marks over the whole area, nothing outside it.
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight);
    // The area spans x from 50 to 850 and is split at 450. A chart painted at its own width of 400
    // would leave one half without a curve.
    const QImage left = image.copy(50, 50, 400, 400);
    const QImage right = image.copy(450, 50, 400, 400);
    for (const QImage& half : {left, right})
        EXPECT_GT(CountPixels(half, [&](QColor p) { return p == highlight; }), 50);
    // The strips above and below the area, y from 0 to 49 and from 450 to 499, must stay
    // untouched.
    EXPECT_EQ(CountPixels(image.copy(0, 0, 900, 50), [](QColor p) { return p != Qt::white; }), 0);
    EXPECT_EQ(CountPixels(image.copy(0, 450, 900, 50), [](QColor p) { return p != Qt::white; }), 0);
}

// At a device pixel ratio of 2 the chart has twice the pixels each way: its
// two curves, twice as long and as wide in pixels, cover about four times the
// pixels they cover at 1, not twice as lines of a fixed device width do.
TEST(ChartPaint, CurvesKeepTheirWeightAtDeviceScaleTwo)
{
    planner::PlanChart chart;
    chart.setPalette(DistinctPalette(Qt::white, Qt::black));
    chart.resize(560, 300);
    chart.SetPlan(Solved(WorkedCase()));
    chart.show();
    // Paints the chart at the given ratio and counts the wanted pixels. The image has 560 by 300
    // pixels times the ratio, while the painter still works in 560 by 300 units.
    const auto covered = [&](double ratio, const std::function<bool(QColor)>& wanted) {
        QImage image(QSize(560, 300) * ratio, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter starts, because the painter takes its scale from the image.
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.Paint(painter, QRectF(0, 0, 560, 300));
        painter.end();
        // A double, so that dividing two counts keeps the fraction.
        return static_cast<double>(CountPixels(image, wanted));
    };
    // The picture size's curve in the highlight's green, the panel distance's
    // in the link's blue; the room's pale shade is neither.
    const auto green = [](QColor p) { return p.green() > 120 && p.red() < 100 && p.blue() < 100; };
    // Ranges rather than exact colours, so that many of the blended pixels along a smoothed edge
    // count towards the curve's width.
    const auto blue = [](QColor p) { return p.blue() > 120 && p.red() < 100 && p.green() < 100; };
    // std::function gives the two lambdas, which have different types, a common one for the list.
    for (const auto& [name, wanted] :
         std::initializer_list<std::pair<const char*, std::function<bool(QColor)>>>{
             {"picture size", green}, {"panel distance", blue}}) {
        const double once = covered(1.0, wanted);
        // Keeps the divisor away from zero and large enough that a few stray pixels do not sway
        // the ratio.
        ASSERT_GT(once, 100.0) << name;
        // The limit lies between the two outcomes: a curve covering 1000 pixels would cover about
        // 4000 when scaled fully and about 2000 with a fixed line width, and must exceed 2800
        // here.
        EXPECT_GT(covered(2.0, wanted) / once, 2.8) << name;
    }
}

} // namespace
} // namespace skarvel::test
