/*
 * Multiplies the lamp's lumens by each loss up to the screen and, given an étendue ratio, caps the
 * result at what the optics can accept.
 */
#include "planner/model/light_chain.h"

#include <algorithm>

namespace skarvel::planner {

ScreenLumens LumensOnScreen(double lampLumens, const Transmissions& transmissions, double shareIntoLens,
                            double reflectance, std::optional<double> etendueRatio)
{
    // The losses after the condenser, shared by both figures.
    const double onward = transmissions.panel * transmissions.lens * reflectance;
    ScreenLumens lumens;
    lumens.chain = lampLumens * transmissions.optics * shareIntoLens * onward;
    lumens.lumens = lumens.chain;
    if (etendueRatio) {
        // The ratio stands in for the optics and share factors; held to 1, it cannot add light to
        // what the lamp gives.
        lumens.ceiling = lampLumens * std::min(1.0, *etendueRatio) * onward;
        lumens.ceilingBinds = lumens.chain > *lumens.ceiling;
        if (lumens.ceilingBinds)
            lumens.lumens = *lumens.ceiling;
    }
    return lumens;
}

} // namespace skarvel::planner
