#include "planner/model/coverage.h"

#include <cmath>

namespace skarvel::planner {

double NeededImageCircle(double panelWidth, double panelHeight, PanelShift shift)
{
    // hypot, so that the squares cannot overflow where the circle does not.
    return 2.0 * std::hypot(panelWidth / 2.0 + std::fabs(shift.x), panelHeight / 2.0 + std::fabs(shift.y));
}

Coverage CoverageOf(double panelWidth, double panelHeight, double magnification, PanelShift shift,
                    std::optional<double> imageCircle)
{
    Coverage coverage;
    coverage.neededImageCircle = NeededImageCircle(panelWidth, panelHeight, shift);
    coverage.imageCircle = imageCircle;
    if (imageCircle)
        coverage.covered = coverage.neededImageCircle <= *imageCircle;
    // 0 - Vx rather than -Vx: no shift is an offset of 0, never -0.
    coverage.pictureOffsetX = 0.0 - magnification * shift.x;
    coverage.pictureOffsetY = 0.0 - magnification * shift.y;
    return coverage;
}

} // namespace skarvel::planner
