#include "planner/model/check_input.h"
#include "planner/model/described_lens.h"
#include "planner/model/geometry.h"
#include "planner/model/groups.h"
#include "planner/model/light_engine_group.h"
#include "planner/model/panel.h"
#include "planner/model/placement_group.h"
#include "planner/model/plan.h"

#include <cmath>
#include <limits>
#include <optional>

namespace skarvel::planner {
namespace {

// The throw ratio TR = c/W of a real lens of focal length f as lens to
// screen b. With u = b - f: V = u/f (Newton), W = V·pw = u·pw/f and
// c = b - (f - sf) = u + sf, so TR·u·pw/f = u + sf and u = sf·f/(TR·pw - f).
double LensScreenOfThrowRatio(const Lens& lens, double throwRatio, double panelWidth)
{
    const double f = lens.focalLength;
    return f + lens.screenFocus * f / (throwRatio * panelWidth - f);
}

// The thin-lens quantity a given field sets, with its value there (a picture
// size as magnification, the throw ratio as panel to lens, panel to screen
// as g + b, the glass distances as g and b). A real lens is known only with its focal length.
Known KnownOf(const PlanInput& input, const std::optional<Lens>& lens, Geometric field, double value)
{
    switch (field) {
    case Geometric::FocalLength:
        return Known{Quantity::FocalLength, value};
    case Geometric::PanelLens:
        return Known{Quantity::PanelLens, value};
    case Geometric::LensScreen:
        return Known{Quantity::LensScreen, value};
    case Geometric::PanelScreen:
        return Known{Quantity::PanelScreen, lens ? PrincipalPlaneSpan(*lens, value) : value};
    case Geometric::Magnification:
        return Known{Quantity::Magnification, value};
    case Geometric::PictureDiagonal:
        return Known{Quantity::Magnification, value / *input.panelDiagonal};
    case Geometric::PictureWidth:
        return Known{Quantity::Magnification, value / PanelWidth(*input.panelDiagonal, input.aspect)};
    case Geometric::PictureHeight:
        return Known{Quantity::Magnification, value / PanelHeight(*input.panelDiagonal, input.aspect)};
    // TR = b/W = b/(V·pw) = g/pw: the panel's width pw makes it g.
    case Geometric::ThrowRatio:
        if (lens)
            return Known{
                Quantity::LensScreen,
                LensScreenOfThrowRatio(*lens, value, PanelWidth(*input.panelDiagonal, input.aspect))};
        return Known{Quantity::PanelLens, value * PanelWidth(*input.panelDiagonal, input.aspect)};
    // g = a + (f - pf), b = c + (f - sf); a thin lens takes them as they are.
    case Geometric::PanelGlass:
        return Known{Quantity::PanelLens, lens ? PanelLensFromGlass(*lens, value) : value};
    case Geometric::GlassScreen:
        return Known{Quantity::LensScreen, lens ? LensScreenFromGlass(*lens, value) : value};
    }
    return Known{Quantity::FocalLength, value};
}

bool Usable(double value)
{
    return std::isfinite(value) && value > 0.0;
}

bool Usable(const std::optional<double>& value)
{
    return !value || Usable(*value);
}

bool Finite(const std::optional<double>& value)
{
    return !value || std::isfinite(*value);
}

// The light engine's figures are finite (its inputs are checked): a share or
// a size beyond a double's range is not shown.
bool Finite(const LightEngineFigures& e)
{
    bool finite = std::isfinite(e.pupilDistance) && Finite(e.pupilDiameter) && Finite(e.etendueRatio) &&
                  Finite(e.illuminance) && Finite(e.contrastOnScreen) && std::isfinite(e.reflectance);
    if (e.condenser) {
        const CondenserFigures& c = *e.condenser;
        finite = finite && Finite(c.lampDistance) && Finite(c.imageDiameter) &&
                 Finite(c.lampDistanceForPupil) && Finite(c.fieldFresnelForPupil) && Finite(c.footprint) &&
                 Finite(c.shareIntoLens) && Finite(c.cornerBrightness) &&
                 (!c.image || (std::isfinite(c.image->distance) && std::isfinite(c.image->magnification)));
    }
    if (e.lumens)
        finite = finite && std::isfinite(e.lumens->lumens) && Finite(e.lumens->ceiling);
    for (std::size_t index = 0; index < e.mirrorCount; ++index)
        finite = finite && std::isfinite(e.mirrors[index].alongFold) &&
                 std::isfinite(e.mirrors[index].acrossFold) && std::isfinite(e.mirrors[index].farPart);
    if (e.airflow)
        finite = finite && std::isfinite(e.airflow->cubicMetresPerHour);
    return finite;
}

// Every number of a solution is a finite positive value (the focus travel
// may be zero), so that nothing else is ever shown as a result.
bool Usable(const Solution& s)
{
    bool usable = Usable(s.focalLength) && Usable(s.panelLens) && Usable(s.lensScreen) &&
                  Usable(s.panelScreen) && Usable(s.magnification) && Usable(s.throwRatio) &&
                  Usable(s.cornerFallOff);
    if (s.picture)
        usable =
            usable && Usable(s.picture->diagonal) && Usable(s.picture->width) && Usable(s.picture->height);
    if (s.room)
        usable = usable && Usable(s.room->nearPanelLens) && Usable(s.room->farPanelLens) &&
                 std::isfinite(s.room->focusTravel) && Usable(s.room->nearMagnification) &&
                 Usable(s.room->farMagnification) && std::isfinite(s.room->nearPanelGlass) &&
                 std::isfinite(s.room->farPanelGlass) && Usable(s.room->nearPictureDiagonal) &&
                 Usable(s.room->farPictureDiagonal);
    if (s.pixel)
        usable =
            usable && Usable(s.pixel->pitch) && Usable(s.pixel->onScreen) && Usable(s.pixel->invisibleBeyond);
    if (s.seating)
        usable = usable && Usable(s.seating->at30Degrees) && Usable(s.seating->at40Degrees);
    if (s.focus)
        usable = usable && Usable(s.focus->panelSide) && Usable(s.focus->screenSide);
    if (s.light) {
        usable = usable && Usable(s.light->lampLumensForTarget);
        if (s.light->fromLamp) {
            const ScreenLight& l = *s.light->fromLamp;
            usable = usable && Usable(l.lumens) && Usable(l.illuminance) && Usable(l.luminance) &&
                     Usable(l.footLamberts);
        }
    }
    if (s.lightEngine)
        usable = usable && Finite(*s.lightEngine);
    if (s.coverage)
        usable = usable && Usable(s.coverage->neededImageCircle) &&
                 std::isfinite(s.coverage->pictureOffsetX) && std::isfinite(s.coverage->pictureOffsetY);
    if (s.tilt) {
        const Keystone& k = s.tilt->keystone;
        usable = usable && Usable(k.heightOnScreen) && Usable(k.topWidth) && Usable(k.bottomWidth) &&
                 Usable(k.ratio) && std::isfinite(k.centreHeight);
        if (s.tilt->sameRaise)
            usable = usable && std::isfinite(s.tilt->sameRaise->shift.y) &&
                     Usable(s.tilt->sameRaise->neededImageCircle);
    }
    return usable;
}

void CheckRoom(const Room& room, double f, std::vector<Problem>& problems)
{
    if (room.nearLensScreen <= f)
        problems.push_back(
            {Field::RoomNear, Reason::NotBeyondFocalLength, room.nearLensScreen, f, Field::FocalLength});
    if (room.farLensScreen <= f)
        problems.push_back(
            {Field::RoomFar, Reason::NotBeyondFocalLength, room.farLensScreen, f, Field::FocalLength});
}

// The gap from a value to the next larger double: its unit in the last place.
double Ulp(double value)
{
    return std::nextafter(value, std::numeric_limits<double>::infinity()) - value;
}

// What every answer keeps, or the problem that stops it: all five values
// finite and positive, L = g + b to within a few units in the last place, and
// the panel and the screen beyond the focal length (g > f, b > f: a real
// picture). A distance that the formulas put at f lies nearer to f than f's
// own rounding can show, and its answer cannot be given honestly.
std::optional<Problem> BrokenInvariant(const Geometry& g)
{
    constexpr double FewUlps = 4.0;
    if (!Usable(g.focalLength) || !Usable(g.panelLens) || !Usable(g.lensScreen) || !Usable(g.panelScreen) ||
        !Usable(g.magnification) ||
        !(std::fabs(g.panelLens + g.lensScreen - g.panelScreen) <= FewUlps * Ulp(g.panelScreen)))
        return Problem{Field::Givens, Reason::OutOfRange};
    if (g.panelLens <= g.focalLength)
        return Problem{Field::Givens, Reason::BelowPrecision, g.panelLens, g.focalLength, Field::PanelLens};
    if (g.lensScreen <= g.focalLength)
        return Problem{Field::Givens, Reason::BelowPrecision, g.lensScreen, g.focalLength, Field::LensScreen};
    return std::nullopt;
}

// The panel or the screen inside the barrel (a <= 0 or c <= 0), or panel to
// screen apart from a + t + c by more than a few units in the last place.
std::optional<Problem> BrokenGlassInvariant(const Solution& s)
{
    constexpr double FewUlps = 4.0;
    if (!(s.panelGlass > 0.0))
        return Problem{Field::Givens, Reason::InsideLens, s.panelGlass, 0.0, Field::PanelLens};
    if (!(s.glassScreen > 0.0))
        return Problem{Field::Givens, Reason::InsideLens, s.glassScreen, 0.0, Field::LensScreen};
    if (!(std::fabs(PanelScreenFromGlass(s.lens, s.panelGlass, s.glassScreen) - s.panelScreen) <=
          FewUlps * Ulp(s.panelScreen)))
        return Problem{Field::Givens, Reason::OutOfRange};
    return std::nullopt;
}

} // namespace

Lens LensOf(const LensData& data, double focalLength)
{
    return {focalLength, data.length.value_or(0.0), data.panelFocus.value_or(focalLength),
            data.screenFocus.value_or(focalLength)};
}

std::optional<double> ValueOf(const Solution& solution, Field field)
{
    const std::optional<Geometric> geometric = GeometricOf(field);
    if (!geometric)
        return std::nullopt;
    switch (*geometric) {
    case Geometric::FocalLength:
        return solution.focalLength;
    case Geometric::PanelLens:
        return solution.panelLens;
    case Geometric::LensScreen:
        return solution.lensScreen;
    case Geometric::PanelScreen:
        return solution.panelScreen;
    case Geometric::Magnification:
        return solution.magnification;
    case Geometric::PictureDiagonal:
        return solution.picture ? std::optional(solution.picture->diagonal) : std::nullopt;
    case Geometric::PictureWidth:
        return solution.picture ? std::optional(solution.picture->width) : std::nullopt;
    case Geometric::PictureHeight:
        return solution.picture ? std::optional(solution.picture->height) : std::nullopt;
    case Geometric::ThrowRatio:
        return solution.throwRatio;
    case Geometric::PanelGlass:
        return solution.panelGlass;
    case Geometric::GlassScreen:
        return solution.glassScreen;
    }
    return std::nullopt;
}

PlanResult Solve(const PlanInput& input)
{
    PlanResult result;
    const std::optional<Lens> described = DescribedLens(input, result.problems);
    CheckInput(input, described, result.problems);
    if (!result.problems.empty())
        return result;

    // Checked: first-order data comes with f; a measured or prescribed lens
    // gives f itself, and one value beside it.
    const std::optional<Lens> lens =
        described ? described
        : input.lensData.Given()
            ? std::optional(LensOf(input.lensData, *input.given[IndexOf(Field::FocalLength)]))
            : std::nullopt;
    Known known[2]{};
    std::size_t found = 0;
    if (described)
        known[found++] = Known{Quantity::FocalLength, described->focalLength};
    for (std::size_t index = 0; index < GeometricCount; ++index) {
        if (const auto& value = input.given[index])
            known[found++] = KnownOf(input, lens, static_cast<Geometric>(index), *value);
    }
    const Geometries geometries = SolveGeometry(known[0], known[1]);
    for (std::size_t index = 0; index < geometries.count; ++index) {
        if (const auto broken = BrokenInvariant(geometries.items[index])) {
            result.problems.push_back(*broken);
            return result;
        }
    }
    if (input.room)
        CheckRoom(*input.room, geometries.items[0].focalLength, result.problems);
    if (!result.problems.empty())
        return result;

    for (std::size_t index = 0; index < geometries.count; ++index) {
        const Geometry& g = geometries.items[index];
        Solution& solution = result.solutionStore[index];
        solution.focalLength = g.focalLength;
        solution.panelLens = g.panelLens;
        solution.lensScreen = g.lensScreen;
        solution.panelScreen = g.panelScreen;
        solution.magnification = g.magnification;
        solution.lens = lens.value_or(ThinLens(g.focalLength));
        solution.panelGlass = PanelGlassFromLens(solution.lens, g.panelLens);
        solution.glassScreen = GlassScreenFromLens(solution.lens, g.lensScreen);
        // The thin lens keeps the thin-lens step's L; a real one adds its
        // offset, or keeps L as given.
        if (lens)
            solution.panelScreen = input.given[IndexOf(Field::PanelScreen)].value_or(
                PanelScreenFromGlass(solution.lens, solution.panelGlass, solution.glassScreen));
        if (const auto broken = BrokenGlassInvariant(solution)) {
            result.problems.push_back(*broken);
            result.solutionStore = {};
            return result;
        }
        AddGroups(input, solution);
        std::optional<Problem> refused = AddPlacement(input, solution);
        if (!refused)
            refused = AddLightEngine(input, solution);
        if (refused) {
            result.problems.push_back(*refused);
            result.solutionStore = {};
            return result;
        }
        if (!Usable(solution)) {
            result.problems.push_back({Field::Givens, Reason::OutOfRange});
            result.solutionStore = {};
            return result;
        }
    }
    result.solutionCount = geometries.count;
    return result;
}

} // namespace skarvel::planner
