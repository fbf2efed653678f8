#pragma once

// Plans solved by the model for the drawings' tests: the worked case (a 25.4 cm
// 4:3 panel of 1024 × 768 pixels, f = 31.5 cm at f/4, b = 335 cm, a room of
// 300–450 cm) and variations of it.

#include "planner/window/drawn_plan.h"

#include <QColor>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace skarvel::test {

struct PlanCase {
    std::string name;
    std::vector<std::pair<planner::Field, double>> given;
    std::optional<double> panelDiagonal = 25.4;
    std::optional<planner::Room> room = planner::Room{300.0, 450.0};
    // Which solution: the reducing one of focal length and panel to screen is 1.
    std::size_t solution = 0;
    planner::LensData lens = {};
    planner::LightEngineInput light = {};
    std::optional<double> fNumber = 4.0;
    std::optional<double> imageCircle = {};
    std::optional<planner::PanelShift> panelShift = {};
    std::optional<double> tiltDegrees = {};
};

inline void PrintTo(const PlanCase& plan, std::ostream* out)
{
    *out << plan.name;
}

// Test names from the rows' names.
template <class Row> std::string NameOfRow(const testing::TestParamInfo<Row>& row)
{
    return row.param.name;
}

inline planner::DrawnPlan Solved(const PlanCase& plan)
{
    planner::PlanInput input;
    input.panelDiagonal = plan.panelDiagonal;
    input.resolution = planner::Resolution{1024.0, 768.0};
    input.fNumber = plan.fNumber;
    input.room = plan.room;
    input.lensData = plan.lens;
    input.lightEngine = plan.light;
    input.imageCircle = plan.imageCircle;
    input.panelShift = plan.panelShift;
    input.tiltDegrees = plan.tiltDegrees;
    if (plan.light.Given())
        input.lampLumens = 10000.0;
    for (const auto& [field, value] : plan.given)
        input.Give(field, value);
    const planner::PlanResult result = planner::Solve(input);
    EXPECT_TRUE(result.Solved()) << plan.name;
    return {result.Solutions()[result.Solved() ? plan.solution : 0],
            plan.panelDiagonal,
            input.aspect,
            input.fNumber,
            plan.room,
            plan.light};
}

// The 330 mm triplet of the shipped parts, turned for a projector: 12.95 cm
// long, its focal points 27.22 cm before its panel-side glass and 24.49 cm
// beyond its screen-side one; the screen 3 m from its glass.
inline PlanCase TripletCase()
{
    PlanCase plan{
        "triplet", {{planner::Field::FocalLength, 33.0}, {planner::Field::GlassScreen, 300.0}}, 38.1};
    plan.lens = {12.946, 27.217, 24.487};
    plan.fNumber = 4.5;
    return plan;
}

// The triplet behind the whole light engine: a 100 W LED chip of 1.2 cm,
// collimator 22 cm and field Fresnel 33 cm at the panel, the lamp placed for
// the pupil, two fold mirrors.
inline PlanCase LightEngineCase()
{
    PlanCase plan = TripletCase();
    plan.name = "light_engine";
    plan.light.lampSize = 1.2;
    plan.light.lampKind = planner::LampKind::FlatLed;
    plan.light.lampWatts = 100.0;
    plan.light.collimatorFresnel = 22.0;
    plan.light.fieldFresnel = 33.0;
    plan.light.mirrors = {planner::Mirror{40.0, 45.0, 0.97}, planner::Mirror{100.0, 45.0, 0.97}};
    return plan;
}

inline PlanCase WorkedCase()
{
    return {"worked", {{planner::Field::FocalLength, 31.5}, {planner::Field::LensScreen, 335.0}}};
}

// Every role a drawing may take a colour from, each set to its own colour in
// every group, the disabled group different from the others.
inline QPalette DistinctPalette(const QColor& base, const QColor& text)
{
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, base);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, disabled ? QColor(128, 128, 0) : text);
        palette.setColor(group, QPalette::WindowText, disabled ? QColor(128, 128, 0) : text);
        palette.setColor(group, QPalette::Highlight, disabled ? QColor(128, 0, 128) : QColor(0, 200, 0));
        palette.setColor(group, QPalette::Link, disabled ? QColor(0, 128, 128) : QColor(0, 0, 255));
        palette.setColor(group, QPalette::PlaceholderText,
                         disabled ? QColor(100, 60, 20) : QColor(255, 140, 0));
    }
    return palette;
}

inline int CountPixels(const QImage& image, const std::function<bool(QColor)>& wanted)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += wanted(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

} // namespace skarvel::test
