// The page's parts: a parts file's text read into each part's field texts as
// the window fills its fields, and a damaged file refused with its line.

#include "planner/web/page_parts.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

namespace skarvel::test {
namespace {

using Json = nlohmann::json;

TEST(PageParts, EachPartGivesItsFieldsTexts)
{
    const Json json = Json::parse(planner::web::PartsJson("[panel]\n"
                                                          "name = small\n"
                                                          "source = maker's data sheet\n"
                                                          "panel-diagonal = 30\n"
                                                          "panel-resolution = 800x480\n"
                                                          "no-such-option = 1\n"
                                                          "[lens]\n"
                                                          "name = singlet\n"
                                                          "source = assumed\n"
                                                          "f-number = 4\n"
                                                          "surface = 100 10 1.5\n"
                                                          "surface = -100\n"
                                                          "[lamp]\n"
                                                          "name = led\n"
                                                          "source = typical of this class\n"
                                                          "lamp-kind = led\n"
                                                          "lamp-size = 19mm\n"));
    EXPECT_TRUE(json["fault"].is_null());
    EXPECT_EQ(json["unknown_keys"], (Json::array({{{"line", 6}, {"key", "no-such-option"}}})));
    ASSERT_EQ(json["parts"].size(), 3U);
    const Json& panel = json["parts"][0];
    EXPECT_EQ(panel["kind"], "panel");
    EXPECT_EQ(panel["source"], "maker's data sheet");
    // A bare length is in centimetres, as the command reads it; the
    // resolution fills both its fields; an unknown key is left out.
    EXPECT_EQ(panel["texts"],
              (Json{{"panel_diagonal", "30 cm"}, {"panel_columns", "800"}, {"panel_rows", "480"}}));
    // The thick lens of R1 = 100 mm, R2 = -100 mm, d = 10 mm, n = 1.5:
    // 1/f = (n-1) (1/R1 - 1/R2 + (n-1) d / (n R1 R2)) = 0.5 (0.02 - 1/3000)
    // per mm, f = 300/29.5 cm, filled with the f-number.
    const Json& lens = json["parts"][1]["texts"];
    const std::string focal = lens["focal_length"];
    ASSERT_TRUE(focal.ends_with(" cm")) << focal;
    EXPECT_NEAR(std::stod(focal), 300.0 / 29.5, 1e-12);
    EXPECT_TRUE(lens.contains("lens_length") && lens.contains("lens_panel_focus") &&
                lens.contains("lens_screen_focus"));
    EXPECT_EQ(lens["f_number"], "4");
    EXPECT_EQ(json["parts"][2]["texts"], (Json{{"lamp_kind", "led"}, {"lamp_size", "19mm"}}));
    // Each kind with the group that offers it, as the window groups them.
    ASSERT_EQ(json["kinds"].size(), 4U);
    EXPECT_EQ(json["kinds"][2],
              (Json{{"kind", "lamp"},
                    {"group", "light"},
                    {"label", "Lamp part"},
                    {"save_tip",
                     "Saves the lamp's lumens, size, kind and power under a name in your parts file"}}));
    EXPECT_EQ(json["kinds"][3]["group"], "light-engine");
}

TEST(PageParts, ADamagedFileGivesNoPartsAndItsLine)
{
    const Json json = Json::parse(planner::web::PartsJson("[panel]\nname = a\nsource = assumed\n"
                                                          "panel-diagonal = thirty\n"));
    EXPECT_TRUE(json["parts"].empty());
    EXPECT_EQ(json["fault"],
              (Json{{"line", 4}, {"source", "the value cannot be read as the option takes it"}}));
}

} // namespace
} // namespace skarvel::test
