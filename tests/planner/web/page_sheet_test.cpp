// The page's room table and result names are the desktop's: the CSV the page
// downloads is byte for byte the window's people's table for the same plan,
// in English and German, and every result the page lists goes by a name the
// planner's figures or the window's form give it.

#include "planner/model/plan.h"
#include "planner/texts/figure_text.h"
#include "planner/texts/people_table.h"
#include "planner/web/page_figures.h"
#include "planner/web/page_plan.h"
#include "planner/window/input_table.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QTranslator>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace skarvel::test {
namespace {

using Json = nlohmann::json;

class PageSheet : public ::testing::Test {
  protected:
    int argc_ = 0;
    QCoreApplication application_{argc_, nullptr};
};

// A plan with a room, pixels and a lamp, as the page's state and as the model's input.
const Json PageState = {{"texts",
                         {{"panel_diagonal", "25.4"},
                          {"panel_columns", "1024"},
                          {"panel_rows", "768"},
                          {"focal_length", "31.5"},
                          {"lens_screen", "335"},
                          {"room_near", "300"},
                          {"room_far", "425"},
                          {"lamp_lumens", "10000"}}},
                        {"givens", {"focal_length", "lens_screen"}},
                        {"unit", "cm"}};

planner::PlanInput Input()
{
    planner::PlanInput plan;
    plan.panelDiagonal = 25.4;
    plan.resolution = planner::Resolution{1024, 768};
    plan.Give(planner::Field::FocalLength, 31.5);
    plan.Give(planner::Field::LensScreen, 335.0);
    plan.room = planner::Room{300.0, 425.0};
    plan.lampLumens = 10000.0;
    return plan;
}

std::string PageCsv(bool decimalComma)
{
    Json state = PageState;
    state["decimal_comma"] = decimalComma;
    for (const char* source : planner::web::SheetColumnSources)
        state["names"].push_back(QCoreApplication::translate("Planner", source).toStdString());
    return planner::web::RoomTableCsv(state.dump());
}

TEST_F(PageSheet, ThePagesTableIsTheWindowsInEnglishAndGerman)
{
    const planner::PlanInput input = Input();
    const planner::Solution solution = planner::Solve(input).Solutions()[0];
    const planner::PeopleTableFormat english{QLocale(QLocale::English, QLocale::UnitedKingdom),
                                             planner::LengthUnit{}, planner::LengthUnit{0.1, "mm", 1}, 10.0};
    const std::string page = PageCsv(false);
    EXPECT_EQ(page, planner::PeopleTableCsv(input, solution, english)->toStdString());
    EXPECT_NE(page.find("Pixel on the screen (mm)"), std::string::npos) << page;

    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/planner_de.qm")));
    QCoreApplication::installTranslator(&german);
    const planner::PeopleTableFormat germanFormat{QLocale(QLocale::German, QLocale::Germany),
                                                  planner::LengthUnit{}, planner::LengthUnit{0.1, "mm", 1},
                                                  10.0};
    const std::string germanPage = PageCsv(true);
    const std::string window = planner::PeopleTableCsv(input, solution, germanFormat)->toStdString();
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(germanPage, window);
    EXPECT_NE(germanPage.find("Beleuchtungsstärke (lx);"), std::string::npos) << germanPage;
}

TEST_F(PageSheet, NoTableWithoutARoomOrASolution)
{
    Json state = PageState;
    state["texts"]["room_near"] = "";
    state["texts"]["room_far"] = "";
    EXPECT_EQ(planner::web::RoomTableCsv(state.dump()), "");
    state = PageState;
    state["texts"]["lens_screen"] = "20";
    EXPECT_EQ(planner::web::RoomTableCsv(state.dump()), "");
}

TEST_F(PageSheet, EveryResultGoesByTheDesktopsName)
{
    QSet<QString> names;
    for (std::size_t index = 0; index < planner::FigureCount; ++index)
        names.insert(planner::FigureText(static_cast<planner::Figure>(index)));
    for (const planner::InputRow& row : planner::InputRows)
        names.insert(QString::fromUtf8(row.label).remove(QLatin1Char('&')));
    // A plan with every group: a lens with a length, the light engine with mirrors.
    Json state = PageState;
    state["texts"]["f_number"] = "4";
    state["texts"]["lens_length"] = "5";
    state["texts"]["lens_panel_focus"] = "28";
    state["texts"]["lens_screen_focus"] = "27";
    state["texts"]["target_luminance"] = "100";
    state["texts"]["lamp_size"] = "5mm";
    state["texts"]["lamp_kind"] = "led";
    state["texts"]["mirrors"] = "100cm:45:0.97";
    state["texts"]["lamp_watts"] = "100";
    state["texts"]["temperature_rise"] = "20";
    state["texts"]["ambient_lux"] = "5";
    state["texts"]["panel_contrast"] = "500";
    const Json answer = Json::parse(planner::web::SolveJson(state.dump()));
    ASSERT_EQ(answer["problems"].size(), 0U) << answer.dump();
    const Json& figures = answer["solutions"][0]["figures"];
    QSet<QString> keys;
    for (const Json& figure : figures)
        keys.insert(QString::fromStdString(figure["key"].get<std::string>()));
    for (const char* key : {"length_cm", "pitch_cm", "panel_side_cm", "lamp_lumens_for_target_lm",
                            "etendue_ratio", "contrast_on_screen", "airflow_m3_per_h"})
        EXPECT_TRUE(keys.contains(QString::fromUtf8(key))) << key;
    for (const Json& figure : figures)
        EXPECT_TRUE(names.contains(QString::fromStdString(figure["label"].get<std::string>())))
            << figure["label"];
    EXPECT_EQ(answer["solutions"][0]["notes"].size(), 2U);
    for (std::size_t index = 0; index < planner::SheetColumnCount; ++index)
        EXPECT_TRUE(names.contains(QString::fromUtf8(planner::web::SheetColumnSources[index])))
            << planner::web::SheetColumnSources[index];
}

} // namespace
} // namespace skarvel::test
