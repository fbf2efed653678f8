/*
 * Writes a drawn plan's light engine as rows of figure and value, with notes kept in a separate
 * list. LightEngineLinesOf adds the rows from the lens pupil down to the airflow through one Lines
 * collector, which applies the unit and the locale. A missing figure gives either a bracketed
 * reason as its value or no row at all. Since notes have their own list, a note's place in the
 * code sets its order among the notes only.
 */
#include "planner/window/light_engine_rows.h"

#include "planner/texts/figure_text.h"
#include "planner/texts/number_text.h"

#include <QCoreApplication>

namespace skarvel::planner {
namespace {

// The sentences are the command's, in its translation context, so that both
// say a figure in the same words.
QString Planner(const char* text)
{
    return QCoreApplication::translate("Planner", text);
}

// Holds the unit and the locale by reference, so it must not outlive the arguments of
// LightEngineLinesOf. It shares its name with the collector in light_engine_results.cpp, but the
// unnamed namespace keeps the two types apart.
class Lines {
  public:
    Lines(const LengthUnit& unit, const QLocale& locale) : unit_(unit), locale_(locale) {}

    void Add(Figure figure, const QString& value) { lines_.rows.append({FigureText(figure), value}); }
    void Length(Figure figure, double centimetres) { Add(figure, LengthText(centimetres, unit_, locale_)); }
    // The share is a fraction written in whole per cent: 0.5 gives "50 %", with a no-break space.
    // The last argument replaces the sign, so a longer text must begin with its own "%".
    void Share(Figure figure, double share, const QString& after = QStringLiteral("%"))
    {
        Add(figure, FixedNumber(locale_, share * 100.0, 0) + QChar(0x00A0) + after);
    }
    QString Fixed(double value, int decimals = 2) const { return FixedNumber(locale_, value, decimals); }
    void Note(const QString& note) { lines_.notes.append(note); }
    // Moves both lists out, so the collector must not be used afterwards.
    LightEngineLines Take() { return std::move(lines_); }

  private:
    const LengthUnit& unit_;
    const QLocale& locale_;
    LightEngineLines lines_;
};

void AddCondenser(Lines& lines, const LightEngineFigures& engine, const CondenserFigures& condenser)
{
    if (condenser.lampDistance)
        lines.Length(Figure::LampFresnel, *condenser.lampDistance);
    else
        lines.Add(
            Figure::LampFresnel,
            Planner(QT_TRANSLATE_NOOP("Planner", "(no lamp distance puts the lamp's image into the pupil)")));
    if (condenser.lampDistanceSolved)
        lines.Note(Planner(
            QT_TRANSLATE_NOOP("Planner", "The lamp stands where its image falls into the lens's pupil.")));
    // With no image and the lamp not flagged as inside the focal length, the row is left out.
    if (condenser.image)
        lines.Length(Figure::LampImage, condenser.image->distance);
    else if (condenser.lampInsideFocalLength)
        lines.Add(
            Figure::LampImage,
            Planner(QT_TRANSLATE_NOOP("Planner", "(the lamp stands inside the condenser's focal length)")));
    if (condenser.imageDiameter)
        lines.Length(Figure::LampImageDiameter, *condenser.imageDiameter);
    // An unknown pupil is named as the reason before a missing lamp size. With a pupil but no
    // image there is no row, because the lamp size alone would not explain the gap.
    if (condenser.shareIntoLens)
        lines.Share(Figure::LightIntoLens, *condenser.shareIntoLens,
                    Planner(QT_TRANSLATE_NOOP("Planner", "% (the beam taken as a uniformly lit disc)")));
    else if (!engine.pupilDiameter)
        lines.Add(Figure::LightIntoLens, Planner(QT_TRANSLATE_NOOP("Planner", "(needs the f-number)")));
    else if (condenser.image)
        lines.Add(Figure::LightIntoLens, Planner(QT_TRANSLATE_NOOP("Planner", "(needs the lamp size)")));
    if (condenser.cornerBrightness)
        lines.Share(Figure::CondenserCornerBrightness, *condenser.cornerBrightness);
    if (condenser.fresnelTooSmall)
        lines.Note(Planner(
            QT_TRANSLATE_NOOP("Planner", "Warning: the Fresnel is smaller than the panel's diagonal.")));
}

void AddMirrors(Lines& lines, const LightEngineFigures& engine)
{
    for (std::size_t index = 0; index < engine.mirrorCount; ++index) {
        const MirrorSize& mirror = engine.mirrors[index];
        // The sentence names cm itself, so the sizes go in as plain numbers and do not follow the
        // chosen unit. The first arg call fills %1, the lowest marker, with the mirror's number
        // counted from 1; the second fills %2 to %4 in one pass. Swapping the calls would put the
        // sizes into the wrong places.
        lines.Note(
            Planner(QT_TRANSLATE_NOOP("Planner", "Mirror %1: at least %2 × %3 cm (width × height along the "
                                                 "fold), %4 cm of it beyond the axis"))
                .arg(index + 1)
                .arg(lines.Fixed(mirror.acrossFold), lines.Fixed(mirror.alongFold),
                     lines.Fixed(mirror.farPart)));
        if (mirror.ghost)
            lines.Note(Planner(QT_TRANSLATE_NOOP(
                                   "Planner",
                                   "Mirror %1 is an ordinary mirror: its front glass shows a ghost picture."))
                           .arg(index + 1));
    }
    // Without the count, a light engine that has no mirrors would get a note about their sizes.
    if (engine.mirrorCount > 0 && !engine.mirrorsWithPupil)
        lines.Note(Planner(QT_TRANSLATE_NOOP(
            "Planner", "The mirror sizes leave out the pupil's width (needs the f-number).")));
    if (engine.pictureMirrored)
        lines.Note(Planner(
            QT_TRANSLATE_NOOP("Planner", "An odd number of mirrors: mirror the picture on the panel.")));
}

} // namespace

LightEngineLines LightEngineLinesOf(const DrawnPlan& plan, const LengthUnit& unit, const QLocale& locale)
{
    Lines lines(unit, locale);
    // Without a light engine both lists come back empty.
    if (!plan.solution.lightEngine)
        return lines.Take();
    const LightEngineFigures& engine = *plan.solution.lightEngine;
    if (engine.pupilDiameter)
        lines.Length(Figure::LensPupilDiameter, *engine.pupilDiameter);
    else
        lines.Add(Figure::LensPupilDiameter, Planner(QT_TRANSLATE_NOOP("Planner", "(needs the f-number)")));
    if (engine.condenser)
        AddCondenser(lines, engine, *engine.condenser);
    // A ratio that is present is shown whatever the lamp. The lamp kind matters only when it is
    // absent: an arc lamp is told that the figure does not apply, another lamp which inputs it
    // needs.
    if (engine.etendueRatio)
        lines.Add(Figure::EtendueRatio, lines.Fixed(*engine.etendueRatio));
    else if (plan.lightEngine.lampKind == LampKind::Arc)
        lines.Add(
            Figure::EtendueRatio,
            Planner(QT_TRANSLATE_NOOP("Planner", "(not for an arc lamp: it depends on the reflector)")));
    else
        lines.Add(Figure::EtendueRatio,
                  Planner(QT_TRANSLATE_NOOP("Planner", "(needs the lamp size and the f-number)")));
    // A missing ceiling gives no row for any lamp. When the ceiling binds, the translated text
    // brings its own "lm" and replaces the plain unit.
    if (engine.lumens && engine.lumens->ceiling)
        lines.Add(Figure::LumensCeiling,
                  lines.Fixed(*engine.lumens->ceiling, 0) + QChar(0x00A0) +
                      (engine.lumens->ceilingBinds
                           ? Planner(QT_TRANSLATE_NOOP(
                                 "Planner", "lm (it binds: the light on the screen is the ceiling)"))
                           : QStringLiteral("lm")));
    // Tested apart from the ceiling, so the light on the screen is shown even when there is no
    // ceiling.
    if (engine.lumens)
        lines.Add(Figure::LightOnScreen, lines.Fixed(engine.lumens->lumens, 0) + QStringLiteral("\u00a0lm"));
    if (engine.contrastOnScreen)
        lines.Add(Figure::ContrastOnScreen,
                  lines.Fixed(*engine.contrastOnScreen, 0) + QStringLiteral(" : 1"));
    // The arg call belongs to the literal alone and runs before the joining, so %1 takes the CFM
    // figure and the cubic metres go in front.
    if (engine.airflow)
        lines.Add(Figure::Airflow, lines.Fixed(engine.airflow->cubicMetresPerHour, 1) +
                                       QStringLiteral("\u00a0m³/h (%1\u00a0CFM)")
                                           .arg(lines.Fixed(engine.airflow->cubicFeetPerMinute, 1)));
    // This adds notes and no rows, so the notes run from the condenser through the mirrors to the
    // airflow.
    AddMirrors(lines, engine);
    // Tested a second time, apart from the airflow's row, so that this note comes after those of
    // the mirrors.
    if (engine.airflow)
        lines.Note(Planner(QT_TRANSLATE_NOOP("Planner",
                                             "The airflow takes all the lamp's power as heat in the box "
                                             "(an upper bound); LCD panels are commonly rated to 50 °C.")));
    return lines.Take();
}

} // namespace skarvel::planner
