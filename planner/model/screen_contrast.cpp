/*
 * Gives the contrast seen in a lit room: panelContrast without ambient light, nearing 1 as it
 * grows.
 */
#include "planner/model/screen_contrast.h"

namespace skarvel::planner {

double ContrastOnScreen(double illuminance, double ambientIlluminance, double panelContrast)
{
    return (illuminance + ambientIlluminance) / (illuminance / panelContrast + ambientIlluminance);
}

} // namespace skarvel::planner
