#include "planner/web/page_drawings.h"

#include "planner/model/screen_distances.h"
#include "planner/model/value_text.h"
#include "planner/output/chart_scale.h"
#include "planner/output/side_view_geometry.h"
#include "planner/web/page_figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace skarvel::planner::web {
namespace {

using Json = nlohmann::json;

// As the window's chart: the value axes leave 5 % above the curves, and the
// panel distance has so many points.
constexpr double Headroom = 0.05;
constexpr int ChartPoints = 41;

// Objects are filled key by key: each literal object would cost the page its
// own code.
Json ScaleJson(const AxisScale& scale)
{
    Json json;
    json["from"] = scale.from;
    json["to"] = scale.to;
    json["step"] = scale.step;
    json["decimals"] = scale.decimals;
    return json;
}

constexpr const char* SideContext = "skarvel::planner::SideView";

// A length as the window's side view writes one it measures: the unit's
// decimals, a no-break space and its symbol.
std::string LengthText(double centimetres, const UnitRow& unit)
{
    return PlainText(centimetres / unit.centimetres, unit.decimals) + "\u00a0" + std::string(unit.fileKey);
}

Json LightJson(const LightPathGeometry& light, const LightEngineInput& input)
{
    Json json;
    json["lamp"] = light.lamp ? Json(*light.lamp) : Json();
    json["collimator"] = light.collimator ? Json(*light.collimator) : Json();
    json["collimator_half_height"] = light.collimatorHalfHeight;
    json["slope_per_height"] = light.slopePerHeight;
    json["image"] = light.image ? Json(*light.image) : Json();
    json["image_diameter"] = light.imageDiameter ? Json(*light.imageDiameter) : Json();
    json["pupil"] = light.pupil;
    json["pupil_diameter"] = light.pupilDiameter ? Json(*light.pupilDiameter) : Json();
    // The Fresnel at the panel is the single condenser or the field Fresnel.
    json["condenser"] = input.condenserFresnel.has_value();
    json["mirrors"] = Json::array();
    for (const MirrorMark& mirror : light.mirrors) {
        Json mark;
        mark["x"] = mirror.x;
        mark["angle_degrees"] = mirror.angleDegrees;
        mark["far_part"] = mirror.farPart;
        mark["near_part"] = mirror.nearPart;
        json["mirrors"].push_back(std::move(mark));
    }
    return json;
}

// What the window's side view writes below its drawing, in its order: the
// field Fresnel's guide (marked "guide") or where the lamp's image lands
// (marked "light"), then whether the lens covers the panel.
Json SideNotes(const Solution& solution, const SideViewGeometry& geometry, const UnitRow& unit)
{
    Json notes = Json::array();
    const auto note = [&](const char* source, const std::vector<std::string>& numbers = {}) {
        notes.push_back(Sentence(SideContext, source, numbers));
    };
    if (!solution.lightEngine) {
        if (solution.fieldFresnelFocalLength > 0.0) {
            note("field Fresnel at the panel: f ≈ %1", {RoundedText(solution.fieldFresnelFocalLength, unit)});
            notes.back()["guide"] = true;
        }
    } else if (const LightPathGeometry& light = *geometry.light; !light.lamp) {
        if (solution.lightEngine->condenser)
            note("No lamp distance puts the lamp's image into the pupil.");
    } else if (light.lampInsideFocalLength) {
        note("The lamp stands inside the condenser's focal length: it forms no image.");
    } else if (light.image) {
        const double miss = *light.image - light.pupil;
        if (std::fabs(miss) < LampImageLandsWithin)
            note("The lamp's image lands in the lens's pupil.");
        else if (miss < 0.0)
            note("The lamp's image lands %1 before the lens's pupil.", {RoundedText(-miss, unit)});
        else
            note("The lamp's image lands %1 beyond the lens's pupil.", {RoundedText(miss, unit)});
    }
    // The light path drawn alone keeps these, marked "light".
    if (solution.lightEngine) {
        for (Json& each : notes)
            each["light"] = true;
    }
    if (solution.coverage) {
        const Coverage& coverage = *solution.coverage;
        const std::string needed = LengthText(coverage.neededImageCircle, unit);
        if (!coverage.imageCircle)
            note("The panel needs an image circle of %1.", {needed});
        else if (coverage.covered.value_or(false))
            note("Covered: the panel needs an image circle of %1, the lens draws %2.",
                 {needed, LengthText(*coverage.imageCircle, unit)});
        else
            note("Not covered: the panel needs an image circle of %1, the lens draws only %2.",
                 {needed, LengthText(*coverage.imageCircle, unit)});
    }
    return notes;
}

// The window's side view's geometry (planner/output/side_view_geometry.h).
Json SideJson(const DrawnPlan& plan, const UnitRow& unit)
{
    const SideViewHeights heights = HeightsOf(plan);
    const SideViewGeometry geometry = GeometryOf(plan);
    Json json;
    json["panel_height"] = heights.panel;
    json["lens_height"] = heights.lens;
    json["screen_height"] = heights.screen;
    json["panel_glass"] = geometry.panelGlass;
    json["screen_glass"] = geometry.screenGlass;
    json["panel_principal_plane"] = geometry.panelPrincipalPlane;
    json["screen_principal_plane"] = geometry.screenPrincipalPlane;
    json["panel_focal_point"] = geometry.panelFocalPoint;
    json["screen_focal_point"] = geometry.screenFocalPoint;
    json["screen"] = geometry.screen;
    json["thick"] = geometry.thick;
    json["left"] = geometry.left;
    json["right"] = geometry.right;
    json["light"] = geometry.light ? LightJson(*geometry.light, plan.lightEngine) : Json();
    json["light_path_right"] = geometry.light ? Json(LightPathRight(geometry)) : Json();
    if (plan.solution.tilt) {
        const Keystone& keystone = plan.solution.tilt->keystone;
        Json tilt;
        tilt["top_width"] = keystone.topWidth;
        tilt["bottom_width"] = keystone.bottomWidth;
        tilt["height"] = keystone.heightOnScreen;
        json["keystone"] = std::move(tilt);
    }
    json["notes"] = SideNotes(plan.solution, geometry, unit);
    return json;
}

// The chart's screen distances, as the window's chart spans them, each solved
// by the model with the plan's lens.
Json ChartJson(const PlanInput& input, const Solution& solution, double unit)
{
    const double f = solution.focalLength;
    const auto [from, to] = ChartScreenSpan(f, solution.lensScreen, input.room, unit);
    std::vector<double> distances;
    for (int i = 0; i < ChartPoints; ++i)
        distances.push_back(i + 1 == ChartPoints ? to : from + (to - from) * i / (ChartPoints - 1));

    const bool magnification = !solution.picture;
    const auto size = [&](const Solution& at) {
        return magnification ? at.magnification : at.picture->diagonal;
    };
    Json points = Json::array();
    double sizeHigh = size(solution);
    std::vector<std::pair<double, double>> curve;
    for (const DistanceSolution& at : SolveAtDistances(input, f, distances)) {
        if (magnification == !at.solution.picture) {
            points.push_back(Json::array());
            for (const double value : {at.lensScreen, size(at.solution), at.solution.panelLens})
                points.back().push_back(value);
            sizeHigh = std::max(sizeHigh, size(at.solution));
            curve.emplace_back(size(at.solution), at.solution.panelLens);
        }
    }
    // The window's rule: both value axes start at zero, and the panel
    // distance's reaches high enough that its curve stays below the picture
    // size's everywhere (g/G < D/Dtop at every point, so G > g·Dtop/D).
    const double sizeUnit = magnification ? 1.0 : unit;
    const auto lensScreenAxis = ScaleAxis(from / unit, to / unit);
    const auto sizeAxis = ScaleAxis(0.0, sizeHigh / sizeUnit * (1.0 + Headroom));
    if (!lensScreenAxis || !sizeAxis || curve.size() < 2)
        return nullptr;
    double panelLensHigh = 0.0;
    for (const auto& [pictureSize, panelLens] : curve)
        panelLensHigh = std::max(panelLensHigh, panelLens / unit * sizeAxis->to / (pictureSize / sizeUnit));
    const auto panelLensAxis = ScaleAxis(0.0, panelLensHigh * (1.0 + Headroom));
    if (!panelLensAxis)
        return nullptr;
    Json chart;
    chart["points"] = std::move(points);
    chart["magnification"] = magnification;
    for (const double value : {solution.lensScreen, size(solution), solution.panelLens})
        chart["plan"].push_back(value);
    chart["lens_screen_axis"] = ScaleJson(*lensScreenAxis);
    chart["size_axis"] = ScaleJson(*sizeAxis);
    chart["panel_lens_axis"] = ScaleJson(*panelLensAxis);
    if (input.room) {
        chart["room"].push_back(input.room->nearLensScreen);
        chart["room"].push_back(input.room->farLensScreen);
    }
    return chart;
}

} // namespace

Json DrawingJson(const PlanInput& input, const Solution& solution, UnitChoice unit)
{
    const DrawnPlan plan{solution,      input.panelDiagonal, input.aspect,
                         input.fNumber, input.room,          input.lightEngine};
    Json json;
    json["side"] = SideJson(plan, RowOf(unit));
    json["chart"] = ChartJson(input, solution, RowOf(unit).centimetres);
    return json;
}

} // namespace skarvel::planner::web
