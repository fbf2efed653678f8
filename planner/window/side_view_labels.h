#pragma once

#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>
#include <vector>

// Places the side view's texts so that none overprints another or leaves the
// view: each text takes the first of its places that is free.
namespace skarvel::planner {

struct PlacedLabel {
    QString text;
    // The start of its baseline.
    QPointF at;
    QRectF box;
};

class LabelPlacer {
  public:
    LabelPlacer(const QFontMetricsF& metrics, const QRectF& inside);

    // The text at the first of these baselines' starts whose box, moved
    // sideways into the view where it sticks out, stays inside it and meets
    // no text placed before; false, and left out, when none is free.
    bool Place(const QString& text, std::initializer_list<QPointF> starts);
    // Keeps a box free of texts: a line that texts must not cross.
    void Reserve(const QRectF& box) { reserved_.push_back(box); }
    double Width(const QString& text) const { return metrics_.horizontalAdvance(text); }
    const std::vector<PlacedLabel>& Labels() const { return labels_; }

  private:
    QFontMetricsF metrics_;
    QRectF inside_;
    std::vector<PlacedLabel> labels_;
    std::vector<QRectF> reserved_;
};

} // namespace skarvel::planner

namespace skarvel::planner {

// A dimension line from x1 to x2 at height y, with ticks at its ends.
struct DimensionLine {
    double x1 = 0.0;
    double x2 = 0.0;
    double y = 0.0;
};

// What the side view writes and dimensions for one layout.
struct SideViewMarks {
    std::vector<DimensionLine> dimensions;
    std::vector<PlacedLabel> labels;
    // The notes below the drawing, each on its line: their baselines.
    std::vector<double> noteBaselines;
    // Whether the parts' names all found a place above the drawing.
    bool namesPlaced = true;
};

} // namespace skarvel::planner
