#pragma once

#include "planner/model/field.h"
#include "planner/output/plan_document.h"

#include <optional>
#include <vector>

namespace skarvel::planner {

// The plan's undo and redo: snapshots of everything a plan file keeps, one
// for each change. Typing on in the same field changes the newest snapshot
// rather than adding one, so that a value typed key by key is undone whole;
// anything else the user does, or leaving the field, ends that run of typing.
class PlanHistory {
  public:
    // Forgets every step: the plan as it now is has nothing before it.
    void Reset(const PlanDocument& now);
    // The plan after a change; `typed` names the field typed into, if that was
    // the change. A change that leaves the document as it was is no step.
    void Record(const PlanDocument& after, std::optional<Field> typed);
    // The next key typed starts a step of its own.
    void EndTyping() { typing_.reset(); }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The plan one step back or forward; none when there is no such step.
    std::optional<PlanDocument> Undo();
    std::optional<PlanDocument> Redo();

  private:
    std::vector<PlanDocument> undo_;
    std::vector<PlanDocument> redo_;
    PlanDocument now_;
    std::optional<Field> typing_;
};

} // namespace skarvel::planner
