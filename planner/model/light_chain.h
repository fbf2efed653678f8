#pragma once

#include <optional>

// The lamp's lumens on their way to the screen, one loss after the other.
namespace skarvel::planner {

struct Transmissions {
    // T_optics: collection by the reflector and the Fresnels' losses.
    double optics = 0.0;
    double panel = 0.0;
    double lens = 0.0;
};

struct ScreenLumens {
    // The figure to show: the chain, or the ceiling where that binds.
    double lumens = 0.0;
    // Φ·T_optics·share·T_panel·T_lens·R, R the mirrors' reflectances
    // multiplied (1 without mirrors, the share 1 without a condenser).
    double chain = 0.0;
    // For a flat emitter: Φ·min(1, G_system/G_source)·T_panel·T_lens·R, all
    // that étendue lets through the panel and on; none for an arc.
    std::optional<double> ceiling;
    // The chain exceeds the ceiling, so the ceiling is shown.
    bool ceilingBinds = false;
};

ScreenLumens LumensOnScreen(double lampLumens, const Transmissions& transmissions, double shareIntoLens,
                            double reflectance, std::optional<double> etendueRatio);

} // namespace skarvel::planner
