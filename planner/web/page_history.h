#pragma once

#include "planner/output/plan_history.h"

#include <optional>
#include <string>
#include <string_view>

// The page's undo and redo, by the window's rule (planner/output/plan_history.h),
// over page states (planner/web/page_plan.h): the page's texts as typed, which a
// plan document would not keep ("25.40", a prescription that cannot be read
// yet), with the parts chosen. Each answer is JSON: {"can_undo": bool,
// "can_redo": bool}, and for a step taken "state", the page state to show.
namespace skarvel::planner::web {

class PageHistory {
  public:
    // A plan opened, from a file or a link, or the page new: nothing to undo.
    std::string Reset(std::string_view state);
    // The page state after a change; `typed` names the field typed into,
    // empty when the change was not typing.
    std::string Record(std::string_view state, std::string_view typed);
    std::string EndTyping();
    std::string Undo();
    std::string Redo();

  private:
    std::string Answer(const std::optional<std::string>& state = std::nullopt) const;

    // The states as JSON with their keys in one order, so that the same state
    // sent twice is the same snapshot.
    History<std::string, std::string> history_;
};

} // namespace skarvel::planner::web
