// The side view: parts where the layout says and the layout to scale, at
// several sizes and device pixel ratios; the palette's colours, light, dark
// and greyed; the figures for screen readers.
#include "planner/window/side_view.h"

#include "tests/planner/window/drawn_plans.h"

#include <QAccessible>
#include <QLocale>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>

namespace skarvel::test {
namespace {

using planner::Field;

// The red of DistinctPalette's text draws the parts; antialiased edges blend
// it with the white background.
double RedCoverage(const QColor& colour)
{
    const bool reddish = colour.red() > 200 && std::abs(colour.green() - colour.blue()) < 40;
    return reddish ? 1.0 - colour.green() / 255.0 : 0.0;
}

// The centre of the red in one row of pixels around x.
double RedCentre(const QImage& image, int row, double x, double reach)
{
    double weight = 0.0;
    double sum = 0.0;
    for (int column = static_cast<int>(std::floor(x - reach));
         column <= static_cast<int>(std::ceil(x + reach)); ++column) {
        const double coverage = RedCoverage(image.pixelColor(column, row));
        weight += coverage;
        sum += coverage * (column + 0.5);
    }
    return weight > 0.0 ? sum / weight : -1.0;
}

// The length of the red run through a row in one column of pixels.
int RedRun(const QImage& image, int column, int row)
{
    const auto red = [&](int y) {
        return y >= 0 && y < image.height() && RedCoverage(image.pixelColor(column, y)) > 0.5;
    };
    int top = row;
    while (red(top - 1))
        --top;
    int bottom = row;
    while (red(bottom + 1))
        ++bottom;
    return red(row) ? bottom - top + 1 : 0;
}

class SideViewToScale : public testing::TestWithParam<PlanCase> {};

TEST_P(SideViewToScale, PartsWhereTheLayoutPutsThemAndTheLayoutToScale)
{
    const planner::DrawnPlan plan = Solved(GetParam());
    const planner::Solution& solution = plan.solution;
    // Only the parts and the texts in red; rays, guides and dimension lines
    // drawn in the background's white, so that nothing blends with the parts.
    QPalette partsOnly = DistinctPalette(Qt::white, Qt::red);
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::Link, QPalette::PlaceholderText})
        partsOnly.setColor(QPalette::Active, role, Qt::white);
    planner::SideView view;
    view.setPalette(partsOnly);
    view.SetPlan(plan);

    for (const QSize size : {QSize(560, 260), QSize(900, 320), QSize(320, 400)}) {
        for (const double ratio : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " at " << ratio);
            const QRectF area(QPointF(0, 0), size);
            const planner::SideViewLayout layout = view.LayoutFor(area);

            // One scale along and across the axis: g, b and the heights.
            const double scale = layout.scale;
            EXPECT_NEAR(layout.lensX - layout.panelX, solution.panelLens * scale, 1e-9);
            EXPECT_NEAR(layout.screenX - layout.lensX, solution.lensScreen * scale, 1e-9);
            EXPECT_NEAR(2.0 * layout.screenHalfHeight, planner::HeightsOf(plan).screen * scale, 1e-9);
            EXPECT_NEAR(layout.screenHalfHeight / layout.panelHalfHeight, solution.magnification, 1e-9);
            EXPECT_GE(layout.panelX - 0.5, area.left());
            EXPECT_LE(layout.screenX + 0.5, area.right());

            QImage image((size.toSizeF() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            {
                QPainter painter(&image);
                view.Paint(painter, area);
            }
            // Each part within a pixel of its place: so the drawn g and b
            // are to scale within a pixel.
            const double axis = layout.axisY * ratio;
            const auto row = [&](double halfHeight) {
                return static_cast<int>(axis - halfHeight * ratio / 2.0);
            };
            EXPECT_NEAR(RedCentre(image, row(layout.screenHalfHeight), layout.screenX * ratio, 2.5 * ratio),
                        layout.screenX * ratio, 1.0);
            // A panel a few pixels behind the lens touches it: nothing to tell apart.
            if ((layout.lensX - layout.panelX) * ratio >= 8.0) {
                EXPECT_NEAR(RedCentre(image, row(layout.panelHalfHeight), layout.panelX * ratio, 2.5 * ratio),
                            layout.panelX * ratio, 1.0);
                EXPECT_NEAR(RedCentre(image, row(layout.lensHalfHeight), layout.lensX * ratio, 6.0 * ratio),
                            layout.lensX * ratio, 1.0);
            }
            // The panel and the screen as high as drawn to scale.
            EXPECT_NEAR(RedRun(image, static_cast<int>(layout.screenX * ratio), static_cast<int>(axis)),
                        2.0 * layout.screenHalfHeight * ratio, 2.0);
            EXPECT_NEAR(RedRun(image, static_cast<int>(layout.panelX * ratio), static_cast<int>(axis)),
                        2.0 * layout.panelHalfHeight * ratio, 2.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plans, SideViewToScale,
    testing::Values(WorkedCase(),
                    PlanCase{
                        "reducing", {{Field::FocalLength, 31.5}, {Field::PanelScreen, 369.77}}, 25.4, {}, 1},
                    PlanCase{"without_panel", {{Field::FocalLength, 31.5}, {Field::LensScreen, 335.0}}, {}},
                    PlanCase{"magnified_99_times", {{Field::FocalLength, 10.0}, {Field::LensScreen, 1000.0}}},
                    PlanCase{"panel_far_behind", {{Field::PanelLens, 50.0}, {Field::LensScreen, 60.0}}}),
    NameOfRow<PlanCase>);

// Every part, line and label of the side view keeps a free edge inside the
// widget, at sizes from the least to a large one: nothing touches or crosses
// the widget's edges.
class SideViewEdges : public testing::TestWithParam<PlanCase> {};

TEST_P(SideViewEdges, EverythingDrawnKeepsAMarginFromTheWidgetsEdges)
{
    const QColor base = Qt::white;
    planner::SideView view;
    view.setPalette(DistinctPalette(base, Qt::red));
    view.SetPlan(Solved(GetParam()));
    // A few pixels, less than the margin the view keeps, so that
    // antialiasing does not count.
    constexpr int Margin = 4;
    for (const QSize size : {view.minimumSizeHint(), QSize(560, 260), QSize(720, 220), QSize(1200, 300),
                             QSize(700, 600), QSize(320, 400)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        view.resize(size);
        const QImage image = view.grab().toImage();
        ASSERT_EQ(image.size(), size);
        const QRect inner = image.rect().adjusted(Margin, Margin, -Margin, -Margin);
        int drawn = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == base)
                    continue;
                ++drawn;
                if (!inner.contains(x, y))
                    ++outside;
            }
        }
        EXPECT_GT(drawn, 100);
        EXPECT_EQ(outside, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plans, SideViewEdges,
    testing::Values(WorkedCase(),
                    PlanCase{
                        "reducing", {{Field::FocalLength, 31.5}, {Field::PanelScreen, 369.77}}, 25.4, {}, 1},
                    PlanCase{"without_panel", {{Field::FocalLength, 31.5}, {Field::LensScreen, 335.0}}, {}},
                    PlanCase{"panel_far_behind", {{Field::PanelLens, 50.0}, {Field::LensScreen, 60.0}}}),
    NameOfRow<PlanCase>);

struct PaletteCase {
    std::string name;
    QColor base;
    QColor text;
};

void PrintTo(const PaletteCase& c, std::ostream* out)
{
    *out << c.name;
}

class SideViewColours : public testing::TestWithParam<PaletteCase> {};

// Whether a pixel shows the colour at least half covering the background
// (thin lines are antialiased).
bool Shows(const QColor& pixel, const QColor& background, const QColor& colour)
{
    const double p[] = {pixel.redF() - background.redF(), pixel.greenF() - background.greenF(),
                        pixel.blueF() - background.blueF()};
    const double c[] = {colour.redF() - background.redF(), colour.greenF() - background.greenF(),
                        colour.blueF() - background.blueF()};
    const double t = (p[0] * c[0] + p[1] * c[1] + p[2] * c[2]) / (c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    for (int i = 0; i < 3; ++i)
        if (std::abs(p[i] - t * c[i]) > 0.04)
            return false;
    return t >= 0.5 && t <= 1.02;
}

TEST_P(SideViewColours, EveryColourFromThePaletteGreyedWhenStale)
{
    const PaletteCase& c = GetParam();
    const QPalette palette = DistinctPalette(c.base, c.text);
    planner::SideView view;
    view.setPalette(palette);
    view.resize(560, 260);
    view.SetPlan(Solved(WorkedCase()));

    const QImage image = view.grab().toImage();
    const int total = image.width() * image.height();
    // The background is the palette's base and nothing else is as light or as
    // dark as it: a dark palette leaves no light background.
    EXPECT_GT(CountPixels(image, [&](QColor p) { return p == c.base; }), total * 8 / 10);
    const bool darkBase = c.base.lightness() < 128;
    EXPECT_LT(CountPixels(image, [&](QColor p) { return (p.lightness() < 128) != darkBase; }), total / 20);
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::Highlight, QPalette::Link, QPalette::PlaceholderText})
        EXPECT_GT(
            CountPixels(image,
                        [&](QColor p) { return Shows(p, c.base, palette.color(QPalette::Active, role)); }),
            10)
            << "role " << role;

    // Greyed, the guide is drawn in the dimensions' grey rather than the
    // disabled link colour, which need not be grey.
    view.MarkStale(planner::Unsolved::NoSolution);
    const QImage stale = view.grab().toImage();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::Highlight, QPalette::PlaceholderText})
        EXPECT_GT(
            CountPixels(stale,
                        [&](QColor p) { return Shows(p, c.base, palette.color(QPalette::Disabled, role)); }),
            10)
            << "role " << role;
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::Highlight, QPalette::Link, QPalette::PlaceholderText})
        EXPECT_EQ(
            CountPixels(stale,
                        [&](QColor p) { return Shows(p, c.base, palette.color(QPalette::Active, role)); }),
            0)
            << "role " << role;
}

INSTANTIATE_TEST_SUITE_P(Palettes, SideViewColours,
                         testing::Values(PaletteCase{"light", Qt::white, Qt::red},
                                         PaletteCase{"dark", QColor(30, 30, 30), QColor(255, 120, 120)}),
                         NameOfRow<PaletteCase>);

struct FiguresCase {
    std::string name;
    QLocale locale;
    std::vector<QString> figures;
};

void PrintTo(const FiguresCase& c, std::ostream* out)
{
    *out << c.name;
}

class SideViewFigures : public testing::TestWithParam<FiguresCase> {};

TEST_P(SideViewFigures, ScreenReadersGetTheFiguresInTheLocale)
{
    planner::SideView view;
    view.setLocale(GetParam().locale);
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty());

    view.SetPlan(Solved(WorkedCase()));
    const QString described = accessible->text(QAccessible::Description);
    EXPECT_EQ(described, view.FiguresText());
    for (const QString& figure : GetParam().figures)
        EXPECT_TRUE(described.contains(figure))
            << described.toStdString() << " lacks " << figure.toStdString();

    view.MarkStale(planner::Unsolved::NoSolution);
    EXPECT_NE(accessible->text(QAccessible::Description), described);
    EXPECT_TRUE(accessible->text(QAccessible::Description).startsWith(described));
    view.ClearPlan();
    EXPECT_FALSE(accessible->text(QAccessible::Description).contains(GetParam().figures.front()));
}

// g, b, V, the picture height, the panel height and the field Fresnel's focal length.
INSTANTIATE_TEST_SUITE_P(Locales, SideViewFigures,
                         testing::Values(FiguresCase{"english",
                                                     QLocale(QLocale::English, QLocale::UnitedStates),
                                                     {"34.77", "335.00", "9.63", "146.84", "15.24"}},
                                         FiguresCase{"german",
                                                     QLocale(QLocale::German, QLocale::Germany),
                                                     {"34,77", "335,00", "9,63", "146,84", "15,24"}}),
                         NameOfRow<FiguresCase>);

// At a device pixel ratio of 2 the drawing has twice the pixels each way: its
// rays and dimension lines, twice as long and as wide in pixels, cover four
// times the pixels they cover at 1 (less what smoothing blurs at 1), not
// twice as lines of one device pixel do.
TEST(SideViewScale, LinesKeepTheirWeightAtDeviceScaleTwo)
{
    planner::SideView view;
    view.setPalette(DistinctPalette(Qt::white, Qt::black));
    view.resize(560, 260);
    view.SetPlan(Solved(WorkedCase()));
    const auto covered = [&](double ratio, const std::function<bool(QColor)>& wanted) {
        QImage image(QSize(560, 260) * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        view.Paint(painter, QRectF(0, 0, 560, 260));
        painter.end();
        return static_cast<double>(CountPixels(image, wanted));
    };
    // The rays in the highlight's green, the dimension lines in the orange.
    const auto ray = [](QColor p) { return p.green() > p.red() + 60 && p.green() > p.blue() + 60; };
    const auto dimension = [](QColor p) { return p.red() > p.blue() + 60 && p.green() > p.blue() + 30; };
    for (const auto& [name, wanted] :
         std::initializer_list<std::pair<const char*, std::function<bool(QColor)>>>{
             {"rays", ray}, {"dimension lines", dimension}}) {
        const double once = covered(1.0, wanted);
        ASSERT_GT(once, 100.0) << name;
        EXPECT_GT(covered(2.0, wanted) / once, 2.8) << name;
    }
}

TEST(SideViewUnit, FiguresAndLabelsInTheChosenUnit)
{
    planner::SideView view;
    view.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    view.SetUnit({100.0, QStringLiteral("m"), 3});
    view.SetPlan(Solved(WorkedCase()));
    EXPECT_TRUE(view.FiguresText().contains(QStringLiteral("3.350\u00a0m")))
        << view.FiguresText().toStdString();
}

} // namespace
} // namespace skarvel::test
