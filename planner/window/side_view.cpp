#include "planner/window/side_view.h"

#include "planner/output/side_view_geometry.h"
#include "planner/texts/number_text.h"
#include "planner/window/side_view_parts.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skarvel::planner {
namespace {

// The length of a dimension line's end ticks, and the free edge kept around
// everything drawn, in text line heights.
constexpr double TickLines = 0.25;
constexpr double EdgeLines = 0.5;

struct Colours {
    QColor background;
    QColor text;
    QColor part;
    QColor ray;
    QColor guide;
    QColor dimension;
};

// Greyed, the guide takes the dimensions' colour: a palette's disabled link
// colour need not be grey (Qt's own keeps it blue).
Colours ColoursOf(const QPalette& palette, QPalette::ColorGroup group)
{
    const QPalette::ColorRole guide =
        group == QPalette::Disabled ? QPalette::PlaceholderText : QPalette::Link;
    return {palette.color(group, QPalette::Base), palette.color(group, QPalette::Text),
            palette.color(group, QPalette::Text), palette.color(group, QPalette::Highlight),
            palette.color(group, guide),          palette.color(group, QPalette::PlaceholderText)};
}

// Where the dimension's label goes: below it between its ends where it fits,
// else beside either end, else above it.
void PlaceDimensionLabel(LabelPlacer& labels, const DimensionLine& line, const QString& text, double tick,
                         const QFontMetricsF& metrics)
{
    const double width = labels.Width(text);
    const double middle = (line.x1 + line.x2 - width) / 2.0;
    const double below = line.y + tick + metrics.ascent();
    const double beside = line.y + (metrics.ascent() - metrics.descent()) / 2.0;
    if (width + 4.0 * tick <= line.x2 - line.x1)
        labels.Place(text, {QPointF(middle, below), QPointF(line.x2 + 2.0 * tick, beside),
                            QPointF(line.x1 - 2.0 * tick - width, beside)});
    else
        labels.Place(text, {QPointF(line.x2 + 2.0 * tick, beside), QPointF(middle, below),
                            QPointF(line.x1 - 2.0 * tick - width, beside),
                            QPointF(middle, line.y - tick - metrics.descent())});
}

void DrawDimension(QPainter& painter, const DimensionLine& line, double tick)
{
    painter.drawLine(QPointF(line.x1, line.y), QPointF(line.x2, line.y));
    painter.drawLine(QPointF(line.x1, line.y - tick), QPointF(line.x1, line.y + tick));
    painter.drawLine(QPointF(line.x2, line.y - tick), QPointF(line.x2, line.y + tick));
}

// The names' lines above the drawing, at most.
constexpr int MaxNameRows = 3;
// A real lens's g and b are left out where the drawing would otherwise get
// less than this share of the view's height.
constexpr double LeastDrawingShare = 0.4;
// H and H' reach beyond the lens by this share of its half height.
constexpr double PrincipalPlaneReach = 1.25;
// The keystone's corner box, in lines.
constexpr double KeystoneWidthLines = 3.0;
constexpr double KeystoneHeightLines = 2.0;

// Where the tilted picture's outline goes: the view's top right corner.
QRectF KeystoneBox(const QRectF& area, double line)
{
    const double width = KeystoneWidthLines * line;
    return {area.right() - EdgeLines * line - width, area.top() + EdgeLines * line * 0.5, width,
            KeystoneHeightLines * line};
}
} // namespace

SideView::SideView(QWidget* parent) : SideView(std::make_shared<DrawingState>(), parent) {}

SideView::SideView(std::shared_ptr<DrawingState> drawing, QWidget* parent)
    : QWidget(parent), DrawingView(std::move(drawing))
{
    setObjectName(QStringLiteral("sideView"));
    setAccessibleName(tr("Side view, to scale"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(&Drawing(), &DrawingState::Changed, this, [this] {
        Describe();
        update();
    });
    Describe();
}

void SideView::SetLightPathOnly(bool only)
{
    lightPathOnly_ = only;
    update();
}

QString SideView::FiguresText() const
{
    if (!Plan())
        return IsStale() ? Hint() : tr("No plan to draw.");
    const QLocale here = locale();
    const LengthUnit& unit = Unit();
    const Solution& solution = Plan()->solution;
    QString text =
        tr("Panel to lens g = %1, lens to screen b = %2, magnification %3.")
            .arg(LengthText(solution.panelLens, unit, here), LengthText(solution.lensScreen, unit, here),
                 FixedNumber(here, solution.magnification, 2));
    if (GeometryOf(*Plan()).thick)
        text += QLatin1Char(' ') + tr("Panel to glass a = %1, glass to screen c = %2.")
                                       .arg(LengthText(solution.panelGlass, unit, here),
                                            LengthText(solution.glassScreen, unit, here));
    if (solution.picture)
        text += QLatin1Char(' ') + tr("Picture height %1, panel height %2.")
                                       .arg(LengthText(solution.picture->height, unit, here),
                                            LengthText(HeightsOf(*Plan()).panel, unit, here));
    if (solution.fieldFresnelFocalLength > 0.0 && !solution.lightEngine)
        text += QLatin1Char(' ') + tr("Field Fresnel focal length about %1.")
                                       .arg(RoundedLengthText(solution.fieldFresnelFocalLength, unit, here));
    // The notes but the guide, which the sentence before says.
    for (const QString& note : Notes()) {
        if (note != GuideNote())
            text += QLatin1Char(' ') + note;
    }
    if (solution.tilt) {
        const Keystone& keystone = solution.tilt->keystone;
        text +=
            QLatin1Char(' ') +
            tr("Tilted, the picture is %1 wide at the top, %2 at the bottom and %3 high on "
               "the screen.")
                .arg(LengthText(keystone.topWidth, unit, here), LengthText(keystone.bottomWidth, unit, here),
                     LengthText(keystone.heightOnScreen, unit, here));
    }
    if (IsStale())
        text += QLatin1Char(' ') + tr("These are the last figures that had a solution.");
    return text;
}

int SideView::DimensionRows(bool principalDistances) const
{
    // a and c above g, and b on its own: H' may stand before H.
    if (Plan() && GeometryOf(*Plan()).thick)
        return principalDistances ? 3 : 1;
    return 2;
}

QStringList SideView::PathNotes() const
{
    QStringList notes;
    if (!Plan())
        return notes;
    const Solution& solution = Plan()->solution;
    const QLocale here = locale();
    if (!solution.lightEngine) {
        if (solution.fieldFresnelFocalLength > 0.0)
            notes.append(GuideNote());
        return notes;
    }
    const std::optional<LightPathGeometry>& light = GeometryOf(*Plan()).light;
    if (!light->lamp) {
        if (solution.lightEngine->condenser)
            notes.append(tr("No lamp distance puts the lamp's image into the pupil."));
        return notes;
    }
    if (light->lampInsideFocalLength) {
        notes.append(tr("The lamp stands inside the condenser's focal length: it forms no image."));
        return notes;
    }
    if (!light->image)
        return notes;
    const double miss = *light->image - light->pupil;
    if (std::fabs(miss) < LampImageLandsWithin)
        notes.append(tr("The lamp's image lands in the lens's pupil."));
    else if (miss < 0.0)
        notes.append(tr("The lamp's image lands %1 before the lens's pupil.")
                         .arg(RoundedLengthText(-miss, Unit(), here)));
    else
        notes.append(tr("The lamp's image lands %1 beyond the lens's pupil.")
                         .arg(RoundedLengthText(miss, Unit(), here)));
    return notes;
}

QStringList SideView::Notes() const
{
    QStringList notes = PathNotes();
    if (!Plan())
        return notes;
    const Solution& solution = Plan()->solution;
    const QLocale here = locale();
    if (solution.coverage) {
        const Coverage& coverage = *solution.coverage;
        const QString needed = LengthText(coverage.neededImageCircle, Unit(), here);
        if (!coverage.imageCircle)
            notes.append(tr("The panel needs an image circle of %1.").arg(needed));
        else if (coverage.covered.value_or(false))
            notes.append(tr("Covered: the panel needs an image circle of %1, the lens draws %2.")
                             .arg(needed, LengthText(*coverage.imageCircle, Unit(), here)));
        else
            notes.append(tr("Not covered: the panel needs an image circle of %1, the lens draws only %2.")
                             .arg(needed, LengthText(*coverage.imageCircle, Unit(), here)));
    }
    return notes;
}

QString SideView::GuideNote() const
{
    return tr("field Fresnel at the panel: f ≈ %1")
        .arg(RoundedLengthText(Plan()->solution.fieldFresnelFocalLength, Unit(), locale()));
}

QMarginsF SideView::Margins(int nameRows, bool principalDistances) const
{
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const double edge = EdgeLines * line;
    const double overhang = FresnelOverhangLines * line;
    // Left: the panel's name, which ends at the panel, and the axis beyond
    // the Fresnel, or the lamp; right: the picture height's label beside the
    // screen.
    const bool lamp = Plan() && Plan()->solution.lightEngine;
    const double left = lamp ? line * 0.8 : std::max(metrics.horizontalAdvance(tr("panel")), line * 0.8);
    const double right =
        Plan() && Plan()->solution.picture ? metrics.horizontalAdvance(HeightLabel()) + line : line * 0.5;
    // Above: the parts' names; below: the dimension lines with their labels
    // and the notes, a line each.
    const auto notes = static_cast<double>(Notes().size());
    const double dimensions = 0.6 + 1.3 * (DimensionRows(principalDistances) - 1);
    const double below = line * (dimensions + (notes > 0.0 ? 2.5 + 1.3 * (notes - 1.0) : 1.3) + 0.1);
    const double above = line * (nameRows + 0.2);
    return {left + edge, above + overhang + edge, right + edge, below + overhang + edge};
}

QString SideView::Hint() const
{
    switch (IsStale() ? Drawing().Why() : Unsolved::TooFewValues) {
    case Unsolved::TooFewValues:
        return tr("Enter two set-up values to see the projector to scale.");
    case Unsolved::NoSolution:
        return tr("These values have no solution: the fields say why.");
    }
    return {};
}

QString SideView::HeightLabel() const
{
    return Plan() && Plan()->solution.picture
               ? tr("H = %1").arg(LengthText(Plan()->solution.picture->height, Unit(), locale()))
               : QString();
}

SideViewLayout SideView::LayoutFor(const QRectF& area) const
{
    if (!Plan())
        return {};
    const SideViewLayout full = LayoutFor(area, true);
    const double drawn = 2.0 * std::max({full.panelHalfHeight, full.lensHalfHeight, full.screenHalfHeight});
    if (!full.geometry.thick || drawn >= LeastDrawingShare * area.height())
        return full;
    return LayoutFor(area, false);
}

SideViewLayout SideView::LayoutFor(const QRectF& area, bool principalDistances) const
{
    // The names take a line more wherever two of them would meet.
    for (int nameRows = 1;; ++nameRows) {
        SideViewLayout layout =
            LayOutSideView(*Plan(), area, Margins(nameRows, principalDistances), lightPathOnly_);
        layout.nameRows = nameRows;
        layout.principalDistances = principalDistances;
        if (nameRows == MaxNameRows || MarksFor(layout, area, 1.0).namesPlaced)
            return layout;
    }
}

SideViewMarks SideView::MarksFor(const SideViewLayout& layout, const QRectF& area, double lineWidth) const
{
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const QLocale here = locale();
    const LengthUnit& unit = Unit();
    const Solution& solution = Plan()->solution;
    const SideViewGeometry& geometry = layout.geometry;
    const double axis = layout.axisY;
    const double fresnelHalf = layout.panelHalfHeight + FresnelOverhangLines * line;
    const double tick = TickLines * line;
    // Labels keep off the edges as far as the margins do.
    LabelPlacer labels(metrics, area.adjusted(EdgeLines * line, EdgeLines * line * 0.5, -EdgeLines * line,
                                              -EdgeLines * line * 0.5));
    SideViewMarks marks;

    // The light path alone leaves the screen out, and what stands at it.
    const bool screen = !layout.lightPathOnly;
    const double screenHalf = screen ? layout.screenHalfHeight : 0.0;
    if (solution.tilt && screen)
        labels.Reserve(KeystoneBox(area, line));

    // The parts' names above them, on the first line where each is free.
    const double collimatorHalf = geometry.light ? geometry.light->collimatorHalfHeight * layout.scale : 0.0;
    const double top = std::min({axis - screenHalf, axis - fresnelHalf, axis - layout.lensHalfHeight,
                                 axis - collimatorHalf - FresnelOverhangLines * line}) -
                       metrics.descent() - line * 0.2;
    // The panel's, the lens's and the screen's decide how many lines the
    // names take; the light engine's parts are named where a line is free,
    // or on lines of their own where the light path is drawn alone.
    // Each name has its places along a line, its own part's end first, and
    // takes the first line where one is free.
    const auto name = [&](const QString& text, std::initializer_list<double> starts, bool needed = true) {
        bool placed = false;
        for (int row = 0; row < layout.nameRows && !placed; ++row) {
            for (auto start = starts.begin(); start != starts.end() && !placed; ++start)
                placed = labels.Place(text, {QPointF(*start, top - row * line)});
        }
        marks.namesPlaced = marks.namesPlaced && (placed || !needed);
    };
    const bool light = geometry.light.has_value();
    const QString panelName = tr("panel");
    const double panelBefore = layout.panelX - labels.Width(panelName);
    const double panelAfter = layout.panelX + line * 0.2;
    if (light)
        name(panelName, {panelAfter, panelBefore});
    else
        name(panelName, {panelBefore, panelAfter});
    const QString lensName = tr("lens");
    const double lensHalf = LensHalfWidth(layout, lineWidth);
    name(lensName, {layout.X(geometry.screenGlass) + lensHalf,
                    layout.X(geometry.panelGlass) - lensHalf - labels.Width(lensName)});
    const QString screenName = tr("screen");
    if (screen)
        name(screenName, {layout.screenX - labels.Width(screenName), layout.screenX + line});
    if (light && geometry.light->lamp) {
        const QString lampName = tr("lamp");
        const double lampX = layout.X(*geometry.light->lamp);
        name(lampName,
             {lampX - labels.Width(lampName) / 2.0, lampX - labels.Width(lampName) - LampRadiusLines * line},
             layout.lightPathOnly);
        const LightEngineInput& input = Plan()->lightEngine;
        const QString atPanel = input.condenserFresnel ? tr("condenser") : tr("field Fresnel");
        const double fresnelX = layout.panelX - FresnelGapLines * line;
        name(atPanel, {fresnelX - labels.Width(atPanel), fresnelX}, layout.lightPathOnly);
        if (geometry.light->collimator) {
            const QString collimatorName = tr("collimator");
            const double collimatorX = layout.X(*geometry.light->collimator);
            name(collimatorName,
                 {collimatorX - labels.Width(collimatorName) / 2.0,
                  collimatorX - labels.Width(collimatorName)},
                 layout.lightPathOnly);
        }
    }

    // H and H' above or below the lens, F and F' beside the axis.
    const auto mark = [&](const QString& text, double x, double above, double below) {
        const double left = x - labels.Width(text) / 2.0;
        return labels.Place(text, {QPointF(left, above - metrics.descent()),
                                   QPointF(left, below + metrics.ascent()),
                                   QPointF(left + labels.Width(text), above - metrics.descent()),
                                   QPointF(left - labels.Width(text), below + metrics.ascent())});
    };
    const double lensTop = axis - layout.lensHalfHeight * PrincipalPlaneReach - 1.0;
    const double lensBottom = axis + layout.lensHalfHeight * PrincipalPlaneReach + 1.0;
    if (geometry.thick) {
        mark(tr("H"), layout.X(geometry.panelPrincipalPlane), lensTop, lensBottom);
        mark(tr("H′"), layout.X(geometry.screenPrincipalPlane), lensTop, lensBottom);
        mark(tr("F"), layout.X(geometry.panelFocalPoint), axis - 2.0, axis + 2.0);
        mark(tr("F′"), layout.X(geometry.screenFocalPoint), axis - 2.0, axis + 2.0);
    }
    if (light) {
        // The light engine's names keep off the lens's outline, where the
        // lamp's image often forms.
        const double panelGlassX = layout.X(geometry.panelGlass) - lensHalf;
        labels.Reserve(QRectF(panelGlassX, axis - layout.lensHalfHeight,
                              layout.X(geometry.screenGlass) + lensHalf - panelGlassX,
                              2.0 * layout.lensHalfHeight));
        for (std::size_t index = 0; index < geometry.light->mirrors.size(); ++index) {
            const MirrorMark& mirror = geometry.light->mirrors[index];
            if (mirror.x > geometry.right)
                continue;
            const double radians = mirror.angleDegrees * std::numbers::pi / 180.0;
            mark(tr("mirror %1").arg(index + 1), layout.X(mirror.x),
                 axis - mirror.farPart * layout.scale * std::cos(radians),
                 axis + mirror.nearPart * layout.scale * std::cos(radians));
        }
        // Its name beside the axis, or above or below the lens where the
        // image forms inside it.
        const QString imageName = tr("lamp image");
        const std::optional<double> image = geometry.light->image;
        if (image && *image <= geometry.right) {
            const double imageX = layout.X(*image);
            const bool inLens = imageX >= panelGlassX && imageX <= layout.X(geometry.screenGlass) + lensHalf;
            if (inLens || !mark(imageName, imageX, axis - 2.0, axis + 2.0))
                mark(imageName, imageX, lensTop - line, lensBottom + line);
        }
    }

    // The dimensions: from the glasses first, then from H and H'.
    const double bottom = std::max({axis + fresnelHalf, axis + layout.lensHalfHeight, axis + screenHalf,
                                    axis + collimatorHalf + FresnelOverhangLines * line});
    const double firstRow = bottom + line * 0.6;
    // Every line first, so that no label is written across one.
    std::vector<std::pair<DimensionLine, QString>> dimensions;
    const auto dimension = [&](double x1, double x2, double row, const QString& text) {
        const DimensionLine dimensionLine{x1, x2, firstRow + row * line * 1.3};
        marks.dimensions.push_back(dimensionLine);
        labels.Reserve(QRectF(x1, dimensionLine.y - tick, x2 - x1, 2.0 * tick));
        dimensions.emplace_back(dimensionLine, text);
    };
    const int gRow = geometry.thick ? 1 : 0;
    const bool principal = layout.principalDistances;
    if (geometry.thick) {
        dimension(layout.panelX, layout.X(geometry.panelGlass), 0,
                  tr("a = %1").arg(LengthText(solution.panelGlass, unit, here)));
        if (screen)
            dimension(layout.X(geometry.screenGlass), layout.screenX, 0,
                      tr("c = %1").arg(LengthText(solution.glassScreen, unit, here)));
    }
    if (principal) {
        dimension(layout.panelX, layout.X(geometry.panelPrincipalPlane), gRow,
                  tr("g = %1").arg(LengthText(solution.panelLens, unit, here)));
        if (screen)
            dimension(layout.X(geometry.screenPrincipalPlane), layout.screenX, gRow + 1,
                      tr("b = %1").arg(LengthText(solution.lensScreen, unit, here)));
    }
    if (light && geometry.light->lamp) {
        const double firstFresnel = geometry.light->collimator.value_or(0.0);
        dimension(layout.X(*geometry.light->lamp), layout.X(firstFresnel), principal ? gRow : 0,
                  tr("u = %1").arg(LengthText(firstFresnel - *geometry.light->lamp, unit, here)));
    }

    for (const auto& [dimensionLine, text] : dimensions)
        PlaceDimensionLabel(labels, dimensionLine, text, tick, metrics);

    if (solution.picture && screen)
        labels.Place(HeightLabel(),
                     {QPointF(layout.screenX + line * 0.5 + tick * 2.0, axis + metrics.ascent() / 2.0)});

    // The notes, each on its line below the dimensions, cut short rather
    // than run over the edge.
    const double lastRow = firstRow + (DimensionRows(layout.principalDistances) - 1) * line * 1.3;
    const double noteX = layout.panelX - FresnelGapLines * line + line * 0.4;
    const QStringList notes = Notes();
    for (int index = 0; index < notes.size(); ++index) {
        const double baseline = lastRow + line * (1.5 + 1.3 * index) + metrics.ascent();
        const double left = std::max(
            area.left() + EdgeLines * line,
            std::min(noteX, area.right() - EdgeLines * line - metrics.horizontalAdvance(notes.at(index))));
        const QString shown =
            metrics.elidedText(notes.at(index), Qt::ElideRight, area.right() - EdgeLines * line - left);
        if (labels.Place(shown, {QPointF(left, baseline)}))
            marks.noteBaselines.push_back(baseline);
    }
    marks.labels = labels.Labels();
    return marks;
}

void SideView::Paint(QPainter& painter, const QRectF& area, double lineWidth) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    painter.setClipRect(area);
    const Colours colours =
        ColoursOf(palette(), IsStale() || !isEnabled() ? QPalette::Disabled : QPalette::Active);
    painter.fillRect(area, colours.background);
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    // Cosmetic pens are as wide as said in the device's pixels: on a device
    // with more pixels to the logical one they are widened as much.
    const double penWidth = lineWidth * (painter.device() ? painter.device()->devicePixelRatioF() : 1.0);
    paintedLabels_.clear();

    if (!Plan()) {
        painter.setPen(ThinPen(colours.dimension, penWidth));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, Hint());
        painter.restore();
        return;
    }

    const SideViewLayout layout = LayoutFor(area);
    const SideViewGeometry& geometry = layout.geometry;
    const double axis = layout.axisY;
    const double fresnelX = layout.panelX - FresnelGapLines * line;
    const double fresnelHalf = layout.panelHalfHeight + FresnelOverhangLines * line;
    const SideViewMarks marks = MarksFor(layout, area, lineWidth);
    const bool screen = !layout.lightPathOnly;
    // The light path alone ends where its stretch does: the rays on to the
    // screen are cut there.
    if (!screen)
        painter.setClipRect(area.adjusted(0.0, 0.0, layout.X(geometry.right) + line - area.right(), 0.0));

    painter.setPen(ThinPen(colours.dimension, penWidth, Qt::DashDotLine));
    painter.drawLine(QPointF(layout.X(geometry.left) - line * 0.5, axis),
                     QPointF(layout.screenX + line * 0.5, axis));

    if (geometry.light)
        PaintLightPath(painter, layout, *geometry.light, colours.guide, penWidth);

    // The chief rays from the panel's edges run to H, on from H' (the nodal
    // points of a lens in air) and reach the opposite edges of the picture.
    painter.setPen(ThinPen(colours.ray, penWidth));
    const double panelPrincipalX = layout.X(geometry.panelPrincipalPlane);
    const double screenPrincipalX = layout.X(geometry.screenPrincipalPlane);
    for (const double side : {-1.0, 1.0}) {
        painter.drawLine(QPointF(layout.panelX, axis + side * layout.panelHalfHeight),
                         QPointF(panelPrincipalX, axis));
        painter.drawLine(QPointF(screenPrincipalX, axis),
                         QPointF(layout.screenX, axis - side * layout.screenHalfHeight));
    }
    if (geometry.thick)
        painter.drawLine(QPointF(panelPrincipalX, axis), QPointF(screenPrincipalX, axis));

    if (!geometry.light && Plan()->solution.fieldFresnelFocalLength > 0.0) {
        painter.setPen(ThinPen(colours.guide, penWidth, Qt::DashLine));
        painter.drawLine(QPointF(fresnelX, axis - fresnelHalf), QPointF(fresnelX, axis + fresnelHalf));
    }

    painter.setPen(ThinPen(colours.part, penWidth * PanelThickness));
    painter.drawLine(QPointF(layout.panelX, axis - layout.panelHalfHeight),
                     QPointF(layout.panelX, axis + layout.panelHalfHeight));
    painter.setPen(ThinPen(colours.part, penWidth * ScreenThickness));
    painter.drawLine(QPointF(layout.screenX, axis - layout.screenHalfHeight),
                     QPointF(layout.screenX, axis + layout.screenHalfHeight));

    painter.setPen(ThinPen(colours.part, penWidth));
    painter.setBrush(colours.background);
    if (geometry.thick)
        painter.drawPath(BarrelOutline(layout, lineWidth));
    else
        painter.drawPath(ThinLensOutline(layout, lineWidth));
    painter.setBrush(Qt::NoBrush);
    if (geometry.thick) {
        // H and H' reach a little beyond the lens, so that they show where
        // they stand outside it; F and F' are dots on the axis.
        painter.setPen(ThinPen(colours.ray, penWidth, Qt::DashLine));
        const double reach = layout.lensHalfHeight * PrincipalPlaneReach;
        for (const double x : {panelPrincipalX, screenPrincipalX})
            painter.drawLine(QPointF(x, axis - reach), QPointF(x, axis + reach));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.part);
        const double dot = 1.5 * penWidth;
        for (const double x : {layout.X(geometry.panelFocalPoint), layout.X(geometry.screenFocalPoint)})
            painter.drawEllipse(QPointF(x, axis), dot, dot);
        painter.setBrush(Qt::NoBrush);
    }
    if (geometry.light)
        PaintLightParts(painter, layout, *geometry.light, colours.part, colours.guide, penWidth, line);

    // Extension lines from each part's lower end down to its dimension lines,
    // and the dimension lines.
    const QPen dimensionPen = ThinPen(colours.dimension, penWidth);
    painter.setPen(dimensionPen);
    const double tick = TickLines * line;
    // Each starts below what stands there: the panel with its Fresnel, the
    // screen, the lens with H and H', or the lamp's side of the light.
    const auto partBottom = [&](double x) {
        if (std::fabs(x - layout.panelX) < 0.5)
            return axis + fresnelHalf;
        if (std::fabs(x - layout.screenX) < 0.5)
            return axis + layout.screenHalfHeight;
        if (x > layout.panelX)
            return axis + layout.lensHalfHeight * (geometry.thick ? PrincipalPlaneReach : 1.0);
        return axis + LampRadiusLines * line;
    };
    for (const DimensionLine& dimension : marks.dimensions) {
        for (const double x : {dimension.x1, dimension.x2})
            painter.drawLine(QPointF(x, partBottom(x) + tick), QPointF(x, dimension.y + tick));
    }
    painter.setPen(dimensionPen);
    for (const DimensionLine& dimension : marks.dimensions)
        DrawDimension(painter, dimension, tick);

    if (Plan()->solution.picture && screen) {
        const double x = layout.screenX + line * 0.5;
        const double y1 = axis - layout.screenHalfHeight;
        const double y2 = axis + layout.screenHalfHeight;
        painter.drawLine(QPointF(x, y1), QPointF(x, y2));
        painter.drawLine(QPointF(x - tick, y1), QPointF(x + tick, y1));
        painter.drawLine(QPointF(x - tick, y2), QPointF(x + tick, y2));
    }
    if (!geometry.light && !marks.noteBaselines.empty()) {
        const double y = marks.noteBaselines.front();
        painter.setPen(ThinPen(colours.guide, penWidth, Qt::DashLine));
        painter.drawLine(QPointF(fresnelX, y - metrics.ascent()), QPointF(fresnelX, y));
    }

    painter.setClipRect(area);
    if (Plan()->solution.tilt && screen) {
        painter.setPen(ThinPen(colours.part, penWidth));
        painter.drawPolygon(KeystoneOutline(Plan()->solution.tilt->keystone, KeystoneBox(area, line)));
    }

    painter.setPen(ThinPen(colours.text, penWidth));
    for (const PlacedLabel& label : marks.labels) {
        painter.drawText(label.at, label.text);
        paintedLabels_.push_back(label.box);
    }
    painter.restore();
}

QSize SideView::sizeHint() const
{
    return {560, 260};
}

QSize SideView::minimumSizeHint() const
{
    return {240, 140};
}

void SideView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    Paint(painter, rect());
}

void SideView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::LanguageChange) {
        if (event->type() == QEvent::LanguageChange)
            setAccessibleName(tr("Side view, to scale"));
        Describe();
        update();
    }
}

void SideView::Describe()
{
    setAccessibleDescription(FiguresText());
}

} // namespace skarvel::planner
