#include "planner/window/side_view.h"

#include "planner/texts/number_text.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace skarvel::planner {
namespace {

// Thicknesses of the parts, in thin lines.
constexpr double PanelThickness = 3.0;
constexpr double ScreenThickness = 2.0;
// The lens is drawn as a biconvex outline this wide relative to its height,
// never thinner than a few thin lines.
constexpr double LensWidthPerHeight = 0.18;
constexpr double MinimumLensHalfWidth = 2.5;
// Gap between the field Fresnel and the panel, and length of a dimension
// line's end ticks, in text line heights.
constexpr double FresnelGapLines = 0.3;
constexpr double TickLines = 0.25;
// How far the field Fresnel reaches beyond the panel's ends, and the free
// edge kept around everything drawn, in text line heights.
constexpr double FresnelOverhangLines = 0.3;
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

QPen ThinPen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, width, style, Qt::FlatCap);
    pen.setCosmetic(true);
    return pen;
}

// The box a text written with its baseline's start at the point covers.
QRectF TextBox(const QFontMetricsF& metrics, const QPointF& at, const QString& text)
{
    return {at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height()};
}

// A horizontal dimension line from x1 to x2 at y with end ticks; its label
// goes below it when it fits between the ends, otherwise beside the right
// end, kept inside the area.
QRectF DrawHorizontalDimension(QPainter& painter, double x1, double x2, double y, double tick,
                               const QPen& linePen, const QPen& textPen, const QString& label,
                               const QRectF& area)
{
    painter.setPen(linePen);
    painter.drawLine(QPointF(x1, y), QPointF(x2, y));
    painter.drawLine(QPointF(x1, y - tick), QPointF(x1, y + tick));
    painter.drawLine(QPointF(x2, y - tick), QPointF(x2, y + tick));
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(label);
    const bool inside = width + 4.0 * tick <= x2 - x1;
    const double left = inside ? (x1 + x2 - width) / 2.0 : x2 + 2.0 * tick;
    const double baseline =
        inside ? y + tick + metrics.ascent() : y + (metrics.ascent() - metrics.descent()) / 2.0;
    painter.setPen(textPen);
    const QPointF at(std::clamp(left, area.left(), std::max(area.left(), area.right() - width)), baseline);
    painter.drawText(at, label);
    return TextBox(metrics, at, label);
}

// The lens is drawn as a biconvex outline, its half width in drawn units.
double LensHalfWidth(const SideViewLayout& layout, double lineWidth)
{
    return std::max(MinimumLensHalfWidth * lineWidth, layout.lensHalfHeight * LensWidthPerHeight);
}

// Where the lens's name starts: just beside its outline.
double LensNameX(const SideViewLayout& layout, double lineWidth)
{
    return layout.lensX + LensHalfWidth(layout, lineWidth);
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
    if (solution.picture)
        text += QLatin1Char(' ') + tr("Picture height %1, panel height %2.")
                                       .arg(LengthText(solution.picture->height, unit, here),
                                            LengthText(HeightsOf(*Plan()).panel, unit, here));
    if (solution.fieldFresnelFocalLength > 0.0)
        text += QLatin1Char(' ') + tr("Field Fresnel focal length about %1.")
                                       .arg(RoundedLengthText(solution.fieldFresnelFocalLength, unit, here));
    if (IsStale())
        text += QLatin1Char(' ') + tr("These are the last figures that had a solution.");
    return text;
}

QMarginsF SideView::Margins(bool namesStacked) const
{
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const double edge = EdgeLines * line;
    const double overhang = FresnelOverhangLines * line;
    // Left: the panel's name, which ends at the panel, and the axis beyond
    // the Fresnel; right: the picture height's label beside the screen.
    const double left = std::max(metrics.horizontalAdvance(tr("panel")), line * 0.8);
    const double right =
        Plan() && Plan()->solution.picture ? metrics.horizontalAdvance(HeightLabel()) + line : line * 0.5;
    // Above: the parts' names; below: the g and b dimension lines with their
    // labels and the Fresnel guide's text.
    const double below = Plan() && Plan()->solution.fieldFresnelFocalLength > 0.0 ? line * 4.4 : line * 3.2;
    const double above = line * (namesStacked ? 2.2 : 1.2);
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
    const SideViewLayout sideBySide = LayoutFor(area, false);
    return NamesOverlap(sideBySide, area) ? LayoutFor(area, true) : sideBySide;
}

SideViewLayout SideView::LayoutFor(const QRectF& area, bool namesStacked) const
{
    return LayOutSideView(*Plan(), area, Margins(namesStacked));
}

// The lens's name starts at the lens and the screen's ends at the screen: in
// a small drawing of a short throw they meet.
bool SideView::NamesOverlap(const SideViewLayout& layout, const QRectF& area) const
{
    const QFontMetricsF metrics(font());
    const double gap = metrics.horizontalAdvance(QLatin1Char(' '));
    const double lensEnd = LensNameX(layout, 1.0) + metrics.horizontalAdvance(tr("lens"));
    const double screenStart = std::max(area.left() + EdgeLines * metrics.height(),
                                        layout.screenX - metrics.horizontalAdvance(tr("screen")));
    return lensEnd + gap > screenStart;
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
    const auto writeLabel = [&](const QPointF& at, const QString& text) {
        painter.drawText(at, text);
        paintedLabels_.push_back(TextBox(metrics, at, text));
    };

    if (!Plan()) {
        painter.setPen(ThinPen(colours.dimension, penWidth));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, Hint());
        painter.restore();
        return;
    }

    const Solution& solution = Plan()->solution;
    const LengthUnit& unit = Unit();
    const SideViewLayout layout = LayoutFor(area);
    const double axis = layout.axisY;
    const double fresnelX = layout.panelX - FresnelGapLines * line;
    const double fresnelHalf = layout.panelHalfHeight + FresnelOverhangLines * line;
    // Labels keep off the edges as far as the margins do.
    const QRectF inside = area.adjusted(EdgeLines * line, 0.0, -EdgeLines * line, 0.0);

    painter.setPen(ThinPen(colours.dimension, penWidth, Qt::DashDotLine));
    painter.drawLine(QPointF(fresnelX - line * 0.5, axis), QPointF(layout.screenX + line * 0.5, axis));

    // The chief rays from the panel's edges cross at the lens and reach the
    // opposite edges of the picture.
    painter.setPen(ThinPen(colours.ray, penWidth));
    painter.drawLine(QPointF(layout.panelX, axis - layout.panelHalfHeight),
                     QPointF(layout.screenX, axis + layout.screenHalfHeight));
    painter.drawLine(QPointF(layout.panelX, axis + layout.panelHalfHeight),
                     QPointF(layout.screenX, axis - layout.screenHalfHeight));

    if (solution.fieldFresnelFocalLength > 0.0) {
        painter.setPen(ThinPen(colours.guide, penWidth, Qt::DashLine));
        painter.drawLine(QPointF(fresnelX, axis - fresnelHalf), QPointF(fresnelX, axis + fresnelHalf));
    }

    painter.setPen(ThinPen(colours.part, penWidth * PanelThickness));
    painter.drawLine(QPointF(layout.panelX, axis - layout.panelHalfHeight),
                     QPointF(layout.panelX, axis + layout.panelHalfHeight));
    painter.setPen(ThinPen(colours.part, penWidth * ScreenThickness));
    painter.drawLine(QPointF(layout.screenX, axis - layout.screenHalfHeight),
                     QPointF(layout.screenX, axis + layout.screenHalfHeight));

    const double lensHalfWidth = LensHalfWidth(layout, lineWidth);
    QPainterPath lens;
    lens.moveTo(layout.lensX, axis - layout.lensHalfHeight);
    lens.quadTo(layout.lensX + 2.0 * lensHalfWidth, axis, layout.lensX, axis + layout.lensHalfHeight);
    lens.quadTo(layout.lensX - 2.0 * lensHalfWidth, axis, layout.lensX, axis - layout.lensHalfHeight);
    painter.setPen(ThinPen(colours.part, penWidth));
    painter.setBrush(colours.background);
    painter.drawPath(lens);
    painter.setBrush(Qt::NoBrush);

    // The parts' names above them: the panel's ends at the panel, the lens's
    // starts at the lens, so that close parts do not overlap, and the
    // screen's ends at the screen; where the lens's would meet the screen's
    // it goes a line higher.
    painter.setPen(ThinPen(colours.text, penWidth));
    const double top =
        std::min({axis - layout.screenHalfHeight, axis - fresnelHalf, axis - layout.lensHalfHeight}) -
        metrics.descent() - line * 0.2;
    const QString panelName = tr("panel");
    const QString screenName = tr("screen");
    const double lensTop = NamesOverlap(layout, area) ? top - line : top;
    writeLabel(QPointF(std::max(inside.left(), layout.panelX - metrics.horizontalAdvance(panelName)), top),
               panelName);
    writeLabel(QPointF(layout.lensX + lensHalfWidth, lensTop), tr("lens"));
    writeLabel(QPointF(std::max(inside.left(), layout.screenX - metrics.horizontalAdvance(screenName)), top),
               screenName);

    const double panelBottom = axis + fresnelHalf;
    const double lensBottom = axis + layout.lensHalfHeight;
    const double screenBottom = axis + layout.screenHalfHeight;
    const double tick = TickLines * line;
    const double gRow = std::max({panelBottom, lensBottom, screenBottom}) + line * 0.6;
    const double bRow = gRow + line * 1.3;
    const QPen dimensionPen = ThinPen(colours.dimension, penWidth);
    const QPen textPen = ThinPen(colours.text, penWidth);
    // Extension lines from each part's lower end down to its dimension lines.
    painter.setPen(dimensionPen);
    painter.drawLine(QPointF(layout.panelX, panelBottom + tick), QPointF(layout.panelX, gRow + tick));
    painter.drawLine(QPointF(layout.lensX, lensBottom + tick), QPointF(layout.lensX, bRow + tick));
    painter.drawLine(QPointF(layout.screenX, screenBottom + tick), QPointF(layout.screenX, bRow + tick));
    paintedLabels_.push_back(
        DrawHorizontalDimension(painter, layout.panelX, layout.lensX, gRow, tick, dimensionPen, textPen,
                                tr("g = %1").arg(LengthText(solution.panelLens, unit, locale())), inside));
    paintedLabels_.push_back(
        DrawHorizontalDimension(painter, layout.lensX, layout.screenX, bRow, tick, dimensionPen, textPen,
                                tr("b = %1").arg(LengthText(solution.lensScreen, unit, locale())), inside));

    if (solution.picture) {
        const double x = layout.screenX + line * 0.5;
        const double y1 = axis - layout.screenHalfHeight;
        const double y2 = axis + layout.screenHalfHeight;
        painter.setPen(dimensionPen);
        painter.drawLine(QPointF(x, y1), QPointF(x, y2));
        painter.drawLine(QPointF(x - tick, y1), QPointF(x + tick, y1));
        painter.drawLine(QPointF(x - tick, y2), QPointF(x + tick, y2));
        painter.setPen(textPen);
        writeLabel(QPointF(x + tick * 2.0, axis + metrics.ascent() / 2.0), HeightLabel());
    }

    if (solution.fieldFresnelFocalLength > 0.0) {
        const double y = bRow + line * 1.5 + metrics.ascent();
        painter.setPen(ThinPen(colours.guide, penWidth, Qt::DashLine));
        painter.drawLine(QPointF(fresnelX, y - metrics.ascent()), QPointF(fresnelX, y));
        painter.setPen(textPen);
        // Cut short rather than run over the edge in a narrow view.
        const double textX = fresnelX + line * 0.4;
        writeLabel(
            QPointF(textX, y),
            metrics.elidedText(tr("field Fresnel at the panel: f ≈ %1")
                                   .arg(RoundedLengthText(solution.fieldFresnelFocalLength, unit, locale())),
                               Qt::ElideRight, inside.right() - textX));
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
