/*
 * Works out two étendues in closed form from plain numbers, keeping no state.
 */
#include "planner/model/etendue.h"

#include <numbers>

namespace skarvel::planner {

double SystemEtendue(double panelWidth, double panelHeight, double fNumber, double magnification)
{
    // sin² θ = tan² θ / (1 + tan² θ).
    const double tangent = 1.0 / (2.0 * fNumber * (1.0 + 1.0 / magnification));
    const double tangentSquared = tangent * tangent;
    // At N = 2 and V = 1 the tangent is 1/8, so the last factor is (1/64)/(65/64) = 1/65.
    return panelWidth * panelHeight * std::numbers::pi * (tangentSquared / (1.0 + tangentSquared));
}

double FlatEmitterEtendue(double emitterDiameter)
{
    return std::numbers::pi * (std::numbers::pi * emitterDiameter * emitterDiameter / 4.0);
}

} // namespace skarvel::planner
