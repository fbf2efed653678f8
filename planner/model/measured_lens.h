#pragma once

#include "planner/model/lens.h"

#include <optional>
#include <vector>

// A lens measured by the builder with the sun, a card, a small lamp and a
// ruler. The sun through the lens from the screen side focuses pf behind
// the panel-side glass; turned round, sf behind the screen-side glass. A
// lamp X before the screen-side glass is pictured sharp Y behind the
// panel-side glass. Measured from the focal points, x = X - sf and
// x' = Y - pf obey Newton's x·x' = f² (both focal points in air), so
// f = √((X - sf)(Y - pf)), computed as √x·√x' so that the product cannot
// overflow. The length t comes from the ruler.
namespace skarvel::planner {

struct LensMeasurement {
    double panelFocus = 0.0;      // pf
    double screenFocus = 0.0;     // sf
    double lampDistance = 0.0;    // X, lamp to screen-side glass
    double pictureDistance = 0.0; // Y, panel-side glass to the lamp's sharp picture
    double length = 0.0;          // t
};

// Which measurement cannot be right, and why. Each is its own reason.
enum class MeasurementFault : unsigned char {
    // A measurement that is not a finite number (front ends refuse it at its
    // field before, as every length).
    NotFinite,
    // The sun's picture must lie behind the glass: pf > 0, sf > 0.
    PanelFocusNotPositive,
    ScreenFocusNotPositive,
    // X ≤ sf: a lamp at or within the focal point makes no sharp picture.
    LampNotBeyondScreenFocus,
    // Y ≤ pf: a sharp picture of a lamp lies beyond the focal point.
    PictureNotBeyondPanelFocus,
    // A ruler's length below zero.
    LengthNegative,
};

struct MeasuredLens {
    // The lens, or every fault found; never both.
    std::optional<Lens> lens;
    std::vector<MeasurementFault> faults;
};

MeasuredLens MeasureLens(const LensMeasurement& measurement);

} // namespace skarvel::planner
