#include "planner/window/drawing_state.h"

namespace skarvel::planner {

void DrawingState::SetPlan(const DrawnPlan& plan)
{
    plan_ = plan;
    stale_ = false;
    emit Changed(DrawingChange::Plan);
}

void DrawingState::MarkStale(Unsolved why)
{
    if (stale_ && unsolved_ == why)
        return;
    stale_ = true;
    unsolved_ = why;
    emit Changed(DrawingChange::Stale);
}

void DrawingState::ClearPlan()
{
    plan_.reset();
    stale_ = false;
    emit Changed(DrawingChange::Plan);
}

// The drawings lay their texts out again for a new unit, which takes time:
// the same unit again changes nothing.
void DrawingState::SetUnit(const LengthUnit& unit)
{
    if (unit.centimetres == unit_.centimetres && unit.symbol == unit_.symbol &&
        unit.decimals == unit_.decimals)
        return;
    unit_ = unit;
    emit Changed(DrawingChange::Unit);
}

} // namespace skarvel::planner
