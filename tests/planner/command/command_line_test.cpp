// The command line read into a plan: both ways of giving a value, and the
// sweep's rows at their limit. Errors and output are tested on the program.
#include "planner/command/command_line.h"
#include "planner/model/field_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;

// Hands the words to ParseCommandLine as views, without copying their text, so what they point at
// has to live through the call. The callers pass literals or a named string for this reason.
planner::ParsedCommandLine Parse(std::vector<std::string_view> arguments)
{
    return planner::ParseCommandLine(arguments);
}

TEST(PlannerCommandLine, ValuesFollowTheOptionOrAnEqualsSign)
{
    // Mixes the two ways of giving a value with the two decimal marks and with units. A bare
    // length counts in centimetres, so "3.35m" must come out as 335 and "3m..450" as 300 to 450.
    // The comparisons are exact, so the conversion may leave no rounding error in these values.
    const auto parsed =
        Parse({"--focal-length=31,5", "--lens-screen", "3.35m", "--panel-aspect", "16:9",
               "--panel-resolution=1920x1080", "--optics-transmission", "40%", "--room", "3m..450"});
    ASSERT_TRUE(parsed.request);
    const planner::PlanInput& input = parsed.request->input;
    EXPECT_EQ(input.given[planner::IndexOf(Field::FocalLength)], 31.5);
    EXPECT_EQ(input.given[planner::IndexOf(Field::LensScreen)], 335.0);
    EXPECT_EQ(input.aspect.width, 16.0);
    EXPECT_EQ(input.resolution->columns, 1920.0);
    EXPECT_EQ(input.lightPath.optics, 0.4);
    EXPECT_EQ(input.room->nearLensScreen, 300.0);
    EXPECT_EQ(input.room->farLensScreen, 450.0);
}

// Each option of the field table, alone on the command line, sets the
// quantities it names, read in their kind, and nothing else.
TEST(PlannerCommandLine, EveryOptionSetsTheQuantitiesItNames)
{
    // A value to type for an option and the numbers it must leave behind: the first for the row's
    // own field, the next for the field that follows it in index order.
    struct Written {
        std::string_view text;
        std::vector<double> values;
    };
    // Picks the text by the option's form first, and by the row's kind only for a single value.
    // Units and decimal commas are mixed in on purpose: "-2mm:1,5" must give -0.2 and 1.5.
    const auto writtenFor = [](const planner::FieldRow& row) -> Written {
        switch (row.form) {
        case planner::OptionForm::Aspect:
            return {"16:9", {16.0 / 9.0}};
        case planner::OptionForm::Resolution:
            return {"1920x1080", {1920.0, 1080.0}};
        case planner::OptionForm::Range:
            return {"3m..450", {300.0, 450.0}};
        case planner::OptionForm::Measurement:
            return {"3m:45,5", {300.0, 45.5}};
        case planner::OptionForm::Shift:
            return {"-2mm:1,5", {-0.2, 1.5}};
        // Kept in typed places, which the next test reads.
        case planner::OptionForm::Choice:
            // With no expected numbers, the loop below demands that ValueOf reports the same as an
            // untouched input for every field, this one included.
            return {"led", {}};
        case planner::OptionForm::MirrorList:
            return {"1m", {}};
        case planner::OptionForm::Single:
            break;
        }
        if (row.kind == planner::Kind::Length)
            return {"2m", {200.0}};
        if (row.kind == planner::Kind::Fraction)
            return {"40%", {0.4}};
        return {"2,5", {2.5}};
    };
    // The baseline is a default input and not "no value", so a field that starts with a default is
    // compared with that default.
    const planner::PlanInput untouched;
    for (const planner::FieldRow& row : planner::FieldRows) {
        // A field that shares its option is not typed by itself. It is covered through the second
        // value of the option's own row, as the rows of "1920x1080" are at offset 1.
        if (planner::SharesOption(row.field))
            continue;
        const Written written = writtenFor(row);
        const std::string option = "--" + std::string(row.option);
        const auto parsed = Parse({option, written.text});
        ASSERT_TRUE(parsed.request) << option;
        for (const planner::FieldRow& other : planner::FieldRows) {
            // The offset is unsigned: for a field before the row the difference wraps to a huge
            // number, fails the size test below and so expects the untouched value. For "3m..450",
            // offset 0 expects 300, offset 1 expects 450 and offset 2 the default.
            const std::size_t offset = planner::IndexOf(other.field) - planner::IndexOf(row.field);
            const std::optional<double> expected = offset < written.values.size()
                                                       ? std::optional(written.values[offset])
                                                       : planner::ValueOf(untouched, other.field);
            EXPECT_EQ(planner::ValueOf(parsed.request->input, other.field), expected)
                << option << " " << other.key;
        }
    }
}

// The lamp's kind by name, and the mirror option once for each mirror, its
// angle and reflectance optional; a fifth mirror is left to the plan to
// refuse with the count.
TEST(PlannerCommandLine, ReadsTheLampKindAndEveryMirror)
{
    // "LED" in capitals checks that case does not matter. The mirrors go from the shortest form to
    // the full one, and the last two only bring the count to five.
    const auto parsed = Parse({"--lamp-kind", "LED", "--mirror", "1m", "--mirror=80:30:90%", "--mirror",
                               "2,5:60:0,8", "--mirror", "90", "--mirror", "95"});
    ASSERT_TRUE(parsed.request);
    const planner::LightEngineInput& light = parsed.request->input.lightEngine;
    EXPECT_EQ(light.lampKind, planner::LampKind::FlatLed);
    // Has to stop the test on a wrong count, since the checks below index into the list.
    ASSERT_EQ(light.mirrors.size(), 5u);
    const auto expectMirror = [&](std::size_t index, double z, double angle, double reflectance) {
        EXPECT_EQ(light.mirrors[index].lensMirror, z) << index;
        EXPECT_EQ(light.mirrors[index].angleDegrees, angle) << index;
        EXPECT_EQ(light.mirrors[index].reflectance, reflectance) << index;
    };
    // Only the distance was typed here, so 45 degrees and 0.97 are the defaults.
    expectMirror(0, 100.0, 45.0, 0.97);
    expectMirror(1, 80.0, 30.0, 0.9);
    expectMirror(2, 2.5, 60.0, 0.8);

    for (const auto& [option, value, kind] :
         {std::tuple{"--lamp-kind", "halogen", planner::UsageErrorKind::BadLampKind},
          std::tuple{"--mirror", "1:2:3:4", planner::UsageErrorKind::BadMirror},
          std::tuple{"--mirror", "1m:steep", planner::UsageErrorKind::BadMirror},
          std::tuple{"--mirror", "", planner::UsageErrorKind::BadMirror}}) {
        // One part too many, a word for the angle and an empty value must each be refused as a bad
        // mirror, not read in part.
        const auto bad = Parse({option, value});
        EXPECT_FALSE(bad.request) << value;
        EXPECT_EQ(bad.error.kind, kind) << value;
    }
    // Other options stay once only.
    EXPECT_EQ(Parse({"--lamp-kind", "arc", "--lamp-kind", "led"}).error.kind,
              planner::UsageErrorKind::RepeatedOption);
}

TEST(PlannerCommandLine, SweepGivesItsValueAndCountsItsRows)
{
    const auto parsed = Parse({"--focal-length", "31.5", "--sweep", "lens-screen=2,5m..5m:10"});
    ASSERT_TRUE(parsed.request);
    // From 250 to 500 in steps of 10 makes 25 steps and, with both ends counted, 26 rows. ValueAt
    // counts from zero, so row 25 is the last.
    const planner::Sweep& sweep = *parsed.request->sweep;
    EXPECT_EQ(sweep.field, Field::LensScreen);
    EXPECT_EQ(sweep.rows, 26u);
    EXPECT_DOUBLE_EQ(sweep.ValueAt(25), 500.0);
    // The swept field also counts as given, at the start of the range.
    EXPECT_EQ(parsed.request->input.given[planner::IndexOf(Field::LensScreen)], 250.0);
}

TEST(PlannerCommandLine, SweepRowsEndAtTheLimit)
{
    // Both ends are rows: 1 to 1000000 makes exactly a million, the most allowed, and starting
    // from 0 makes one more.
    const auto atLimit = Parse({"--sweep", "magnification=1..1000000:1"});
    ASSERT_TRUE(atLimit.request);
    EXPECT_EQ(atLimit.request->sweep->rows, planner::MaxSweepRows);
    const auto beyond = Parse({"--sweep", "magnification=0..1000000:1"});
    EXPECT_FALSE(beyond.request);
    EXPECT_EQ(beyond.error.kind, planner::UsageErrorKind::TooManySweepRows);
    // A step this small asks for vastly more rows than the limit. The refusal must come from the
    // size of the range against the step, as counting the rows one by one would take far too long.
    const auto tiny = Parse({"--sweep", "lens-screen=1..2:0,0000000000000001"});
    EXPECT_EQ(tiny.error.kind, planner::UsageErrorKind::TooManySweepRows);
}

} // namespace
} // namespace skarvel::test
