#pragma once

#include "planner/window/chart_curves.h"
#include "planner/window/chart_readout.h"
#include "planner/window/drawing_state.h"
#include "planner/window/drawn_plan.h"

#include <QChartView>

#include <memory>
#include <optional>

class QAreaSeries;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace skarvel::planner {

// The picture diagonal (left axis) and the panel's distance from the lens
// (right axis) over the distance from the lens to the screen for the plan's
// lens, the room's range shaded and the plan marked. A new plan replaces the
// points of the same series (CurvePoints on the panel distance's curve) and
// moves the axes only when their round ends change, so typing stays fast.
// Under the pointer a read-out gives the screen distance and both curves'
// values there. Colours come from the palette; screen readers get the
// figures as the description.
class PlanChart : public QChartView, public DrawingView {
    Q_OBJECT

  public:
    static constexpr int CurvePoints = 100;

    // Plots a state of its own, or one it shares with the side view.
    explicit PlanChart(QWidget* parent = nullptr);
    PlanChart(std::shared_ptr<DrawingState> drawing, QWidget* parent);

    // The figures plotted, as sentences in the widget's language and locale.
    QString FiguresText() const;

    // Draws the chart at the area's size into any painter (a PDF page); the
    // chart on screen keeps its own size.
    void Paint(QPainter& painter, const QRectF& area);

  protected:
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void OnDrawingChanged(DrawingChange change);
    void Rebuild();
    void ShowNoCurves(const QString& reason);
    void ShowAxes(bool shown);
    void ApplyColours();
    void ApplyTexts();
    void Describe();
    void ShowRoom();
    // The legend in a line above the plot where its names fit there whole,
    // otherwise one under another beside it.
    void PlaceLegend();
    QString Hint() const;
    // The read-out's text at a point of the view, empty outside the plot.
    QString ReadoutAt(const QPointF& position) const;

    // Whether the colours applied last are the greyed ones.
    bool colouredStale_ = false;
    // A new legend shows every series.
    bool roomInLegend_ = true;
    ChartCurves curves_;
    QLineSeries* pictureSize_;
    QLineSeries* panelLens_;
    QLineSeries* roomUpper_;
    QLineSeries* roomLower_;
    QAreaSeries* room_;
    QScatterSeries* planPictureSize_;
    QScatterSeries* planPanelLens_;
    QValueAxis* lensScreenAxis_;
    QValueAxis* sizeAxis_;
    QValueAxis* panelLensAxis_;
    ChartReadout* readout_;
};

} // namespace skarvel::planner
