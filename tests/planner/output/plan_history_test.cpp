// The rule of undo and redo the window and the web page share: a value typed
// key by key is one step, anything else ends the run, a change to nothing is
// no step, and a new change after undoing forgets what could be redone.
#include "planner/output/plan_history.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

// Snapshots as the page's: the plan's text; places by name.
using History = planner::History<std::string, std::string>;

// Every snapshot undo goes back through, newest first, and then forward again.
std::vector<std::string> UndoneAll(History& history)
{
    std::vector<std::string> steps;
    while (const std::optional<std::string> back = history.Undo())
        steps.push_back(*back);
    return steps;
}

TEST(UndoRuleTest, TypingInOnePlaceIsOneStepUntilTheRunEnds)
{
    History history;
    history.Reset("");
    EXPECT_FALSE(history.CanUndo());
    for (const char* typed : {"3", "31", "31.", "31.5"})
        history.Record(typed, "focal length");
    // Another place ends the run, and so does a change that is not typing.
    history.Record("31.5 b3", "lens to screen");
    history.Record("31.5 b33", "lens to screen");
    history.Record("31.5 b33 m", std::nullopt);
    history.Record("31.5 b33 m 1", "lens to screen");
    // Leaving the field: the next key is a step of its own.
    history.EndTyping();
    history.Record("31.5 b33 m 12", "lens to screen");
    EXPECT_EQ(UndoneAll(history),
              (std::vector<std::string>{"31.5 b33 m 1", "31.5 b33 m", "31.5 b33", "31.5", ""}));
    EXPECT_FALSE(history.CanUndo());

    std::vector<std::string> forward;
    while (const std::optional<std::string> next = history.Redo())
        forward.push_back(*next);
    EXPECT_EQ(forward,
              (std::vector<std::string>{"31.5", "31.5 b33", "31.5 b33 m", "31.5 b33 m 1", "31.5 b33 m 12"}));
    EXPECT_FALSE(history.CanRedo());
}

TEST(UndoRuleTest, AChangeToNothingIsNoStepAndANewChangeForgetsTheRedo)
{
    History history;
    history.Reset("a");
    history.Record("a", std::nullopt);
    history.Record("a", "field");
    EXPECT_FALSE(history.CanUndo());

    // A value selected and typed again: the run ends where it began.
    history.Record("", "field");
    history.Record("a", "field");
    EXPECT_FALSE(history.CanUndo());
    history.Record("ab", "field");
    EXPECT_EQ(history.Undo(), "a");
    EXPECT_EQ(history.Redo(), "ab");
    history.Record("abc", std::nullopt);
    ASSERT_EQ(history.Undo(), "ab");
    EXPECT_TRUE(history.CanRedo());
    // Typing in the same place after an undo is a step of its own, and the
    // step undone is gone.
    history.Record("abd", "field");
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(UndoneAll(history), (std::vector<std::string>{"ab", "a"}));

    // A plan opened has nothing before it and nothing after.
    history.Reset("opened");
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(), std::nullopt);
}

} // namespace
} // namespace skarvel::test
