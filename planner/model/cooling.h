#pragma once

// The air a fan must move through the projector's box to carry the lamp's
// heat out.
namespace skarvel::planner {

// Air near room temperature.
inline constexpr double AirDensity = 1.2;              // ρ, kg/m³
inline constexpr double AirHeatCapacity = 1005.0;      // cp, J/(kg·K)
inline constexpr double DefaultTemperatureRise = 15.0; // ΔT, K
// 1 ft³/min = 0.3048³ m³ × 60/h.
inline constexpr double CubicMetresPerHourPerCfm = 1.699;
// LCD panels are commonly rated to this air temperature, °C.
inline constexpr double PanelRatedTemperature = 50.0;

struct Airflow {
    double cubicMetresPerHour = 0.0;
    double cubicFeetPerMinute = 0.0;
};

// All of the lamp's power P (W) becomes heat inside the box (an upper
// bound), and the air carries it out warmed by ΔT: P = ρ·Q·cp·ΔT, so
// Q = P/(ρ·cp·ΔT) in m³/s, times 3600 in m³/h.
Airflow AirflowFor(double lampWatts, double temperatureRise);

} // namespace skarvel::planner
