/*
 * Converts between distances measured to a lens's outer glasses and those measured to its
 * principal planes. The focal data give each plane's depth behind its glass, and the paired
 * conversions add or subtract that depth, so each undoes its partner up to rounding.
 */
#include "planner/model/lens.h"

namespace skarvel::planner {

Lens ThinLens(double focalLength)
{
    return {focalLength, 0.0, focalLength, focalLength};
}

double PanelPrincipalPlane(const Lens& lens)
{
    return lens.focalLength - lens.panelFocus;
}

double ScreenPrincipalPlane(const Lens& lens)
{
    return lens.focalLength - lens.screenFocus;
}

double PrincipalPlaneOffset(const Lens& lens)
{
    return lens.length - PanelPrincipalPlane(lens) - ScreenPrincipalPlane(lens);
}

double PanelLensFromGlass(const Lens& lens, double panelGlass)
{
    return panelGlass + PanelPrincipalPlane(lens);
}

double PanelGlassFromLens(const Lens& lens, double panelLens)
{
    return panelLens - PanelPrincipalPlane(lens);
}

double LensScreenFromGlass(const Lens& lens, double glassScreen)
{
    return glassScreen + ScreenPrincipalPlane(lens);
}

double GlassScreenFromLens(const Lens& lens, double lensScreen)
{
    return lensScreen - ScreenPrincipalPlane(lens);
}

double PanelScreenFromGlass(const Lens& lens, double panelGlass, double glassScreen)
{
    return panelGlass + lens.length + glassScreen;
}

// With f = 30, t = 12, pf = 26 and sf = 25 the planes lie 4 and 5 deep and the offset is 3, so L =
// 300 leaves 297.
double PrincipalPlaneSpan(const Lens& lens, double panelScreen)
{
    return panelScreen - PrincipalPlaneOffset(lens);
}

} // namespace skarvel::planner
