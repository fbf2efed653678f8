/*
 * Turns lamp watts into fan airflow: 300 W at 15 K needs about 59.7 m³/h.
 */
#include "planner/model/cooling.h"

namespace skarvel::planner {

Airflow AirflowFor(double lampWatts, double temperatureRise)
{
    const double perHour = lampWatts / (AirDensity * AirHeatCapacity * temperatureRise) * 3600.0;
    return {perHour, perHour / CubicMetresPerHourPerCfm};
}

} // namespace skarvel::planner
