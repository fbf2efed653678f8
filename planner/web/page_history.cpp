/*
 * Keeps the page's undo and redo steps as canonical JSON texts in one history, and answers calls
 * with what can still be undone or redone.
 */
#include "planner/web/page_history.h"

#include <nlohmann/json.hpp>

namespace skarvel::planner::web {
namespace {

using Json = nlohmann::json;

// nlohmann's objects keep their keys sorted: one text for one state.
std::string Canonical(std::string_view state)
{
    // Parsing without exceptions turns unreadable text into a discarded value, which is no object
    // and is kept as {}.
    const Json json = Json::parse(state, nullptr, false);
    return json.is_object() ? json.dump() : Json::object().dump();
}

} // namespace

std::string PageHistory::Reset(std::string_view state)
{
    history_.Reset(Canonical(state));
    return Answer();
}

std::string PageHistory::Record(std::string_view state, std::string_view typed)
{
    history_.Record(Canonical(state), typed.empty() ? std::nullopt : std::optional<std::string>(typed));
    return Answer();
}

std::string PageHistory::EndTyping()
{
    history_.EndTyping();
    return Answer();
}

std::string PageHistory::Undo()
{
    const std::optional<std::string> state = history_.Undo();
    return Answer(state);
}

std::string PageHistory::Redo()
{
    const std::optional<std::string> state = history_.Redo();
    return Answer(state);
}

// A missing state means no step was taken, and "state" is left out. Stored states came through
// Canonical, so parsing them again succeeds.
std::string PageHistory::Answer(const std::optional<std::string>& state) const
{
    Json answer{{"can_undo", history_.CanUndo()}, {"can_redo", history_.CanRedo()}};
    if (state)
        answer["state"] = Json::parse(*state);
    return answer.dump();
}

} // namespace skarvel::planner::web
