/*
 * Turns a solution's light engine into lines for the results, in the order in which
 * LightEngineLines makes its calls. The helpers all write into one Lines collector, which formats
 * numbers through the caller's ResultFormat and hands its list over at the end. A figure that is
 * present gives its value; some absent ones give a dash and the reason instead, and others are
 * left out. Remarks go into the same list, so each stands where it was added among the figures.
 */
#include "planner/window/light_engine_results.h"

#include "planner/texts/figure_text.h"
#include "planner/texts/light_engine_words.h"

#include <QCoreApplication>

namespace skarvel::planner {
namespace {

namespace words = light_engine_words;

const QString Dash = QStringLiteral("—");

// Holds the format by reference, so the format must outlive the collector.
class Lines {
  public:
    explicit Lines(const ResultFormat& format) : format_(format) {}

    // The object name is kept as a bare pointer and must outlive the lines; the string literals
    // passed in this file do.
    void Add(Figure figure, const QString& text, const char* objectName)
    {
        lines_.push_back({FigureText(figure), text, objectName});
    }
    void AddMissing(Figure figure, const QString& reason, const char* objectName)
    {
        Add(figure, Dash + QLatin1Char(' ') + reason, objectName);
    }
    // The empty label marks a remark. The object name keeps its default, so all remarks share
    // "lightEngineNote".
    void AddNote(const QString& note) { lines_.push_back({QString(), note}); }
    QString Length(double centimetres) const { return format_.Length(centimetres); }
    QString Number(double value, int decimals) const { return format_.Number(value, decimals); }
    // The share is a fraction: 0.62 is written as 62, without a per cent sign.
    QString Percent(double share) const { return Number(share * 100.0, 0); }

    // Moves the list out, so this must be the last call on the collector.
    std::vector<LightEngineLine> Take() { return std::move(lines_); }

  private:
    const ResultFormat& format_;
    std::vector<LightEngineLine> lines_;
};

// The text must be marked with QT_TRANSLATE_NOOP in the same context where it is written, since
// Qt's extraction tool cannot find it through this variable.
QString Results(const char* text)
{
    return QCoreApplication::translate("PlannerResults", text);
}

void AddCondenser(Lines& lines, const LightEngineFigures& e, const CondenserFigures& c)
{
    if (c.lampDistance)
        lines.Add(Figure::LampFresnel, lines.Length(*c.lampDistance), "lampFresnelResult");
    else
        lines.AddMissing(Figure::LampFresnel, words::NoLampDistanceForPupil(), "lampFresnelResult");
    if (c.lampDistanceSolved)
        lines.AddNote(words::LampPlacedForPupil());
    // With no image and the lamp not flagged as inside the focal length, the line is left out.
    if (c.image)
        lines.Add(Figure::LampImage, lines.Length(c.image->distance), "lampImageResult");
    else if (c.lampInsideFocalLength)
        lines.AddMissing(Figure::LampImage, words::LampInsideFocalLength(), "lampImageResult");
    if (c.imageDiameter)
        lines.Add(Figure::LampImageDiameter, lines.Length(*c.imageDiameter), "lampImageDiameterResult");
    // The order of the tests picks the reason: an unknown pupil asks for the f-number first, and
    // the lamp size is asked for only once both pupil and image are there. With a pupil but no
    // image, no line is added.
    if (c.shareIntoLens)
        lines.Add(Figure::LightIntoLens,
                  lines.Percent(*c.shareIntoLens) + QLatin1Char(' ') + words::ShareAsUniformDisc(),
                  "lightIntoLensResult");
    else if (!e.pupilDiameter)
        lines.AddMissing(Figure::LightIntoLens, words::NeedsFNumber(), "lightIntoLensResult");
    else if (c.image)
        lines.AddMissing(Figure::LightIntoLens, words::NeedsLampSize(), "lightIntoLensResult");
    if (c.cornerBrightness)
        lines.Add(
            Figure::CondenserCornerBrightness,
            Results(QT_TRANSLATE_NOOP("PlannerResults", "%1 %")).arg(lines.Percent(*c.cornerBrightness)),
            "condenserCornerResult");
    if (c.fresnelTooSmall)
        lines.AddNote(words::FresnelTooSmall());
}

void AddLight(Lines& lines, const LightEngineFigures& e, LampKind lampKind)
{
    const bool arc = lampKind == LampKind::Arc;
    // A ratio that is present is shown for either lamp; the lamp kind only picks the reason when
    // it is absent.
    if (e.etendueRatio)
        lines.Add(Figure::EtendueRatio, lines.Number(*e.etendueRatio, 2), "etendueRatioResult");
    else
        lines.AddMissing(Figure::EtendueRatio,
                         arc ? words::NotForArcLamp() : words::NeedsLampSizeAndFNumber(),
                         "etendueRatioResult");
    // When the ceiling binds, the longer words take the place of the plain "lm". Without a ceiling
    // an arc lamp gets a reason, and another lamp gets no line.
    if (e.lumens && e.lumens->ceiling)
        lines.Add(Figure::LumensCeiling,
                  lines.Number(*e.lumens->ceiling, 0) + QLatin1Char(' ') +
                      (e.lumens->ceilingBinds ? words::CeilingBinds() : QStringLiteral("lm")),
                  "lumensCeilingResult");
    else if (arc)
        lines.AddMissing(Figure::LumensCeiling, words::NotForArcLamp(), "lumensCeilingResult");
}

void AddMirrors(Lines& lines, const LightEngineFigures& e)
{
    // Mirrors are numbered from 1 in the order of the array, and a ghost remark directly follows
    // the size of its own mirror.
    for (std::size_t index = 0; index < e.mirrorCount; ++index) {
        const MirrorSize& m = e.mirrors[index];
        lines.AddNote(words::MirrorSize(index + 1, lines.Number(m.acrossFold, 2),
                                        lines.Number(m.alongFold, 2), lines.Number(m.farPart, 2)));
        if (m.ghost)
            lines.AddNote(words::MirrorGhost(index + 1));
    }
    // The count is tested too, so that a light engine without mirrors gets no remark about their
    // sizes.
    if (e.mirrorCount > 0 && !e.mirrorsWithPupil)
        lines.AddNote(words::MirrorsWithoutPupil());
    if (e.pictureMirrored)
        lines.AddNote(words::PictureMirrored());
}

} // namespace

std::vector<LightEngineLine> LightEngineLines(const Solution& solution, LampKind lampKind,
                                              const ResultFormat& format)
{
    if (!solution.lightEngine)
        return {};
    const LightEngineFigures& e = *solution.lightEngine;
    Lines lines(format);
    if (e.pupilDiameter)
        lines.Add(Figure::LensPupilDiameter, lines.Length(*e.pupilDiameter), "lensPupilDiameterResult");
    else
        lines.AddMissing(Figure::LensPupilDiameter, words::NeedsFNumber(), "lensPupilDiameterResult");
    if (e.condenser)
        AddCondenser(lines, e, *e.condenser);
    AddLight(lines, e, lampKind);
    AddMirrors(lines, e);
    if (e.contrastOnScreen)
        lines.Add(
            Figure::ContrastOnScreen,
            Results(QT_TRANSLATE_NOOP("PlannerResults", "%1 : 1")).arg(lines.Number(*e.contrastOnScreen, 0)),
            "contrastOnScreenResult");
    // The assumption is added together with the figure it explains, and never without it.
    if (e.airflow) {
        lines.Add(Figure::Airflow,
                  Results(QT_TRANSLATE_NOOP("PlannerResults", "%1 m³/h (%2 CFM)"))
                      .arg(lines.Number(e.airflow->cubicMetresPerHour, 1),
                           lines.Number(e.airflow->cubicFeetPerMinute, 1)),
                  "airflowResult");
        lines.AddNote(words::AirflowAssumption());
    }
    return lines.Take();
}

} // namespace skarvel::planner
