#pragma once

#include "planner/window/drawing_state.h"
#include "planner/window/drawn_plan.h"
#include "planner/window/side_view_labels.h"
#include "planner/window/side_view_layout.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace skarvel::planner {

// The projector seen from the side, drawn to scale: panel, lens and screen on
// the optical axis, the rays from the panel's edges through the lens to the
// picture's edges, dimension lines with g, b and the picture height, and the
// field Fresnel at the panel as a guide. A real lens shows its length, its
// glasses, its principal planes H and H' and its focal points, dimensioned
// from its glasses first; a light engine its path from the lamp through the
// Fresnels to the lamp's image, the lens's pupil and the fold mirrors. Colours come from the palette, lines
// are cosmetic, so the drawing follows light and dark themes and stays crisp
// at every scale factor. Screen readers get the figures as the description.
class SideView : public QWidget, public DrawingView {
    Q_OBJECT

  public:
    // Draws a state of its own, or one it shares with the chart.
    explicit SideView(QWidget* parent = nullptr);
    SideView(std::shared_ptr<DrawingState> drawing, QWidget* parent);

    // Draws the light path alone, from the lamp to beyond the lens, as large
    // as the area allows: the light engine's page of the report.
    void SetLightPathOnly(bool only);

    // The figures drawn, as a sentence in the widget's language and locale.
    QString FiguresText() const;

    // Draws into any painter (the widget, a picture, a PDF page); lineWidth is
    // the width of a thin line in the device's pixels at a device pixel ratio
    // of 1: on a device of ratio 2 the lines are twice as many pixels wide,
    // so that they keep their weight.
    void Paint(QPainter& painter, const QRectF& area, double lineWidth = 1.0) const;
    // Where Paint puts the parts for an area, with the margins its labels need.
    SideViewLayout LayoutFor(const QRectF& area) const;
    // The boxes of the texts Paint wrote last, for checking that none
    // overprints another.
    const std::vector<QRectF>& PaintedLabels() const { return paintedLabels_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Describe();
    // The parts' names take as many lines above the drawing as they need to
    // stand apart.
    QMarginsF Margins(int nameRows, bool principalDistances) const;
    SideViewMarks MarksFor(const SideViewLayout& layout, const QRectF& area, double lineWidth) const;
    // Below the drawing: what the light path or the guide says in words.
    QStringList Notes() const;
    // The guide, or where the lamp's image lands.
    QStringList PathNotes() const;
    QString GuideNote() const;
    int DimensionRows(bool principalDistances) const;
    QString HeightLabel() const;
    QString Hint() const;
    SideViewLayout LayoutFor(const QRectF& area, bool principalDistances) const;

    mutable std::vector<QRectF> paintedLabels_;
    bool lightPathOnly_ = false;
};

} // namespace skarvel::planner
