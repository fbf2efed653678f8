/*
 * Fills the solution's coverage first and its tilt figures second, each only when its inputs are
 * given, from the picture, magnification, focal length and lens-to-screen distance that must
 * already stand in the solution.
 */
#include "planner/model/placement_group.h"

#include "planner/model/panel.h"

#include <cmath>
#include <numbers>

namespace skarvel::planner {

std::optional<Problem> AddPlacement(const PlanInput& input, Solution& solution)
{
    if (!input.panelDiagonal || !solution.picture)
        return std::nullopt;
    const double panelWidth = PanelWidth(*input.panelDiagonal, input.aspect);
    const double panelHeight = PanelHeight(*input.panelDiagonal, input.aspect);
    if (input.panelShift || input.imageCircle)
        solution.coverage = CoverageOf(panelWidth, panelHeight, solution.magnification,
                                       input.panelShift.value_or(PanelShift{}), input.imageCircle);
    // Coverage is already written by now, so a tilt refused below leaves the solution partly
    // filled.
    if (!input.tiltDegrees)
        return std::nullopt;
    const TiltResult tilt = KeystoneOf(*input.tiltDegrees, solution.lensScreen, solution.picture->width,
                                       solution.picture->height);
    // Only None gets past this switch: the keystone is dereferenced after it, so each fault has to
    // return.
    switch (tilt.fault) {
    case TiltFault::None:
        break;
    case TiltFault::TooSteep:
        return Problem{Field::Tilt, Reason::TiltTooSteep, *input.tiltDegrees, MaxTiltDegrees};
    // The steepest tilt that keeps both edges on the screen: |ε| + α < 90°.
    case TiltFault::EdgeMissesScreen: {
        // Half the picture's angle at the lens: a height of 200 at distance 100 gives atan(1) =
        // 45°, so the limit reported is 90 - 45 = 45°.
        const double half = std::atan(solution.picture->height / 2.0 / solution.lensScreen);
        return Problem{Field::Tilt, Reason::TiltEdgeMissesScreen, *input.tiltDegrees,
                       90.0 - half * (180.0 / std::numbers::pi)};
    }
    }
    solution.tilt = TiltFigures{
        *tilt.keystone, SameRaiseByShift(*tilt.keystone, solution.focalLength, panelWidth, panelHeight)};
    return std::nullopt;
}

} // namespace skarvel::planner
