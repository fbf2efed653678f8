/*
 * Checks one lens measurement and gathers its faults, or derives the focal length when there are
 * none.
 */
#include "planner/model/measured_lens.h"

#include <cmath>

namespace skarvel::planner {

MeasuredLens MeasureLens(const LensMeasurement& measurement)
{
    const auto& [pf, sf, x, y, t] = measurement;
    MeasuredLens result;
    // Tested first and alone, since a NaN would pass every comparison below.
    if (!std::isfinite(pf) || !std::isfinite(sf) || !std::isfinite(x) || !std::isfinite(y) ||
        !std::isfinite(t)) {
        result.faults.push_back(MeasurementFault::NotFinite);
        return result;
    }
    if (pf <= 0.0)
        result.faults.push_back(MeasurementFault::PanelFocusNotPositive);
    if (sf <= 0.0)
        result.faults.push_back(MeasurementFault::ScreenFocusNotPositive);
    if (x <= sf)
        result.faults.push_back(MeasurementFault::LampNotBeyondScreenFocus);
    if (y <= pf)
        result.faults.push_back(MeasurementFault::PictureNotBeyondPanelFocus);
    if (t < 0.0)
        result.faults.push_back(MeasurementFault::LengthNegative);
    if (!result.faults.empty())
        return result;
    // Both differences are positive here, so the roots are real: x = 60, sf = 20, y = 28, pf = 18
    // give √40·√10 = 20.
    const double f = std::sqrt(x - sf) * std::sqrt(y - pf);
    result.lens = Lens{f, t, pf, sf};
    return result;
}

} // namespace skarvel::planner
