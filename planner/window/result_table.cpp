/*
 * Makes the text of each figure in the results list from a Solution. The functions share one
 * signature: they read one part of the solution, return nullopt when it is absent, and otherwise
 * fill a translated pattern with numbers written by ResultFormat. ResultRows ties each function to
 * its Figure, the hint about what it needs and an object name, and ResultsView calls them through
 * that table. Nothing is kept between calls, so the same solution and format give the same text as
 * long as the language stays the same.
 */
#include "planner/window/result_table.h"

#include "planner/window/drawn_plan.h"
#include "planner/window/number_format.h"

#include <QCoreApplication>

namespace skarvel::planner {
namespace {

// Looks the text up at the moment of the call, so a figure made after a change of language comes
// out in the new one. The literals are marked with QT_TRANSLATE_NOOP under the same context, as
// the translation tools cannot see a text that arrives here as a variable.
QString Translated(const char* text)
{
    return QCoreApplication::translate("PlannerResults", text);
}

std::optional<QString> ThrowRatio(const Solution& solution, const ResultFormat& format)
{
    if (!solution.throwRatio)
        return std::nullopt;
    return Translated(QT_TRANSLATE_NOOP("PlannerResults", "%1 : 1"))
        .arg(format.Number(*solution.throwRatio, 2));
}

// The pixel on the screen is written in millimetres, the distance in the window's unit. Both go
// into a single arg call, which fills the two places in one pass.
std::optional<QString> Pixel(const Solution& solution, const ResultFormat& format)
{
    if (!solution.pixel)
        return std::nullopt;
    return Translated(QT_TRANSLATE_NOOP("PlannerResults", "%1 · invisible beyond %2"))
        .arg(format.SmallLength(solution.pixel->onScreen), format.Length(solution.pixel->invisibleBeyond));
}

std::optional<QString> Seating(const Solution& solution, const ResultFormat& format)
{
    if (!solution.seating)
        return std::nullopt;
    return Translated(QT_TRANSLATE_NOOP("PlannerResults", "%1 / %2"))
        .arg(format.Length(solution.seating->at30Degrees), format.Length(solution.seating->at40Degrees));
}

std::optional<QString> Focus(const Solution& solution, const ResultFormat& format)
{
    if (!solution.focus)
        return std::nullopt;
    return Translated(QT_TRANSLATE_NOOP("PlannerResults", "panel ±%1 · screen ±%2"))
        .arg(format.SmallLength(solution.focus->panelSide), format.SmallLength(solution.focus->screenSide));
}

// Two levels may be empty: the solution may have no light at all, or a light without the lamp's
// share of it. The four lamp figures come through here and so appear or fall away together.
std::optional<ScreenLight> FromLamp(const Solution& solution)
{
    if (!solution.light || !solution.light->fromLamp)
        return std::nullopt;
    return solution.light->fromLamp;
}

// A figure of the light the lamp puts on the screen, in its unit.
std::optional<QString> LightFigure(const Solution& solution, const ResultFormat& format,
                                   double ScreenLight::*figure, const char* text, int decimals)
{
    // The member pointer picks the figure, so that the test for a lamp stands in one place. The
    // caller marks the pattern for translation, since only a literal can be marked.
    const auto light = FromLamp(solution);
    return light ? std::optional(Translated(text).arg(format.Number((*light).*figure, decimals)))
                 : std::nullopt;
}

std::optional<QString> Lumens(const Solution& solution, const ResultFormat& format)
{
    return LightFigure(solution, format, &ScreenLight::lumens, QT_TRANSLATE_NOOP("PlannerResults", "%1 lm"),
                       0);
}

std::optional<QString> Illuminance(const Solution& solution, const ResultFormat& format)
{
    return LightFigure(solution, format, &ScreenLight::illuminance,
                       QT_TRANSLATE_NOOP("PlannerResults", "%1 lx"), 1);
}

std::optional<QString> Luminance(const Solution& solution, const ResultFormat& format)
{
    return LightFigure(solution, format, &ScreenLight::luminance,
                       QT_TRANSLATE_NOOP("PlannerResults", "%1 cd/m²"), 1);
}

std::optional<QString> FootLamberts(const Solution& solution, const ResultFormat& format)
{
    return LightFigure(solution, format, &ScreenLight::footLamberts,
                       QT_TRANSLATE_NOOP("PlannerResults", "%1 fL"), 1);
}

// Reads the light without asking for fromLamp, so this row can have a figure while the rows for
// the lamp's own light have none.
std::optional<QString> LampNeeded(const Solution& solution, const ResultFormat& format)
{
    if (!solution.light || !solution.light->lampLumensForTarget)
        return std::nullopt;
    return Translated(QT_TRANSLATE_NOOP("PlannerResults", "%1 lm"))
        .arg(format.Number(*solution.light->lampLumensForTarget, 0));
}

// The picture's corner brightness: the condenser's with one (planner/model/plan.h).
std::optional<QString> CornerFallOff(const Solution& solution, const ResultFormat& format)
{
    const std::optional<double> corner = solution.cornerFallOff;
    if (!corner)
        return std::nullopt;
    // The corner's brightness is a fraction and is written as whole per cent: 0.62 gives 62. The
    // second % of the pattern has no digit after it, so arg leaves it as it stands.
    return Translated(QT_TRANSLATE_NOOP("PlannerResults", "%1 %")).arg(format.Number(*corner * 100.0, 0));
}

std::optional<QString> FocusTravel(const Solution& solution, const ResultFormat& format)
{
    if (!solution.room)
        return std::nullopt;
    return Translated(QT_TRANSLATE_NOOP("PlannerResults", "%1 (panel to lens %2 to %3)"))
        .arg(format.Length(solution.room->focusTravel), format.Length(solution.room->nearPanelLens),
             format.Length(solution.room->farPanelLens));
}

// Whether the screen stands in the room, which the chart shows and this says.
// The room's ends as screen distances come back from its magnifications: with
// 1/g + 1/b = 1/f and M = b/g, b = f·(1 + M).
std::optional<QString> ScreenInRoom(const Solution& solution, const ResultFormat& format)
{
    if (!solution.room)
        return std::nullopt;
    // With f = 10 cm and magnifications of 19 and 39 the room reaches from 10 · 20 = 200 cm to 10
    // · 40 = 400 cm. A screen at 150 cm is then 50 cm too near, one at 430 cm 30 cm too far.
    const double f = solution.focalLength;
    const double nearest = f * (1.0 + solution.room->nearMagnification);
    const double farthest = f * (1.0 + solution.room->farMagnification);
    const double b = solution.lensScreen;
    // The ends computed back may differ from those typed in the last digits.
    const double slack = 1e-9 * farthest;
    // Both ends use the slack taken from the farther one, 4e-7 cm for 400 cm. A screen standing
    // exactly at an end therefore counts as in the room, instead of being reported as too far by
    // nothing.
    if (b < nearest - slack)
        return Translated(QT_TRANSLATE_NOOP("PlannerResults", "no: %1 too near (from %2)"))
            .arg(format.Length(nearest - b), format.Length(nearest));
    if (b > farthest + slack)
        return Translated(QT_TRANSLATE_NOOP("PlannerResults", "no: %1 too far (to %2)"))
            .arg(format.Length(b - farthest), format.Length(farthest));
    return Translated(QT_TRANSLATE_NOOP("PlannerResults", "yes (%1 to %2)"))
        .arg(format.Length(nearest), format.Length(farthest));
}

// The one figure without a test: it returns a text for every solution, so Show has no occasion to
// put a dash in its row.
std::optional<QString> FieldFresnel(const Solution& solution, const ResultFormat& format)
{
    return Translated(QT_TRANSLATE_NOOP("PlannerResults", "about %1"))
        .arg(format.Length(solution.fieldFresnelFocalLength));
}

} // namespace

QString ResultFormat::Length(double centimetres) const
{
    return RoundedLengthText(centimetres, LengthUnitOf(unit), locale);
}

QString ResultFormat::SmallLength(double centimetres) const
{
    return RoundedLengthText(centimetres, LengthUnitOf(UnitChoice::Millimetre), locale);
}

// Converts nothing and adds no unit; the patterns above carry the unit's symbol themselves.
QString ResultFormat::Number(double value, int decimals) const
{
    return WriteFixed(locale, value, decimals);
}

// The order here is the order on the screen: ResultsView puts the first seven of the thirteen rows
// in its left column and the rest in the right. ResultCount has to grow with the table. A row too
// many does not compile, but a row too few would leave an entry with a null text function, which
// Show calls without a test.
const std::array<ResultRow, ResultCount> ResultRows = {{
    {Figure::ThrowRatio, QT_TRANSLATE_NOOP("PlannerResults", "needs the panel diagonal"), "throwRatioResult",
     ThrowRatio},
    {Figure::PixelOnScreen, QT_TRANSLATE_NOOP("PlannerResults", "needs the panel diagonal and resolution"),
     "pixelResult", Pixel},
    {Figure::Seats, QT_TRANSLATE_NOOP("PlannerResults", "needs the panel diagonal"), "seatingResult",
     Seating},
    {Figure::DepthOfFocus, QT_TRANSLATE_NOOP("PlannerResults", "needs the f-number and the panel resolution"),
     "focusResult", Focus},
    {Figure::LightOnScreen, QT_TRANSLATE_NOOP("PlannerResults", "needs the lamp and the panel diagonal"),
     "lumensResult", Lumens},
    {Figure::Illuminance, QT_TRANSLATE_NOOP("PlannerResults", "needs the lamp and the panel diagonal"),
     "illuminanceResult", Illuminance},
    {Figure::Luminance, QT_TRANSLATE_NOOP("PlannerResults", "needs the lamp and the panel diagonal"),
     "luminanceResult", Luminance},
    {Figure::LuminanceInFootLamberts,
     QT_TRANSLATE_NOOP("PlannerResults", "needs the lamp and the panel diagonal"), "footLambertsResult",
     FootLamberts},
    {Figure::LampForTargetLuminance,
     QT_TRANSLATE_NOOP("PlannerResults", "needs the target luminance and the panel diagonal"),
     "lampNeededResult", LampNeeded},
    {Figure::CornerBrightness, QT_TRANSLATE_NOOP("PlannerResults", "needs the panel diagonal"),
     "cornerFallOffResult", CornerFallOff},
    {Figure::FocusTravel, QT_TRANSLATE_NOOP("PlannerResults", "needs the room"), "focusTravelResult",
     FocusTravel},
    {Figure::ScreenInRoom, QT_TRANSLATE_NOOP("PlannerResults", "needs the room"), "screenInRoomResult",
     ScreenInRoom},
    {Figure::FieldFresnelFocalLength, "", "fieldFresnelResult", FieldFresnel},
}};

} // namespace skarvel::planner
