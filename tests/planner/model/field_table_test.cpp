// The field table on its own: every name unique and made by the one naming
// rule, and every quantity stored in its own place of a plan's input.
#include "planner/model/field_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace skarvel::test {
namespace {

using planner::Field;
using planner::FieldRows;

TEST(PlannerFieldTable, NamesAreUnique)
{
    std::set<std::string_view> keys;
    std::set<std::string_view> fileKeys;
    std::set<std::string_view> options;
    for (const planner::FieldRow& row : FieldRows) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        EXPECT_TRUE(fileKeys.insert(row.fileKey).second) << row.fileKey;
        // The second row of a pair names the option of the first.
        if (!planner::SharesOption(row.field)) {
            EXPECT_TRUE(options.insert(row.option).second) << row.option;
        }
    }
    // No file key is another quantity's key.
    for (const std::string_view key : keys) {
        const auto field = planner::FieldOfFileKey(key);
        EXPECT_TRUE(!field || planner::FieldRowOf(*field).key == key) << key;
    }
}

TEST(PlannerFieldTable, NamesFollowTheRule)
{
    for (const planner::FieldRow& row : FieldRows) {
        const std::string key(row.key);
        EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos) << key;
        const bool length = row.kind == planner::Kind::Length;
        EXPECT_EQ(row.fileKey, length ? key + "_cm" : key);
        std::string option = key;
        std::replace(option.begin(), option.end(), '_', '-');
        const bool pair =
            row.form == planner::OptionForm::Resolution || row.form == planner::OptionForm::Range ||
            row.form == planner::OptionForm::Measurement || row.form == planner::OptionForm::Shift;
        if (row.form == planner::OptionForm::MirrorList) {
            // A list's option names one of its items, once for each.
            EXPECT_EQ(option, std::string(row.option) + "s");
        } else if (pair) {
            // A pair is two adjacent rows of one option.
            const bool first = !planner::SharesOption(row.field);
            const Field other = static_cast<Field>(planner::IndexOf(row.field) + (first ? 1 : -1));
            EXPECT_EQ(planner::FieldRowOf(other).option, row.option) << key;
        } else {
            EXPECT_EQ(row.option, option);
        }
        EXPECT_EQ(planner::FieldOfKey(row.key), row.field);
        EXPECT_EQ(planner::FieldOfFileKey(row.fileKey), row.field);
    }
    EXPECT_EQ(planner::FieldOfFileKey("lens_screen"), std::nullopt);
    EXPECT_EQ(planner::FieldOfKey("lens_screen_cm"), std::nullopt);
}

// Each quantity gets a value of its own, all in one input: each reads back
// its own, so no two quantities share a place and none is lost.
TEST(PlannerFieldTable, EveryQuantityHasAPlaceOfItsOwn)
{
    const auto valueFor = [](const planner::FieldRow& row) {
        return 0.25 + static_cast<double>(planner::IndexOf(row.field));
    };
    planner::PlanInput input;
    for (const planner::FieldRow& row : FieldRows)
        planner::SetValue(input, row.field, valueFor(row));
    for (const planner::FieldRow& row : FieldRows) {
        if (planner::IsNumeric(row.kind)) {
            EXPECT_EQ(planner::ValueOf(input, row.field), valueFor(row)) << row.key;
        }
    }
    // The lamp's kind and the mirrors keep typed places, which a number does
    // not reach.
    EXPECT_EQ(input.lightEngine.lampKind, planner::LampKind::Arc);
    EXPECT_TRUE(input.lightEngine.mirrors.empty());
}

// A new input holds the documented defaults and nothing else.
TEST(PlannerFieldTable, ANewInputHoldsOnlyTheDefaults)
{
    const std::map<Field, double> defaults = {
        {Field::PanelAspect, 4.0 / 3.0},
        {Field::OpticsTransmission, planner::DefaultOpticsTransmission},
        {Field::PanelTransmission, planner::DefaultPanelTransmission},
        {Field::LensTransmission, planner::DefaultLensTransmission},
        {Field::ScreenGain, planner::DefaultScreenGain},
    };
    const planner::PlanInput input;
    for (const planner::FieldRow& row : FieldRows) {
        const auto found = defaults.find(row.field);
        EXPECT_EQ(planner::ValueOf(input, row.field),
                  found == defaults.end() ? std::nullopt : std::optional(found->second))
            << row.key;
    }
}

} // namespace
} // namespace skarvel::test
