#pragma once

// The contrast a lit room leaves on the screen.
namespace skarvel::planner {

// White on the screen is the projector's illuminance E plus the room's A (in
// lux), black is E/C (the panel's native contrast C) plus A, so the contrast
// seen is (E + A)/(E/C + A).
double ContrastOnScreen(double illuminance, double ambientIlluminance, double panelContrast);

} // namespace skarvel::planner
