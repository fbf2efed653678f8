#pragma once

// Étendue, the ceiling no condenser can beat: light from a source of étendue
// G_source fills a system of étendue G_system at best with the share
// min(1, G_system/G_source). Areas in cm², solid angles in steradians.
namespace skarvel::planner {

// What the system accepts: every panel point sends light into the cone the
// lens takes from it, the pupil f/N at g = f·(1 + 1/V) from the panel (by
// 1/g + 1/b = 1/f with V = b/g), so tan θp = (f/2N)/g = 1/(2N·(1 + 1/V));
// a cone of half-angle θp over the area A holds A·π·sin² θp.
double SystemEtendue(double panelWidth, double panelHeight, double fNumber, double magnification);

// A flat Lambertian emitter of diameter s shining into its half space:
// its area times π, π·(π·s²/4). An arc has no such figure: what it gives
// depends on its reflector.
double FlatEmitterEtendue(double emitterDiameter);

} // namespace skarvel::planner
