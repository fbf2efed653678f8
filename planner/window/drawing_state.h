#pragma once

#include "planner/window/drawn_plan.h"

#include <QObject>

#include <memory>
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
    // Keeps the last plan on view, greyed and without the room (which may be
    // the one refused), while the input has no solution; without a plan the
    // drawings say why there is nothing to draw.
    void MarkStale(Unsolved why);
    // Draws nothing but a hint.
    void ClearPlan();
    void SetUnit(const LengthUnit& unit);

    const std::optional<DrawnPlan>& Plan() const { return plan_; }
    bool IsStale() const { return stale_; }
    // Why the input has no solution, while stale.
    Unsolved Why() const { return unsolved_; }
    const LengthUnit& Unit() const { return unit_; }

  signals:
    void Changed(DrawingChange change);

  private:
    std::optional<DrawnPlan> plan_;
    bool stale_ = false;
    Unsolved unsolved_ = Unsolved::TooFewValues;
    LengthUnit unit_;
};

// A view of a drawing state: of its own, or shared with another view.
class DrawingView {
  public:
    // The drawing state's changes (see DrawingState).
    void SetPlan(const DrawnPlan& plan) { drawing_->SetPlan(plan); }
    void MarkStale(Unsolved why) { drawing_->MarkStale(why); }
    void ClearPlan() { drawing_->ClearPlan(); }
    void SetUnit(const LengthUnit& unit) { drawing_->SetUnit(unit); }

    const std::optional<DrawnPlan>& Plan() const { return drawing_->Plan(); }
    bool IsStale() const { return drawing_->IsStale(); }

  protected:
    explicit DrawingView(std::shared_ptr<DrawingState> drawing) : drawing_(std::move(drawing)) {}

    const LengthUnit& Unit() const { return drawing_->Unit(); }
    DrawingState& Drawing() const { return *drawing_; }

  private:
    std::shared_ptr<DrawingState> drawing_;
};

} // namespace skarvel::planner
