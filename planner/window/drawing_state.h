#pragma once

#include "planner/window/drawn_plan.h"

#include <QObject>

#include <optional>

namespace skarvel::planner {

enum class DrawingChange : unsigned char {
    // A new plan, or none.
    Plan,
    // The same plan, now the last one that had a solution.
    Stale,
    Unit,
};

// What the drawings show: the plan, whether it is only the last one that had
// a solution, and the unit of its lengths. The window's side view and chart
// share one, so that they always draw the same plan in the same unit.
class DrawingState : public QObject {
    Q_OBJECT

  public:
    // Draws the plan in the active colours.
    void SetPlan(const DrawnPlan& plan);
    // Keeps the last plan on view, greyed, while the input has no solution.
    void MarkStale();
    // Draws nothing but a hint.
    void ClearPlan();
    void SetUnit(const LengthUnit& unit);

    const std::optional<DrawnPlan>& Plan() const { return plan_; }
    bool IsStale() const { return stale_; }
    const LengthUnit& Unit() const { return unit_; }

  signals:
    void Changed(DrawingChange change);

  private:
    std::optional<DrawnPlan> plan_;
    bool stale_ = false;
    LengthUnit unit_;
};

} // namespace skarvel::planner
