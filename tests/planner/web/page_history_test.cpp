// The page's undo history in the binding: a state is one snapshot however
// its keys are ordered, each answer says what can be undone and redone, and
// a step answers the page state to show.
#include "planner/web/page_history.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace skarvel::test {
namespace {

using Json = nlohmann::json;

TEST(PageHistoryTest, AStateIsOneSnapshotInAnyOrderAndAStepAnswersIt)
{
    planner::web::PageHistory history;
    const Json started = Json::parse(history.Reset(R"({"texts": {"focal_length": ""}, "unit": "cm"})"));
    EXPECT_EQ(started, (Json{{"can_undo", false}, {"can_redo", false}}));
    // The same state, its keys in another order and spaced otherwise: no step.
    EXPECT_EQ(Json::parse(history.Record(R"({"unit":"cm","texts":{"focal_length":""}})", "focal_length")),
              started);

    history.Record(R"({"unit": "cm", "texts": {"focal_length": "3"}})", "focal_length");
    const Json typed =
        Json::parse(history.Record(R"({"unit": "cm", "texts": {"focal_length": "31"}})", "focal_length"));
    EXPECT_EQ(typed, (Json{{"can_undo", true}, {"can_redo", false}}));
    history.EndTyping();
    history.Record(R"({"unit": "m", "texts": {"focal_length": "31"}})", "");

    const Json back = Json::parse(history.Undo());
    EXPECT_EQ(back["state"], Json::parse(R"({"unit": "cm", "texts": {"focal_length": "31"}})"));
    EXPECT_EQ(Json::parse(history.Undo())["state"]["texts"]["focal_length"], "");
    const Json none = Json::parse(history.Undo());
    EXPECT_FALSE(none.contains("state"));
    EXPECT_EQ(none, (Json{{"can_undo", false}, {"can_redo", true}}));
    EXPECT_EQ(Json::parse(history.Redo())["state"]["texts"]["focal_length"], "31");
}

} // namespace
} // namespace skarvel::test
