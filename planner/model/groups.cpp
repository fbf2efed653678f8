/*
 * Fills a solved geometry with the figures that follow from it, writing each into the solution
 * only when the inputs it needs are given. The room figures need no panel size; the picture and
 * all that scales with it come after the panel diagonal is known, with pixel, focus and light
 * built on top. The geometry must already be solved, since magnification, lens and distances are
 * read from the solution. The light engine step later reads the picture and light set here and may
 * replace the corner fall-off, so it has to run after this one.
 */
#include "planner/model/groups.h"

#include "planner/model/panel.h"

#include <cmath>
#include <numbers>

namespace skarvel::planner {
namespace {

const double TanArcMinute = std::tan(std::numbers::pi / (180.0 * 60.0));
const double Tan15Degrees = std::tan(std::numbers::pi / 12.0);
const double Tan20Degrees = std::tan(std::numbers::pi / 9.0);
constexpr double CandelaPerFootLambert = 3.4263;
constexpr double SquareCentimetresPerSquareMetre = 10000.0;

RoomResult RoomFor(const Room& room, const Lens& lens, const std::optional<double>& panelDiagonal)
{
    const double f = lens.focalLength;
    RoomResult result;
    // Both distances must exceed f, or the divisions below give no real image. With f = 10 and b =
    // 110, g = 10·110/100 = 11 and V = 100/10 = 10.
    const double nearBeyond = room.nearLensScreen - f;
    const double farBeyond = room.farLensScreen - f;
    result.nearPanelLens = f * room.nearLensScreen / nearBeyond;
    result.farPanelLens = f * room.farLensScreen / farBeyond;
    result.focusTravel = std::fabs(result.nearPanelLens - result.farPanelLens);
    result.nearMagnification = nearBeyond / f;
    result.farMagnification = farBeyond / f;
    result.nearPanelGlass = PanelGlassFromLens(lens, result.nearPanelLens);
    result.farPanelGlass = PanelGlassFromLens(lens, result.farPanelLens);
    if (panelDiagonal) {
        result.nearPictureDiagonal = result.nearMagnification * *panelDiagonal;
        result.farPictureDiagonal = result.farMagnification * *panelDiagonal;
    }
    return result;
}

LightResult LightFor(const PlanInput& input, const PictureSize& picture)
{
    const LightPath& path = input.lightPath;
    const double passed = path.optics * path.panel * path.lens;
    const double area = picture.width * picture.height / SquareCentimetresPerSquareMetre;
    LightResult light;
    if (input.lampLumens)
        light.fromLamp = ScreenLightOf(*input.lampLumens * passed, picture, path.screenGain);
    // Luminance back to lux (·π/gain), to lumens over the area, then to the lamp through the
    // losses: 100 cd/m² at gain 1 on 2 m² with 0.05 passed needs about 12,566 lm.
    if (input.targetLuminance)
        light.lampLumensForTarget =
            *input.targetLuminance * std::numbers::pi / path.screenGain * area / passed;
    return light;
}

} // namespace

// A matte screen of gain G sends E·G/π cd/m² from E lux (a Lambertian
// screen's luminance is E/π).
ScreenLight ScreenLightOf(double lumens, const PictureSize& picture, double screenGain)
{
    ScreenLight screen;
    screen.lumens = lumens;
    screen.illuminance = lumens / (picture.width * picture.height / SquareCentimetresPerSquareMetre);
    screen.luminance = screen.illuminance * screenGain / std::numbers::pi;
    screen.footLamberts = screen.luminance / CandelaPerFootLambert;
    return screen;
}

void AddGroups(const PlanInput& input, Solution& solution)
{
    const double v = solution.magnification;
    solution.fieldFresnelFocalLength = solution.panelLens;
    if (input.room)
        solution.room = RoomFor(*input.room, solution.lens, input.panelDiagonal);
    if (!input.panelDiagonal)
        return;

    const double diagonal = *input.panelDiagonal;
    const double panelWidth = PanelWidth(diagonal, input.aspect);
    const PictureSize picture{v * diagonal, v * panelWidth, v * PanelHeight(diagonal, input.aspect)};
    solution.picture = picture;
    solution.throwRatio = solution.glassScreen / picture.width;
    // cos² = 1/(1 + tan²) gives cos⁴ without finding the angle: a diagonal of 200 at b = 200 has
    // tan 0.5, cos² 0.8 and a fall-off of 0.64.
    const double tangent = picture.diagonal / 2.0 / solution.lensScreen;
    const double cosineSquared = 1.0 / (1.0 + tangent * tangent);
    solution.cornerFallOff = cosineSquared * cosineSquared;
    // The distances at which the picture's width fills 30° and 40° of view, hence the half angles.
    solution.seating =
        SeatingResult{picture.width / (2.0 * Tan15Degrees), picture.width / (2.0 * Tan20Degrees)};
    if (input.resolution) {
        const double pitch = panelWidth / input.resolution->columns;
        const double onScreen = pitch * v;
        solution.pixel = PixelResult{pitch, onScreen, onScreen / TanArcMinute};
        if (input.fNumber) {
            // The shift that blurs a point to one pixel pitch, the cone at the panel being N·(1 +
            // 1/V); on the screen side it grows by V². N = 5, pitch 0.01 and V = 10 give 0.055 and
            // 5.5.
            const double panelSide = *input.fNumber * pitch * (1.0 + 1.0 / v);
            solution.focus = FocusResult{panelSide, panelSide * v * v};
        }
    }
    if (input.lampLumens || input.targetLuminance)
        solution.light = LightFor(input, picture);
}

} // namespace skarvel::planner
