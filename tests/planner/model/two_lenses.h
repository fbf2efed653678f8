#pragma once

#include "planner/model/lens.h"

#include <cmath>

namespace skarvel::test {

// Two thin lenses of powers φ1 (at the panel-side glass) and φ2 (at the
// screen-side glass) d apart: a thick lens whose first-order data come the
// closed way (Gullstrand): Φ = φ1 + φ2 - dφ1φ2, pf = (1 - dφ2)/Φ,
// sf = (1 - dφ1)/Φ; and whose pictures are traced lens by lens, independent
// of those data.
struct TwoLenses {
    double first;
    double second;
    double distance;

    planner::Lens FirstOrder() const
    {
        const double power = first + second - distance * first * second;
        return {1.0 / power, distance, (1.0 - distance * second) / power, (1.0 - distance * first) / power};
    }

    struct Picture {
        double glassScreen;
        double magnification;
    };

    // Where the picture of a point a before the first lens lands behind the
    // second, and its magnification, lens by lens with 1/s' = φ - 1/s (s the
    // object's distance in front, s' the picture's behind; a picture behind
    // the second lens's place is a virtual object for it, s negative).
    Picture Trace(double panelGlass) const
    {
        const double firstPicture = 1.0 / (first - 1.0 / panelGlass);
        const double secondObject = distance - firstPicture;
        const double secondPicture = 1.0 / (second - 1.0 / secondObject);
        return {secondPicture, std::fabs(firstPicture / panelGlass * secondPicture / secondObject)};
    }
};

} // namespace skarvel::test
