#pragma once

#include "planner/model/field.h"
#include "planner/output/plan_document.h"

#include <optional>
#include <utility>
#include <vector>

namespace skarvel::planner {

// The plan's undo and redo: snapshots of the plan, one for each change.
// Typing on in the same place changes the newest snapshot rather than adding
// one, so that a value typed key by key is undone whole; anything else the
// user does, or leaving the place, ends that run of typing. A front end
// snapshots what it restores a plan from: the window its plan document, the
// web page its state with every text as typed; a place is what is typed into.
template <typename Snapshot, typename Place> class History {
  public:
    // Forgets every step: the plan as it now is has nothing before it.
    void Reset(const Snapshot& now)
    {
        undo_.clear();
        redo_.clear();
        now_ = now;
        typing_.reset();
    }
    // The plan after a change; `typed` names the place typed into, if that
    // was the change. A change that leaves the snapshot as it was is no step,
    // nor is a run of typing that ends where it began (a value selected and
    // typed again).
    void Record(const Snapshot& after, std::optional<Place> typed)
    {
        if (after == now_)
            return;
        const bool typingOn = typed && typing_ == typed;
        if (typingOn && !undo_.empty() && after == undo_.back()) {
            now_ = std::move(undo_.back());
            undo_.pop_back();
            typing_.reset();
            return;
        }
        if (!typingOn)
            undo_.push_back(std::move(now_));
        redo_.clear();
        now_ = after;
        typing_ = std::move(typed);
    }
    // The next key typed starts a step of its own.
    void EndTyping() { typing_.reset(); }

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The plan one step back or forward; none when there is no such step.
    std::optional<Snapshot> Undo() { return Step(undo_, redo_); }
    std::optional<Snapshot> Redo() { return Step(redo_, undo_); }

  private:
    std::optional<Snapshot> Step(std::vector<Snapshot>& from, std::vector<Snapshot>& to)
    {
        if (from.empty())
            return std::nullopt;
        to.push_back(std::move(now_));
        now_ = std::move(from.back());
        from.pop_back();
        typing_.reset();
        return now_;
    }

    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;
    Snapshot now_{};
    std::optional<Place> typing_;
};

// The window's: plan documents, typed into its fields.
using PlanHistory = History<PlanDocument, Field>;

} // namespace skarvel::planner
