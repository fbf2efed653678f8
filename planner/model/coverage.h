#pragma once

#include <optional>

// Whether the lens covers a panel shifted off its axis, and where the shift
// puts the picture. A panel's centre shifted by (x, y) from the lens axis, x
// to the right and y up as seen from the panel toward the screen, is pictured
// through H and H' (the nodal points, the lens standing in air) on the other
// side of the axis, b/g = V times as far: the picture moves by -V·(x, y),
// since the picture is inverted. The panel's farthest corner lies
// √((w/2 + |x|)² + (h/2 + |y|)²) from the axis, so the lens must draw a
// sharp circle of twice that at the panel.
namespace skarvel::planner {

struct PanelShift {
    double x = 0.0;
    double y = 0.0;
};

struct Coverage {
    double neededImageCircle = 0.0;
    std::optional<double> imageCircle;
    // Known only with the lens's image circle.
    std::optional<bool> covered;
    // The picture's centre from the lens axis on the screen, in the panel's
    // directions: x right, y up.
    double pictureOffsetX = 0.0;
    double pictureOffsetY = 0.0;
};

// The panel's size and V positive and finite, the shift finite.
double NeededImageCircle(double panelWidth, double panelHeight, PanelShift shift);

Coverage CoverageOf(double panelWidth, double panelHeight, double magnification, PanelShift shift,
                    std::optional<double> imageCircle);

} // namespace skarvel::planner
