#include "planner/web/page_drawings.h"

#include "planner/model/panel.h"
#include "planner/model/screen_distances.h"
#include "planner/output/chart_scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace skarvel::planner::web {
namespace {

using Json = nlohmann::json;

// As the window's side view: without a panel diagonal the panel is drawn
// this high relative to its distance from the lens, and without an f-number
// the lens as high as the panel.
constexpr double NominalPanelHeightPerPanelLens = 0.4;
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

Json SideJson(const PlanInput& input, const Solution& solution)
{
    const double panel = input.panelDiagonal ? PanelHeight(*input.panelDiagonal, input.aspect)
                                             : NominalPanelHeightPerPanelLens * solution.panelLens;
    const double screen = solution.picture ? solution.picture->height : solution.magnification * panel;
    const double lens = input.fNumber ? solution.focalLength / *input.fNumber : panel;
    Json json;
    json["panel_height"] = panel;
    json["lens_height"] = lens;
    json["screen_height"] = screen;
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

Json DrawingJson(const PlanInput& input, const Solution& solution, double unitCentimetres)
{
    Json json;
    json["side"] = SideJson(input, solution);
    json["chart"] = ChartJson(input, solution, unitCentimetres);
    return json;
}

} // namespace skarvel::planner::web
