#pragma once

// A real lens by its first-order data, and the distances to its glass.
//
// One axis runs from the panel toward the screen. The lens has two glasses
// (vertices): the panel-side one and, its length t further on, the
// screen-side one. Its two focal points lie pf before the panel-side glass
// (toward the panel) and sf beyond the screen-side glass (toward the screen);
// its principal planes H and H' lie where an object and its picture are
// equally large, f from the focal points: H at f - pf into the lens from the
// panel-side glass, H' at f - sf into the lens from the screen-side glass
// (negative: outside the barrel). The thin-lens figures g (panel to H) and
// b (H' to screen) hold for a real lens unchanged; the builder measures
// a (panel to panel-side glass) and c (screen-side glass to screen) instead.
// All lengths in one unit, centimetres in the model.
namespace skarvel::planner {

struct Lens {
    double focalLength = 0.0; // f
    double length = 0.0;      // t, panel-side glass to screen-side glass
    double panelFocus = 0.0;  // pf, panel-side glass to panel-side focal point
    double screenFocus = 0.0; // sf, screen-side glass to screen-side focal point
};

// The lens with no length whose principal planes stand at its one glass:
// t = 0, pf = sf = f. Every conversion below is then exact: a == g, c == b.
Lens ThinLens(double focalLength);

// H measured into the lens from the panel-side glass: f - pf. The panel-side
// focal point is pf before the glass and f before H, so H lies f - pf
// behind the glass.
double PanelPrincipalPlane(const Lens& lens);

// H' measured into the lens from the screen-side glass: f - sf, mirrored.
double ScreenPrincipalPlane(const Lens& lens);

// How much longer panel to screen is than g + b: from the panel over H to
// the panel-side glass, through the lens, over the screen-side glass to H',
// L = a + t + c = (g - (f - pf)) + t + (b - (f - sf)) = g + b + offset with
// offset = t + pf + sf - 2f (negative when the principal planes cross),
// computed as t - (f - pf) - (f - sf): exactly 0 for the thin lens, and
// without overflow where 2f would.
double PrincipalPlaneOffset(const Lens& lens);

// g = a + (f - pf) and back, a = g - (f - pf).
double PanelLensFromGlass(const Lens& lens, double panelGlass);
double PanelGlassFromLens(const Lens& lens, double panelLens);

// b = c + (f - sf) and back, c = b - (f - sf).
double LensScreenFromGlass(const Lens& lens, double glassScreen);
double GlassScreenFromLens(const Lens& lens, double lensScreen);

// L = a + t + c.
double PanelScreenFromGlass(const Lens& lens, double panelGlass, double glassScreen);

// g + b for a panel to screen distance L: L - offset, the length the
// thin-lens step solves with. The thin lens keeps L as it is.
double PrincipalPlaneSpan(const Lens& lens, double panelScreen);

} // namespace skarvel::planner
