#include "planner/window/plan_chart.h"

#include "planner/texts/number_text.h"

#include <QAreaSeries>
#include <QEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace skarvel::planner {
namespace {

constexpr double CurveWidth = 2.0;
constexpr double MarkerSize = 10.0;
// The room's shade and the grid, as parts of the way from the background to
// the highlight and the text colour.
constexpr int RoomShadeAlpha = 60;
constexpr double GridWeight = 0.18;
constexpr double AxisLineWeight = 0.5;
// A legend entry beside its name: the marker and the gaps, in text lines.
constexpr int LegendEntryLines = 3;
// Narrower, a legend beside the plot would leave the plot too little room.
constexpr int RightLegendLeastWidth = 480;

QColor Mixed(const QColor& from, const QColor& to, double weight)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * weight),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * weight),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * weight));
}

// The curves' pens are as wide in logical pixels as the chart's text is
// drawn, so that they keep their weight on a screen of two device pixels to
// the logical one (a cosmetic pen would be two device pixels there, half as
// heavy).
QPen CurvePen(const QColor& colour, Qt::PenStyle style)
{
    return {colour, CurveWidth, style, Qt::RoundCap, Qt::RoundJoin};
}

// Dashes of five line widths with gaps of one, as round-capped dashes look,
// but with flat ends: a round cap on every dash made painting the curve
// several times slower.
QPen DashedCurvePen(const QColor& colour)
{
    QPen pen(colour, CurveWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    pen.setDashPattern({5.0, 1.0});
    return pen;
}

// Grid lines and labels at multiples of a round step, from the axis's lower
// end. The axis lays its labels out again only when something changed, which
// is what costs time.
void SetRange(QValueAxis& axis, const AxisScale& scale)
{
    const QString format = QStringLiteral("%.%1f").arg(scale.decimals);
    if (axis.labelFormat() != format)
        axis.setLabelFormat(format);
    if (axis.tickInterval() != scale.step)
        axis.setTickInterval(scale.step);
    if (axis.tickAnchor() != scale.from)
        axis.setTickAnchor(scale.from);
    if (axis.min() != scale.from || axis.max() != scale.to)
        axis.setRange(scale.from, scale.to);
}

void ShowInLegend(QChart& chart, QAbstractSeries* series, bool shown)
{
    for (QLegendMarker* marker : chart.legend()->markers(series))
        marker->setVisible(shown);
}

} // namespace

PlanChart::PlanChart(QWidget* parent) : PlanChart(std::make_shared<DrawingState>(), parent) {}

PlanChart::PlanChart(std::shared_ptr<DrawingState> drawing, QWidget* parent)
    : QChartView(parent), DrawingView(std::move(drawing)), pictureSize_(new QLineSeries(this)),
      panelLens_(new QLineSeries(this)), roomUpper_(new QLineSeries(this)), roomLower_(new QLineSeries(this)),
      room_(new QAreaSeries(roomUpper_, roomLower_)), planPictureSize_(new QScatterSeries(this)),
      planPanelLens_(new QScatterSeries(this)), lensScreenAxis_(new QValueAxis(this)),
      sizeAxis_(new QValueAxis(this)), panelLensAxis_(new QValueAxis(this)), readout_(new ChartReadout(this))
{
    setObjectName(QStringLiteral("planChart"));
    setRenderHint(QPainter::Antialiasing);
    // The view's background brush covers every part painted, so the
    // viewport need not fill it first.
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pictureSize_->setObjectName(QStringLiteral("pictureSizeSeries"));
    panelLens_->setObjectName(QStringLiteral("panelLensSeries"));
    room_->setObjectName(QStringLiteral("roomSeries"));
    planPictureSize_->setObjectName(QStringLiteral("planPictureSizeSeries"));
    planPanelLens_->setObjectName(QStringLiteral("planPanelLensSeries"));
    lensScreenAxis_->setObjectName(QStringLiteral("lensScreenAxis"));
    sizeAxis_->setObjectName(QStringLiteral("pictureSizeAxis"));
    panelLensAxis_->setObjectName(QStringLiteral("panelLensAxis"));

    QChart* const plot = chart();
    plot->setBackgroundRoundness(0);
    plot->setMargins(QMargins(4, 4, 4, 4));
    plot->setLocalizeNumbers(true);
    plot->legend()->setAlignment(Qt::AlignTop);
    // The plan's two marks differ in shape in the legend as on the curves.
    plot->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    // Titles in the labels' plain font and a legend without padding, so that
    // the plot keeps the height.
    plot->legend()->setContentsMargins(0, 0, 0, 0);
    plot->addAxis(lensScreenAxis_, Qt::AlignBottom);
    plot->addAxis(sizeAxis_, Qt::AlignLeft);
    plot->addAxis(panelLensAxis_, Qt::AlignRight);
    // The room first, so that the curves and the marks lie on its shade.
    for (QAbstractSeries* const series : std::initializer_list<QAbstractSeries*>{
             room_, pictureSize_, panelLens_, planPictureSize_, planPanelLens_}) {
        plot->addSeries(series);
        series->attachAxis(lensScreenAxis_);
        series->attachAxis(series == panelLens_ || series == planPanelLens_ ? panelLensAxis_ : sizeAxis_);
    }
    // The room's shade has no outline to draw its marker from.
    for (QLegendMarker* const marker : plot->legend()->markers(room_))
        marker->setShape(QLegend::MarkerShapeRectangle);
    for (QScatterSeries* const mark : {planPictureSize_, planPanelLens_})
        mark->setMarkerSize(MarkerSize);
    planPanelLens_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    for (QValueAxis* const axis : {lensScreenAxis_, sizeAxis_, panelLensAxis_}) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTitleFont(axis->labelsFont());
        // The labels are short numbers that always fit; measuring each one
        // for shortening was most of the time a keystroke takes when the
        // axes move.
        axis->setTruncateLabels(false);
    }
    // The right axis's ticks fall between the left one's: one grid is enough.
    panelLensAxis_->setGridLineVisible(false);

    viewport()->setMouseTracking(true);

    ApplyTexts();
    ApplyColours();
    Rebuild();
    connect(&Drawing(), &DrawingState::Changed, this,
            [this](DrawingChange change) { OnDrawingChanged(change); });
}

void PlanChart::OnDrawingChanged(DrawingChange change)
{
    // Colours change only between a plan and a stale one, so typing stays fast.
    if (colouredStale_ != IsStale())
        ApplyColours();
    switch (change) {
    case DrawingChange::Plan:
        Rebuild();
        break;
    case DrawingChange::Stale:
        // The room may be the one refused: a greyed plan shows none.
        if (Plan()) {
            ShowRoom();
            Describe();
        } else {
            ShowNoCurves(Hint());
        }
        break;
    case DrawingChange::Unit:
        ApplyTexts();
        Rebuild();
        break;
    }
}

QString PlanChart::Hint() const
{
    switch (IsStale() ? Drawing().Why() : Unsolved::TooFewValues) {
    case Unsolved::TooFewValues:
        return tr("Enter two set-up values to see the chart.");
    case Unsolved::NoSolution:
        return tr("These values have no solution: the fields say why.");
    }
    return {};
}

void PlanChart::Rebuild()
{
    readout_->hide();
    if (!Plan()) {
        curves_ = ChartCurves{};
        ShowNoCurves(Hint());
        return;
    }
    const bool wasMagnification = curves_.sizeIsMagnification;
    curves_ = ComputeChartCurves(*Plan(), Unit(), CurvePoints);
    if (curves_.sizeIsMagnification != wasMagnification)
        ApplyTexts();
    // Plans at the edge of what a double holds may give curves or axes that
    // cannot be drawn: the chart says so rather than try.
    const std::optional<ChartScales> scales = ScaleChart(curves_);
    if (!scales) {
        ChartCurves none;
        none.sizeIsMagnification = curves_.sizeIsMagnification;
        curves_ = none;
        ShowNoCurves(tr("This plan's figures are beyond what the chart can draw."));
        return;
    }
    if (!chart()->title().isEmpty())
        chart()->setTitle(QString());
    ShowAxes(true);

    pictureSize_->replace(curves_.pictureSize);
    panelLens_->replace(curves_.panelLens);
    planPictureSize_->replace(QList<QPointF>{curves_.planPictureSize});
    planPanelLens_->replace(QList<QPointF>{curves_.planPanelLens});

    SetRange(*lensScreenAxis_, scales->lensScreen);
    SetRange(*sizeAxis_, scales->pictureSize);
    SetRange(*panelLensAxis_, scales->panelLens);
    ShowRoom();
    Describe();
}

// The room's shade over the plot's height, and its legend entry, only for a
// room that belongs to the plan on view: a greyed plan's room may be the one
// the user has since changed into one the model refuses.
void PlanChart::ShowRoom()
{
    const bool shown = curves_.room && !IsStale();
    if (shown) {
        const auto [nearest, farthest] = *curves_.room;
        const double top = sizeAxis_->max();
        roomUpper_->replace(QList<QPointF>{{nearest, top}, {farthest, top}});
        roomLower_->replace(QList<QPointF>{{nearest, 0.0}, {farthest, 0.0}});
    } else {
        roomUpper_->clear();
        roomLower_->clear();
    }
    // Showing or hiding a marker lays the legend out again: only on a change.
    if (roomInLegend_ != shown) {
        ShowInLegend(*chart(), room_, shown);
        roomInLegend_ = shown;
        PlaceLegend();
    }
}

// Without curves the chart shows the reason alone: no empty axes, no legend.
void PlanChart::ShowNoCurves(const QString& reason)
{
    for (QXYSeries* const series : std::initializer_list<QXYSeries*>{
             pictureSize_, panelLens_, roomUpper_, roomLower_, planPictureSize_, planPanelLens_})
        series->clear();
    chart()->setTitle(reason);
    ShowAxes(false);
    Describe();
}

// Without a plan the chart shows its hint alone: no empty axes, no legend.
void PlanChart::ShowAxes(bool shown)
{
    QLegend* const legend = chart()->legend();
    if (legend->isVisible() == shown)
        return;
    for (QValueAxis* const axis : {lensScreenAxis_, sizeAxis_, panelLensAxis_})
        axis->setVisible(shown);
    legend->setVisible(shown);
    if (!shown)
        readout_->hide();
}

void PlanChart::ApplyTexts()
{
    const LengthUnit& unit = Unit();
    // The upright axes are short: they carry the symbols, the legend the words.
    pictureSize_->setName(curves_.sizeIsMagnification ? tr("magnification M") : tr("picture diagonal D"));
    panelLens_->setName(tr("panel to lens g"));
    planPictureSize_->setName(curves_.sizeIsMagnification ? tr("plan's M") : tr("plan's D"));
    planPanelLens_->setName(tr("plan's g"));
    room_->setName(tr("room"));
    lensScreenAxis_->setTitleText(tr("lens to screen b (%1)").arg(unit.symbol));
    sizeAxis_->setTitleText(curves_.sizeIsMagnification ? tr("M") : tr("D (%1)").arg(unit.symbol));
    panelLensAxis_->setTitleText(tr("g (%1)").arg(unit.symbol));
    setAccessibleName(tr("Chart of the picture diagonal and the panel distance over the screen distance"));
    setToolTip(curves_.sizeIsMagnification
                   ? tr("M: magnification (left), g: panel to lens (right), over b: lens to screen")
                   : tr("D: picture diagonal (left), g: panel to lens (right), over b: lens to screen"));
    chart()->setLocale(locale());
    PlaceLegend();
}

void PlanChart::ApplyColours()
{
    colouredStale_ = IsStale();
    const QPalette::ColorGroup group = colouredStale_ || !isEnabled() ? QPalette::Disabled : QPalette::Active;
    const QPalette colours = palette();
    const QColor base = colours.color(group, QPalette::Base);
    const QColor text = colours.color(group, QPalette::Text);
    const QColor highlight = colours.color(group, QPalette::Highlight);
    const QColor link = colours.color(group, QPalette::Link);

    QChart* const plot = chart();
    setBackgroundBrush(base);
    plot->setBackgroundBrush(base);
    plot->setBackgroundPen(Qt::NoPen);
    plot->setPlotAreaBackgroundVisible(false);
    plot->setTitleBrush(text);
    plot->legend()->setLabelColor(text);
    for (QValueAxis* const axis : {lensScreenAxis_, sizeAxis_, panelLensAxis_}) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(Mixed(base, text, AxisLineWeight));
        axis->setGridLineColor(Mixed(base, text, GridWeight));
    }
    // The two curves differ in dash as well as colour. Greyed, every series
    // takes the one grey of the text: a palette's disabled highlight and
    // link colours need not be grey (Qt's own keeps the link blue).
    const bool greyed = group == QPalette::Disabled;
    pictureSize_->setPen(CurvePen(greyed ? text : highlight, Qt::SolidLine));
    panelLens_->setPen(DashedCurvePen(greyed ? text : link));
    QColor shade = greyed ? text : highlight;
    shade.setAlpha(RoomShadeAlpha);
    room_->setBrush(shade);
    room_->setPen(Qt::NoPen);
    for (QScatterSeries* const mark : {planPictureSize_, planPanelLens_}) {
        mark->setBrush(text);
        mark->setPen(QPen(base, 1.0));
    }
}

QString PlanChart::FiguresText() const
{
    if (!Plan())
        return IsStale() ? Hint() : tr("No plan to plot.");
    if (curves_.panelLens.isEmpty())
        return chart()->title();
    const QLocale here = locale();
    const LengthUnit& unit = Unit();
    const auto length = [&](double value) { return LengthText(value * unit.centimetres, unit, here); };
    const auto size = [&](double value) {
        return curves_.sizeIsMagnification ? FixedNumber(here, value, 2) : length(value);
    };
    QString text =
        tr("Lens to screen from %1 to %2 for a focal length of %3.")
            .arg(length(curves_.lensScreenFrom), length(curves_.lensScreenTo),
                 LengthText(Plan()->solution.focalLength, unit, here)) +
        QLatin1Char(' ') +
        (curves_.sizeIsMagnification ? tr("Magnification from %1 to %2.")
                                     : tr("Picture diagonal from %1 to %2."))
            .arg(size(curves_.pictureSize.constFirst().y()), size(curves_.pictureSize.constLast().y())) +
        QLatin1Char(' ') +
        tr("Panel to lens from %1 to %2.")
            .arg(length(curves_.panelLens.constFirst().y()), length(curves_.panelLens.constLast().y()));
    if (curves_.room && !IsStale())
        text +=
            QLatin1Char(' ') +
            tr("Room from %1 to %2, shaded.").arg(length(curves_.room->first), length(curves_.room->second));
    text += QLatin1Char(' ') + (curves_.sizeIsMagnification
                                    ? tr("Plan at lens to screen %1: magnification %2, panel to lens %3.")
                                    : tr("Plan at lens to screen %1: picture diagonal %2, panel to lens %3."))
                                   .arg(length(curves_.planPictureSize.x()),
                                        size(curves_.planPictureSize.y()), length(curves_.planPanelLens.y()));
    if (IsStale())
        text += QLatin1Char(' ') + tr("These are the last figures that had a solution.");
    return text;
}

void PlanChart::Describe()
{
    setAccessibleDescription(FiguresText());
}

void PlanChart::Paint(QPainter& painter, const QRectF& area)
{
    QChart* const plot = chart();
    const QRectF onScreen = plot->geometry();
    plot->setGeometry(QRectF(onScreen.topLeft(), area.size()));
    scene()->render(&painter, area, plot->geometry());
    plot->setGeometry(onScreen);
}

QString PlanChart::ReadoutAt(const QPointF& position) const
{
    if (curves_.panelLens.isEmpty())
        return {};
    const QPointF inChart = chart()->mapFromScene(mapToScene(position.toPoint()));
    if (!chart()->plotArea().contains(inChart))
        return {};
    const double b = chart()->mapToValue(inChart, pictureSize_).x();
    const std::optional<CurveValues> values = CurveValuesAt(curves_, b);
    if (!values)
        return {};
    const QLocale here = locale();
    const auto length = [&](double value) { return LengthText(value * Unit().centimetres, Unit(), here); };
    return (curves_.sizeIsMagnification ? tr("b = %1: M = %2, g = %3") : tr("b = %1: D = %2, g = %3"))
        .arg(length(b),
             curves_.sizeIsMagnification ? FixedNumber(here, values->pictureSize, 2)
                                         : length(values->pictureSize),
             length(values->panelLens));
}

void PlanChart::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    const QString text = ReadoutAt(event->position());
    if (text.isEmpty()) {
        readout_->hide();
        return;
    }
    readout_->ShowBeside(viewport()->mapTo(this, event->position().toPoint()), text);
}

void PlanChart::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    PlaceLegend();
}

void PlanChart::PlaceLegend()
{
    QLegend* const legend = chart()->legend();
    const QFontMetrics metrics(legend->font());
    // Each entry: its marker, a space as wide, and its name.
    int needed = 0;
    for (const QLegendMarker* const marker : legend->markers()) {
        if (marker->isVisible())
            needed += metrics.horizontalAdvance(marker->label()) + LegendEntryLines * metrics.height();
    }
    const Qt::Alignment alignment =
        needed <= width() || width() < RightLegendLeastWidth ? Qt::AlignTop : Qt::AlignRight;
    if (legend->alignment() != alignment)
        legend->setAlignment(alignment);
}

void PlanChart::leaveEvent(QEvent* event)
{
    QChartView::leaveEvent(event);
    readout_->hide();
}

void PlanChart::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
        ApplyColours();
        break;
    case QEvent::LocaleChange:
    case QEvent::LanguageChange:
        ApplyTexts();
        Describe();
        break;
    default:
        break;
    }
}

} // namespace skarvel::planner
