/*
 * Holds the present plan outside the two stacks: a change moves it onto the undo stack and empties
 * the redo stack, and a step either way moves it onto the opposite one.
 */
#include "planner/window/plan_history.h"

#include <utility>

namespace skarvel::planner {

void PlanHistory::Reset(const PlanDocument& now)
{
    undo_.clear();
    redo_.clear();
    now_ = now;
    typing_.reset();
}

void PlanHistory::Record(const PlanDocument& after, std::optional<Field> typed)
{
    if (after == now_)
        return;
    // Typing 120 into one field pushes only the plan before the 1; the later keys just replace
    // now_.
    const bool typingOn = typed && typing_ == typed;
    if (!typingOn)
        undo_.push_back(std::move(now_));
    redo_.clear();
    now_ = after;
    typing_ = typed;
}

std::optional<PlanDocument> PlanHistory::Undo()
{
    if (undo_.empty())
        return std::nullopt;
    redo_.push_back(std::move(now_));
    now_ = std::move(undo_.back());
    undo_.pop_back();
    typing_.reset();
    return now_;
}

std::optional<PlanDocument> PlanHistory::Redo()
{
    if (redo_.empty())
        return std::nullopt;
    undo_.push_back(std::move(now_));
    now_ = std::move(redo_.back());
    redo_.pop_back();
    typing_.reset();
    return now_;
}

} // namespace skarvel::planner
