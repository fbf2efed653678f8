// The side view's real lens and light path against the model's figures and
// against closed forms worked out here: the glasses, H and H', the focal
// points (Newton's x·x' = f²), the lamp, the Fresnels, the lamp's image and
// the mirrors where the plan puts them, drawn to one scale; and every label
// apart and inside the view in English and German at the sizes a window gives.
#include "planner/output/side_view_geometry.h"
#include "planner/texts/translation.h"
#include "planner/window/side_view.h"

#include "tests/planner/window/drawn_plans.h"

#include <QApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace skarvel::test {
namespace {

TEST(SideViewGeometry, AThinLensStandsAtItsGlassWithoutBarrel)
{
    const planner::SideViewGeometry geometry = planner::GeometryOf(Solved(WorkedCase()));
    EXPECT_FALSE(geometry.thick);
    EXPECT_EQ(geometry.panelGlass, geometry.panelPrincipalPlane);
    EXPECT_EQ(geometry.screenGlass, geometry.screenPrincipalPlane);
    EXPECT_FALSE(geometry.light);
    EXPECT_EQ(geometry.left, 0.0);
}

TEST(SideViewGeometry, ARealLensHasItsGlassesPrincipalPlanesAndFocalPointsWhereTheModelSays)
{
    const planner::DrawnPlan plan = Solved(TripletCase());
    const planner::Solution& s = plan.solution;
    const planner::SideViewGeometry geometry = planner::GeometryOf(plan);
    const double f = 33.0;
    EXPECT_TRUE(geometry.thick);
    EXPECT_DOUBLE_EQ(geometry.panelGlass, s.panelGlass);
    EXPECT_NEAR(geometry.screenGlass - geometry.panelGlass, 12.946, 1e-12);
    EXPECT_NEAR(geometry.screen - geometry.screenGlass, 300.0, 1e-9);
    // H lies f - pf into the lens, H' f - sf back from the screen-side glass.
    EXPECT_NEAR(geometry.panelPrincipalPlane - geometry.panelGlass, 33.0 - 27.217, 1e-9);
    EXPECT_NEAR(geometry.screenGlass - geometry.screenPrincipalPlane, 33.0 - 24.487, 1e-9);
    EXPECT_NEAR(geometry.panelFocalPoint, geometry.panelPrincipalPlane - f, 1e-9);
    EXPECT_NEAR(geometry.screenFocalPoint, geometry.screenPrincipalPlane + f, 1e-9);
    // Newton: the panel stands x before F and the screen x' beyond F', x·x' = f².
    EXPECT_NEAR(geometry.panelFocalPoint * (geometry.screen - geometry.screenFocalPoint), f * f, 1e-9);
    EXPECT_NEAR(geometry.screen, s.panelScreen, 1e-9);
    EXPECT_NEAR(geometry.panelPrincipalPlane, s.panelLens, 1e-9);
    EXPECT_NEAR(geometry.screen - geometry.screenPrincipalPlane, s.lensScreen, 1e-9);
}

TEST(SideViewGeometry, TheLampAndItsImageStandWhereTheClosedFormPutsThem)
{
    const planner::DrawnPlan plan = Solved(LightEngineCase());
    const planner::SideViewGeometry geometry = planner::GeometryOf(plan);
    ASSERT_TRUE(geometry.light);
    const planner::LightPathGeometry& light = *geometry.light;
    // With no gap the two Fresnels are one lens of 1/fe = 1/22 + 1/33; the
    // pupil is H, g from the panel; the lamp for it 1/u = 1/fe - 1/g.
    const double g = plan.solution.panelLens;
    const double u = 1.0 / (1.0 / 22.0 + 1.0 / 33.0 - 1.0 / g);
    EXPECT_NEAR(light.pupil, g, 1e-9);
    ASSERT_TRUE(light.lamp && light.collimator && light.image && light.pupilDiameter);
    EXPECT_NEAR(*light.lamp, -u, 1e-9);
    EXPECT_EQ(*light.collimator, 0.0);
    EXPECT_NEAR(*light.image, g, 1e-9);
    EXPECT_NEAR(*light.pupilDiameter, 33.0 / 4.5, 1e-12);
    // The image is s·v/u large, and the cone's edge meets the axis there.
    EXPECT_NEAR(*light.imageDiameter, 1.2 * g / u, 1e-9);
    EXPECT_NEAR(1.0 + light.slopePerHeight * *light.image, 0.0, 1e-12);
    EXPECT_NEAR(light.collimatorHalfHeight, 0.6 * 38.1 / 2.0, 1e-9);
    ASSERT_EQ(light.mirrors.size(), 2U);
    EXPECT_NEAR(light.mirrors[0].x, geometry.screenGlass + 40.0, 1e-9);
    EXPECT_NEAR(light.mirrors[1].x, geometry.screenGlass + 100.0, 1e-9);
    EXPECT_NEAR(light.mirrors[0].farPart, plan.solution.lightEngine->mirrors[0].farPart, 1e-12);
    EXPECT_EQ(geometry.left, *light.lamp);
}

TEST(SideViewGeometry, AGappedCondenserPutsTheLampBeforeTheCollimator)
{
    PlanCase gapped = LightEngineCase();
    gapped.light.fresnelGap = 5.0;
    gapped.light.lampFresnel = 22.0;
    const planner::DrawnPlan plan = Solved(gapped);
    const planner::LightPathGeometry light = *planner::GeometryOf(plan).light;
    ASSERT_TRUE(light.lamp && light.collimator && light.image);
    EXPECT_EQ(*light.collimator, -5.0);
    EXPECT_EQ(*light.lamp, -27.0);
    // The lamp at the collimator's focal point sends parallel light on: the
    // field Fresnel brings it to its own focal point, and the collimator is
    // as high as the panel.
    EXPECT_NEAR(*light.image, 33.0, 1e-9);
    EXPECT_NEAR(light.collimatorHalfHeight, 0.6 * 38.1 / 2.0, 1e-9);
}

TEST(SideViewGeometry, AllOfItIsDrawnToOneScaleInsideTheView)
{
    const planner::DrawnPlan plan = Solved(LightEngineCase());
    planner::SideView view;
    view.SetPlan(plan);
    for (const QSize size : {QSize(560, 260), QSize(900, 320), QSize(420, 180)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        const QRectF area(QPointF(0, 0), size);
        const planner::SideViewLayout layout = view.LayoutFor(area);
        const planner::SideViewGeometry& geometry = layout.geometry;
        EXPECT_NEAR(layout.X(geometry.panelGlass) - layout.panelX, plan.solution.panelGlass * layout.scale,
                    1e-9);
        EXPECT_NEAR(layout.screenX - layout.X(geometry.screenGlass), 300.0 * layout.scale, 1e-9);
        EXPECT_NEAR(layout.panelX - layout.X(*geometry.light->lamp), -*geometry.light->lamp * layout.scale,
                    1e-9);
        EXPECT_NEAR(2.0 * layout.screenHalfHeight, plan.solution.picture->height * layout.scale, 1e-9);
        EXPECT_GE(layout.X(geometry.left), area.left());
        EXPECT_LE(layout.screenX, area.right());
    }
}

// The light engine's page draws the light path alone: from the lamp to a
// little beyond the lens and the lamp's image, larger than the whole view
// draws it, to the same rule, with every label apart and inside.
TEST(SideViewGeometry, TheLightPathAloneIsLargerAndStillToScale)
{
    const planner::DrawnPlan plan = Solved(LightEngineCase());
    planner::SideView whole;
    planner::SideView alone;
    alone.SetLightPathOnly(true);
    for (planner::SideView* const view : {&whole, &alone})
        view->SetPlan(plan);
    const QRectF area(0, 0, 700, 400);
    const planner::SideViewLayout wide = whole.LayoutFor(area);
    const planner::SideViewLayout near = alone.LayoutFor(area);
    EXPECT_GT(near.scale, 3.0 * wide.scale);
    const planner::SideViewGeometry& geometry = near.geometry;
    EXPECT_GT(geometry.right, geometry.screenGlass);
    EXPECT_LT(geometry.right, geometry.screen);
    EXPECT_NEAR(near.X(geometry.panelGlass) - near.panelX, plan.solution.panelGlass * near.scale, 1e-9);
    EXPECT_GE(near.X(*geometry.light->lamp), area.left());
    EXPECT_LE(near.X(*geometry.light->image), area.right());
    alone.resize(area.size().toSize());
    alone.grab();
    const std::vector<QRectF>& labels = alone.PaintedLabels();
    // The lamp's image forms inside this lens: its name stands off the barrel.
    const QRectF barrel(near.X(geometry.panelGlass), near.axisY - near.lensHalfHeight,
                        near.X(geometry.screenGlass) - near.X(geometry.panelGlass),
                        2.0 * near.lensHalfHeight);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_TRUE(area.contains(labels[i])) << "label " << i;
        EXPECT_FALSE(labels[i].intersects(barrel)) << "label " << i;
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(labels[i].intersects(labels[j])) << "labels " << i << " and " << j;
    }
}

TEST(SideViewGeometry, ALampImageBesideThePupilIsSaidWithHowFar)
{
    PlanCase moved = LightEngineCase();
    moved.light.lampFresnel = 24.0;
    const planner::DrawnPlan plan = Solved(moved);
    const planner::LightPathGeometry light = *planner::GeometryOf(plan).light;
    // 1/v = 1/13.2 - 1/24.
    const double v = 1.0 / (1.0 / 13.2 - 1.0 / 24.0);
    ASSERT_TRUE(light.image);
    EXPECT_NEAR(*light.image, v, 1e-9);
    planner::SideView view;
    view.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    view.SetPlan(plan);
    const QString miss =
        QStringLiteral("%1\u00a0cm before the lens's pupil").arg(plan.solution.panelLens - v, 0, 'f', 2);
    EXPECT_TRUE(view.FiguresText().contains(miss))
        << view.FiguresText().toStdString() << " lacks " << miss.toStdString();

    view.SetPlan(Solved(LightEngineCase()));
    EXPECT_TRUE(view.FiguresText().contains(QStringLiteral("The lamp's image lands in the lens's pupil.")));
    PlanCase inside = LightEngineCase();
    inside.light.lampFresnel = 10.0;
    view.SetPlan(Solved(inside));
    EXPECT_TRUE(view.FiguresText().contains(QStringLiteral("inside the condenser's focal length")));
}

// The coverage beside the drawing in words, and the tilted picture's outline
// in the corner: its edges as wide and as far apart as the keystone says.
TEST(SideViewPlacement, CoverageIsSaidAndTheKeystoneDrawnToItsOwnScale)
{
    PlanCase shifted = TripletCase();
    shifted.panelShift = planner::PanelShift{0.0, -3.0};
    shifted.imageCircle = 40.0;
    planner::SideView view;
    view.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    view.SetPlan(Solved(shifted));
    // The panel 30.48 × 22.86 cm shifted 3 cm: 2·√(15.24² + 14.43²).
    const double needed = 2.0 * std::hypot(15.24, 11.43 + 3.0);
    EXPECT_TRUE(view.FiguresText().contains(
        QStringLiteral("Not covered: the panel needs an image circle of %1\u00a0cm").arg(needed, 0, 'f', 2)))
        << view.FiguresText().toStdString();
    shifted.imageCircle = 50.0;
    view.SetPlan(Solved(shifted));
    EXPECT_TRUE(view.FiguresText().contains(QStringLiteral("Covered:"))) << view.FiguresText().toStdString();

    PlanCase tilted = TripletCase();
    tilted.tiltDegrees = 10.0;
    const planner::DrawnPlan plan = Solved(tilted);
    ASSERT_TRUE(plan.solution.tilt);
    const planner::Keystone& keystone = plan.solution.tilt->keystone;
    const QPolygonF outline = planner::KeystoneOutline(keystone, QRectF(0, 0, 48, 32));
    ASSERT_EQ(outline.size(), 4);
    const double top = outline[1].x() - outline[0].x();
    const double bottom = outline[2].x() - outline[3].x();
    const double height = outline[2].y() - outline[1].y();
    // Tilted up, the top is the wider edge, by cos(ε − α)/cos(ε + α).
    const double alpha = std::atan(plan.solution.picture->height / 2.0 / plan.solution.lensScreen);
    const double epsilon = 10.0 * std::numbers::pi / 180.0;
    EXPECT_NEAR(top / bottom, std::cos(epsilon - alpha) / std::cos(epsilon + alpha), 1e-9);
    EXPECT_NEAR(top / height, keystone.topWidth / keystone.heightOnScreen, 1e-9);
    EXPECT_LE(top, 48.0 + 1e-9);
    EXPECT_LE(height, 32.0 + 1e-9);
}

struct LabelCase {
    std::string name;
    QLocale locale;
};

void PrintTo(const LabelCase& c, std::ostream* out)
{
    *out << c.name;
}

class SideViewLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(SideViewLabels, NoLabelOverprintsAnotherOrLeavesTheView)
{
    auto& application = *qobject_cast<QApplication*>(QCoreApplication::instance());
    planner::InstallPlannerTranslation(application, GetParam().locale);
    PlanCase telephoto{"telephoto",
                       {{planner::Field::FocalLength, 24.5}, {planner::Field::GlassScreen, 250.0}}};
    telephoto.lens = {14.0, 31.0, 12.0};
    PlanCase single = LightEngineCase();
    single.light.collimatorFresnel.reset();
    single.light.fieldFresnel.reset();
    single.light.condenserFresnel = 13.2;
    single.light.lampFresnel = 30.0;
    PlanCase tilted = LightEngineCase();
    tilted.name = "tilted";
    tilted.tiltDegrees = 8.0;
    tilted.panelShift = planner::PanelShift{0.0, -2.0};
    tilted.imageCircle = 40.0;
    for (const PlanCase& plan : {WorkedCase(), TripletCase(), telephoto, LightEngineCase(), single, tilted}) {
        planner::SideView view;
        view.setLocale(GetParam().locale);
        view.SetPlan(Solved(plan));
        for (const QSize size : {view.minimumSizeHint(), QSize(420, 160), QSize(560, 260), QSize(900, 320),
                                 QSize(1200, 300), QSize(320, 400)}) {
            SCOPED_TRACE(testing::Message() << plan.name << " " << size.width() << "x" << size.height());
            view.resize(size);
            view.grab();
            const std::vector<QRectF>& labels = view.PaintedLabels();
            EXPECT_GE(labels.size(), 5U);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                EXPECT_TRUE(QRectF(view.rect()).contains(labels[i])) << "label " << i;
                for (std::size_t j = i + 1; j < labels.size(); ++j)
                    EXPECT_FALSE(labels[i].intersects(labels[j])) << "labels " << i << " and " << j;
            }
        }
    }
    for (QTranslator* const translator : application.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, SideViewLabels,
                         testing::Values(LabelCase{"english",
                                                   QLocale(QLocale::English, QLocale::UnitedStates)},
                                         LabelCase{"german", QLocale(QLocale::German, QLocale::Germany)}),
                         NameOfRow<LabelCase>);

} // namespace
} // namespace skarvel::test

namespace skarvel::test {
namespace {

// Pictures of the real lens and the light engine for a person to look at,
// written to the folder SKARVEL_SIDE_VIEW_PICTURES names; skipped without it.
TEST(SideViewPictures, WrittenWhenAsked)
{
    const QString folder = qEnvironmentVariable("SKARVEL_SIDE_VIEW_PICTURES");
    if (folder.isEmpty())
        GTEST_SKIP() << "SKARVEL_SIDE_VIEW_PICTURES names no folder";
    auto& application = *qobject_cast<QApplication*>(QCoreApplication::instance());
    PlanCase moved = LightEngineCase();
    moved.name = "lamp_moved";
    moved.light.lampFresnel = 24.0;
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        planner::InstallPlannerTranslation(application, locale);
        PlanCase tilted = moved;
        tilted.name = "tilted";
        tilted.tiltDegrees = 8.0;
        tilted.panelShift = planner::PanelShift{0.0, -2.0};
        tilted.imageCircle = 40.0;
        for (const PlanCase& plan : {WorkedCase(), TripletCase(), LightEngineCase(), moved, tilted}) {
            planner::SideView view;
            view.setLocale(locale);
            view.SetPlan(Solved(plan));
            for (const QSize size : {QSize(560, 260), QSize(900, 360)}) {
                view.resize(size);
                EXPECT_TRUE(
                    view.grab().save(QStringLiteral("%1/%2_%3_%4.png")
                                         .arg(folder, QString::fromStdString(plan.name), locale.name())
                                         .arg(size.width())));
            }
        }
        for (QTranslator* const translator : application.findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

} // namespace
} // namespace skarvel::test
