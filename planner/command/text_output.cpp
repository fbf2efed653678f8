/*
 * Turns a solved plan into text in the user's language: a table of labelled figures for a single
 * plan, or one row per solution for a sweep. WriteText picks the path by whether the request has a
 * sweep. For a single plan the Add functions fill one Table in the order it is read, and WriteTo
 * comes last because the column widths are known only when every line is in. A sweep uses columns
 * of a set width instead, so its rows can go out step by step without being kept. Lengths arrive
 * in centimetres and are converted only as they are printed. Both paths end in Append, where text
 * becomes UTF-8.
 */
#include "planner/command/text_output.h"

#include "planner/output/plan_steps.h"
#include "planner/texts/figure_text.h"
#include "planner/texts/light_engine_words.h"
#include "planner/texts/number_text.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <algorithm>

namespace skarvel::planner {
namespace {

// Diagonals are kept in centimetres and divided by this for display: 254 cm is shown as 100.00 in.
constexpr double CentimetresPerInch = 2.54;

// A label, a number right-aligned under the others, and what follows it.
struct Line {
    // An empty number marks a heading or a note: WriteTo then prints the label alone, without
    // indent, and ignores rest.
    QString label;
    QString number;
    QString rest;
};

// Gathers the lines of one plan, numbers already worded for the locale, and lays them out only in
// WriteTo. Both solutions of a plan share one Table, so their columns line up with each other.
class Table {
  public:
    explicit Table(const QLocale& locale) : digits_(locale) {}

    QString Fixed(double value, int decimals = 2) const { return digits_.Fixed(value, decimals); }

    // A figure's line; the set-up's quantities are named by their Geometric.
    template <class Name> void Add(Name figure, const QString& number, const QString& rest = {})
    {
        lines_.push_back({FigureText(figure), number, rest});
    }
    template <class Name> void AddCentimetres(Name figure, double value)
    {
        Add(figure, Fixed(value), QStringLiteral("cm"));
    }
    template <class Name> void AddMillimetres(Name figure, double value)
    {
        // The value comes in centimetres like every other length here: 0.35 is printed as 3.50 mm.
        Add(figure, Fixed(value * 10.0), QStringLiteral("mm"));
    }
    template <class Name> void AddDiagonal(Name figure, double value)
    {
        Add(figure, Fixed(value), QStringLiteral("cm (%1 in)").arg(Fixed(value / CentimetresPerInch)));
    }
    void AddHeading(const QString& heading) { lines_.push_back({heading, {}, {}}); }
    // A figure left out, with the reason.
    void AddMissing(Figure figure, const QString& reason) { Add(figure, QStringLiteral("—"), reason); }
    // A remark under the figures, indented with them.
    void AddNote(const QString& note) { lines_.push_back({QStringLiteral("  ") + note, {}, {}}); }

    void WriteTo(OutputBuffer& out) const
    {
        // The first pass finds the widest label and number among lines that have a number.
        // Headings and notes are left out, or one long remark would push all the numbers to the
        // right. Sizes are taken on the QString, before UTF-8, so the dash of a missing figure
        // counts as one character and not three.
        qsizetype labelWidth = 0;
        qsizetype numberWidth = 0;
        for (const Line& line : lines_) {
            if (!line.number.isEmpty()) {
                labelWidth = std::max(labelWidth, line.label.size());
                numberWidth = std::max(numberWidth, line.number.size());
            }
        }
        for (const Line& line : lines_) {
            QString text = line.label;
            if (!line.number.isEmpty()) {
                // With a widest label of 12 and a widest number of 6, every number ends at column
                // 22: 2 + 12 + 2 + 6. The right edges line up, not the decimal points, so a figure
                // without decimals stands under the last digits of the others.
                text = QStringLiteral("  ") + line.label.leftJustified(labelWidth) + QStringLiteral("  ") +
                       line.number.rightJustified(numberWidth);
                if (!line.rest.isEmpty())
                    text += QLatin1Char(' ') + line.rest;
            }
            Append(out, text + QLatin1Char('\n'));
        }
    }

  private:
    const LocaleDigits digits_;
    QList<Line> lines_;
};

// Not covered is a warning beside the figures, not a failure.
void AddCoverage(Table& t, const Coverage& c)
{
    // Without a known image circle of the lens there is nothing to compare, and only the needed
    // one is shown. With one, covered is read without a test, so the two must be set together.
    if (!c.imageCircle)
        t.AddCentimetres(Figure::NeededImageCircle, c.neededImageCircle);
    else
        t.Add(Figure::NeededImageCircle, t.Fixed(c.neededImageCircle),
              (*c.covered ? QCoreApplication::translate("Planner", "cm (the lens's %1 cm covers it)")
                          : QCoreApplication::translate("Planner", "cm (the lens's %1 cm does not cover it)"))
                  .arg(t.Fixed(*c.imageCircle)));
    t.AddCentimetres(Figure::PictureRightOfAxis, c.pictureOffsetX);
    t.AddCentimetres(Figure::PictureAboveAxis, c.pictureOffsetY);
    // The first test asks whether there is a verdict at all, the second whether it is no. A lens
    // with an unknown image circle therefore gets no warning.
    if (c.covered && !*c.covered)
        t.AddNote(QCoreApplication::translate(
            "Planner", "Warning: the lens's image circle does not cover the panel: its corners come out dark "
                       "or blurred."));
}

void AddTilt(Table& t, const TiltFigures& tilt)
{
    const Keystone& k = tilt.keystone;
    // Three decimals, because a small keystone lies close to 1: 0.957 would be rounded to 0.96
    // with the usual two.
    t.Add(Figure::KeystoneRatio, t.Fixed(k.ratio, 3));
    t.AddCentimetres(Figure::PictureHeightOnScreen, k.heightOnScreen);
    t.AddCentimetres(Figure::PictureTopWidth, k.topWidth);
    t.AddCentimetres(Figure::PictureBottomWidth, k.bottomWidth);
    if (tilt.sameRaise) {
        t.AddMillimetres(Figure::ShiftForSameRaise, tilt.sameRaise->shift.y);
        t.AddCentimetres(Figure::ImageCircleForSameRaise, tilt.sameRaise->neededImageCircle);
    } else {
        // The reason stands on the shift's line alone; the image circle that belongs to the same
        // shift is then left out without a line of its own.
        t.AddMissing(Figure::ShiftForSameRaise,
                     QCoreApplication::translate("Planner", "(a level projector forms no picture there)"));
    }
}

void AddSolution(Table& t, const Solution& s)
{
    t.AddCentimetres(Geometric::FocalLength, s.focalLength);
    t.AddCentimetres(Geometric::PanelLens, s.panelLens);
    t.AddCentimetres(Geometric::LensScreen, s.lensScreen);
    t.AddCentimetres(Geometric::PanelScreen, s.panelScreen);
    // A thin lens's glass stands at its principal planes: the same figures.
    if (s.lens.length != 0.0 || s.panelGlass != s.panelLens || s.glassScreen != s.lensScreen) {
        // The comparison above is exact, so a difference too small to show in two decimals still
        // brings both lines. A lens with a length gets them even if its distances happen to agree.
        t.AddCentimetres(Geometric::PanelGlass, s.panelGlass);
        t.AddCentimetres(Geometric::GlassScreen, s.glassScreen);
    }
    t.Add(Geometric::Magnification, t.Fixed(s.magnification));
    if (s.picture) {
        t.AddDiagonal(Geometric::PictureDiagonal, s.picture->diagonal);
        t.AddCentimetres(Geometric::PictureWidth, s.picture->width);
        t.AddCentimetres(Geometric::PictureHeight, s.picture->height);
        // The throw ratio and the corner fall-off are read without a test of their own: a solution
        // with a picture must carry both. The fall-off is a fraction, so 0.63 is printed as 63 %.
        t.Add(Geometric::ThrowRatio, t.Fixed(*s.throwRatio), QStringLiteral(": 1"));
        t.Add(Figure::CornerBrightness, t.Fixed(*s.cornerFallOff * 100.0, 0), QStringLiteral("%"));
    }
    t.AddCentimetres(Figure::FieldFresnelFocalLength, s.fieldFresnelFocalLength);
    if (s.room) {
        const RoomResult& r = *s.room;
        t.AddCentimetres(Figure::PanelLensScreenNearest, r.nearPanelLens);
        t.AddCentimetres(Figure::PanelLensScreenFarthest, r.farPanelLens);
        t.AddMillimetres(Figure::FocusTravel, r.focusTravel);
        t.Add(Figure::MagnificationScreenNearest, t.Fixed(r.nearMagnification));
        t.Add(Figure::MagnificationScreenFarthest, t.Fixed(r.farMagnification));
        // The diagonals come as a pair or not at all, so that the nearest position is never shown
        // without the farthest to compare it with.
        if (r.nearPictureDiagonal && r.farPictureDiagonal) {
            t.AddDiagonal(Figure::PictureDiagonalScreenNearest, *r.nearPictureDiagonal);
            t.AddDiagonal(Figure::PictureDiagonalScreenFarthest, *r.farPictureDiagonal);
        }
        // Unlike the plan's own glass distances, these look only at the values: one end of the
        // room that differs is enough to show both ends.
        if (r.nearPanelGlass != r.nearPanelLens || r.farPanelGlass != r.farPanelLens) {
            t.AddCentimetres(Figure::PanelGlassScreenNearest, r.nearPanelGlass);
            t.AddCentimetres(Figure::PanelGlassScreenFarthest, r.farPanelGlass);
        }
    }
    if (s.coverage)
        AddCoverage(t, *s.coverage);
    if (s.tilt)
        AddTilt(t, *s.tilt);
    if (s.pixel) {
        t.AddMillimetres(Figure::PixelOnPanel, s.pixel->pitch);
        t.AddMillimetres(Figure::PixelOnScreen, s.pixel->onScreen);
        t.AddCentimetres(Figure::PixelsInvisibleBeyond, s.pixel->invisibleBeyond);
    }
    if (s.seating) {
        t.AddCentimetres(Figure::SeatFor30Degrees, s.seating->at30Degrees);
        t.AddCentimetres(Figure::SeatFor40Degrees, s.seating->at40Degrees);
    }
    if (s.focus) {
        // The sign is part of the number, so it counts towards the column's width and stays next
        // to its digits. The panel's side is shown in millimetres, the screen's in centimetres.
        t.Add(Figure::DepthOfFocusAtPanel, QStringLiteral("± ") + t.Fixed(s.focus->panelSide * 10.0),
              QStringLiteral("mm"));
        t.Add(Figure::DepthOfFocusAtScreen, QStringLiteral("± ") + t.Fixed(s.focus->screenSide),
              QStringLiteral("cm"));
    }
    // The light from a given lamp and the lamp needed for a target are separate results: either,
    // both or neither may be there, so each has its own test.
    if (s.light && s.light->fromLamp) {
        const ScreenLight& l = *s.light->fromLamp;
        t.Add(Figure::LightOnScreen, t.Fixed(l.lumens, 0), QStringLiteral("lm"));
        t.Add(Figure::Illuminance, t.Fixed(l.illuminance, 1), QStringLiteral("lx"));
        t.Add(Figure::Luminance, t.Fixed(l.luminance, 1),
              QStringLiteral("cd/m² (%1 fL)").arg(t.Fixed(l.footLamberts, 1)));
    }
    if (s.light && s.light->lampLumensForTarget)
        t.Add(Figure::LampForTargetLuminance, t.Fixed(*s.light->lampLumensForTarget, 0),
              QStringLiteral("lm"));
}

void AddCondenser(Table& t, const LightEngineFigures& e, const CondenserFigures& c)
{
    if (c.lampDistance)
        t.AddCentimetres(Figure::LampFresnel, *c.lampDistance);
    else
        t.AddMissing(Figure::LampFresnel, light_engine_words::NoLampDistanceForPupil());
    if (c.lampDistanceSolved)
        t.AddNote(light_engine_words::LampPlacedForPupil());
    // An image that is missing for another reason than a lamp inside the focal length gets no line
    // here.
    if (c.image)
        t.AddCentimetres(Figure::LampImage, c.image->distance);
    else if (c.lampInsideFocalLength)
        t.AddMissing(Figure::LampImage, light_engine_words::LampInsideFocalLength());
    if (c.imageDiameter)
        t.AddCentimetres(Figure::LampImageDiameter, *c.imageDiameter);
    // The reasons are tried in order and only the first that fits is given: with neither pupil nor
    // lamp size, the f-number is asked for. With a pupil but no image nothing is added, since the
    // lamp's size would not help.
    if (c.shareIntoLens)
        t.Add(Figure::LightIntoLens, t.Fixed(*c.shareIntoLens * 100.0, 0),
              light_engine_words::ShareAsUniformDisc());
    else if (!e.pupilDiameter)
        t.AddMissing(Figure::LightIntoLens, light_engine_words::NeedsFNumber());
    else if (c.image)
        t.AddMissing(Figure::LightIntoLens, light_engine_words::NeedsLampSize());
    if (c.cornerBrightness)
        t.Add(Figure::CondenserCornerBrightness, t.Fixed(*c.cornerBrightness * 100.0, 0),
              QStringLiteral("%"));
    if (c.fresnelTooSmall)
        t.AddNote(light_engine_words::FresnelTooSmall());
}

void AddMirrors(Table& t, const LightEngineFigures& e)
{
    for (std::size_t index = 0; index < e.mirrorCount; ++index) {
        const MirrorSize& m = e.mirrors[index];
        // Mirrors are counted from 1 for the reader and from 0 in the array.
        t.AddNote(light_engine_words::MirrorSize(index + 1, t.Fixed(m.acrossFold), t.Fixed(m.alongFold),
                                                 t.Fixed(m.farPart)));
        if (m.ghost)
            t.AddNote(light_engine_words::MirrorGhost(index + 1));
    }
    if (!e.mirrorsWithPupil)
        t.AddNote(light_engine_words::MirrorsWithoutPupil());
    if (e.pictureMirrored)
        t.AddNote(light_engine_words::PictureMirrored());
}

// The light engine's figures, and why any is left out.
void AddLightEngine(Table& t, const LightEngineFigures& e, const PlanInput& input)
{
    if (e.pupilDiameter)
        t.AddCentimetres(Figure::LensPupilDiameter, *e.pupilDiameter);
    else
        t.AddMissing(Figure::LensPupilDiameter, light_engine_words::NeedsFNumber());
    if (e.condenser)
        AddCondenser(t, e, *e.condenser);
    // The arc lamp is tested before the missing values, so that its user is not asked for a lamp
    // size and an f-number that would not bring the figure.
    if (e.etendueRatio)
        t.Add(Figure::EtendueRatio, t.Fixed(*e.etendueRatio));
    else if (input.lightEngine.lampKind == LampKind::Arc)
        t.AddMissing(Figure::EtendueRatio, light_engine_words::NotForArcLamp());
    else
        t.AddMissing(Figure::EtendueRatio, light_engine_words::NeedsLampSizeAndFNumber());
    // When the ceiling binds, its words take the place of the bare unit rather than follow it.
    if (e.lumens && e.lumens->ceiling)
        t.Add(Figure::LumensCeiling, t.Fixed(*e.lumens->ceiling, 0),
              e.lumens->ceilingBinds ? light_engine_words::CeilingBinds() : QStringLiteral("lm"));
    AddMirrors(t, e);
    if (e.contrastOnScreen)
        t.Add(Figure::ContrastOnScreen, t.Fixed(*e.contrastOnScreen, 0), QStringLiteral(": 1"));
    if (e.airflow) {
        t.Add(Figure::Airflow, t.Fixed(e.airflow->cubicMetresPerHour, 1),
              QStringLiteral("m³/h (%1 CFM)").arg(t.Fixed(e.airflow->cubicFeetPerMinute, 1)));
        t.AddNote(light_engine_words::AirflowAssumption());
    }
}

void WriteOne(const Request& request, const QLocale& locale, OutputBuffer& out)
{
    // Without a sweep SolveStep ignores the row and solves the request's input as it stands.
    const PlanResult result = SolveStep(request, 0);
    Table table(locale);
    const auto solutions = result.Solutions();
    for (std::size_t index = 0; index < solutions.size(); ++index) {
        // A single solution needs no heading. With two, the headings rely on Solutions() giving
        // the enlarging one first.
        if (solutions.size() == 2)
            table.AddHeading(index == 0
                                 ? QCoreApplication::translate("Planner", "Solution 1 of 2 (enlarging)")
                                 : QCoreApplication::translate("Planner", "Solution 2 of 2 (reducing)"));
        AddSolution(table, solutions[index]);
        if (solutions[index].lightEngine)
            AddLightEngine(table, *solutions[index].lightEngine, request.input);
    }
    table.WriteTo(out);
}

// A column of the sweep's table, right-aligned in its width and, however long
// the text, apart from the column before it.
void AppendColumn(QString& line, const QString& text)
{
    constexpr int Width = 11;
    // The space is added outside the padding: 12.50 becomes one space, five of padding and five
    // characters, 11 in all. rightJustified does not cut longer text, so a 12-character number
    // shifts the rest of its row but never touches its neighbour.
    line += QLatin1Char(' ') + text.rightJustified(Width - 1);
}

// A sweep as one row per solution: the geometry and, with a panel, the
// picture; with the throw ratio given or swept, that too.
void WriteSweep(const Request& request, const QLocale& locale, OutputBuffer& out)
{
    // The columns are chosen from the input, not from a solution, because the header is written
    // before the first step is solved.
    const bool picture = request.input.panelDiagonal.has_value();
    const bool throwRatio = picture && request.input.given[IndexOf(Field::ThrowRatio)].has_value();
    QStringList header = {
        QCoreApplication::translate("Planner", "f cm"), QCoreApplication::translate("Planner", "g cm"),
        QCoreApplication::translate("Planner", "b cm"), QCoreApplication::translate("Planner", "L cm"),
        QCoreApplication::translate("Planner", "V")};
    if (picture)
        header << QCoreApplication::translate("Planner", "D cm")
               << QCoreApplication::translate("Planner", "D in")
               << QCoreApplication::translate("Planner", "W cm")
               << QCoreApplication::translate("Planner", "H cm");
    if (throwRatio)
        header << QCoreApplication::translate("Planner", "TR");
    const LocaleDigits digits(locale);
    QString line;
    for (const QString& name : header)
        AppendColumn(line, name);
    Append(out, line + QLatin1Char('\n'));
    for (std::size_t row = 0; row < request.sweep->rows; ++row) {
        const PlanResult result = SolveStep(request, row);
        for (const Solution& s : result.Solutions()) {
            // The values must follow the header's order, since only their position ties them to a
            // name.
            QList<double> values = {s.focalLength, s.panelLens, s.lensScreen, s.panelScreen, s.magnification};
            if (s.picture)
                values << s.picture->diagonal << s.picture->diagonal / CentimetresPerInch << s.picture->width
                       << s.picture->height;
            if (throwRatio && s.throwRatio)
                values << *s.throwRatio;
            // The same string served the header and the row before; without clearing it, each row
            // would repeat them.
            line.clear();
            for (const double value : values)
                AppendColumn(line, digits.Fixed(value, 2));
            Append(out, line + QLatin1Char('\n'));
        }
        // Asked once per step, after all of its rows, so the buffer stays small however long the
        // sweep. A false answer ends the loop, sparing the solving of steps that could no longer
        // be written.
        if (!out.Pass())
            return;
    }
}

} // namespace

void Append(OutputBuffer& out, const QString& text)
{
    // The text only gathers in the buffer here; handing it on is left to Pass or to a flush by the
    // caller.
    const QByteArray bytes = text.toUtf8();
    out.Text().append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void WriteText(const Request& request, const QLocale& locale, OutputBuffer& out)
{
    // WriteSweep reads request.sweep without a test and relies on this one.
    if (request.sweep)
        WriteSweep(request, locale, out);
    else
        WriteOne(request, locale, out);
}

} // namespace skarvel::planner
