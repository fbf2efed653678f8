#pragma once

#include <QLabel>

namespace skarvel::planner {

// The chart's figures under the pointer: a small framed label beside it,
// kept inside the parent and never in the way of the mouse.
class ChartReadout : public QLabel {
    Q_OBJECT

  public:
    explicit ChartReadout(QWidget* parent);

    // Shows the text beside a point in the parent's coordinates, on the side
    // with room for it.
    void ShowBeside(const QPoint& pointer, const QString& text);
};

} // namespace skarvel::planner
