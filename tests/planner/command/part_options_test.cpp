// Parts on the command line: a part's values as if typed first, typed options
// and the sweep taking their place, a lens's surfaces giving its data, and
// what the command makes of a part's option.
#include "planner/command/command_line.h"
#include "planner/model/field_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;
using planner::PartKind;

// Feeds argument lists straight to the command-line parser, with a small parts library built in
// memory, and compares the request or the error that comes back. MakePart fills the library, Parse
// joins it to a list of arguments, and Given reads one field of the resulting input. The expected
// lengths are in centimetres while the parts hold text such as 315mm, so the comparisons cover the
// conversion too. The last two tests ask the parser's helpers directly and need no library.
planner::Part MakePart(PartKind kind, std::string name, std::vector<planner::PartValue> values)
{
    planner::Part part;
    part.kind = kind;
    part.name = std::move(name);
    part.values = std::move(values);
    return part;
}

// A panel, two thin lenses, and a lens given by its surfaces: a biconvex
// singlet of R = ±100 mm, 10 mm of glass of index 1.5.
planner::PartsLibrary Library()
{
    planner::PartsLibrary library;
    library.parts.push_back(MakePart(
        PartKind::Panel, "lcd",
        {{"panel-diagonal", "15in", 0}, {"panel-aspect", "4:3", 0}, {"panel-resolution", "1024x768", 0}}));
    library.parts.push_back(
        MakePart(PartKind::Lens, "thin", {{"focal-length", "315mm", 0}, {"f-number", "4.5", 0}}));
    // A sweep may not stand in a part, yet the tests that name other parts parse well with this
    // one in the library: a part's options count once the part is named.
    library.parts.push_back(MakePart(PartKind::Lens, "odd", {{"sweep", "focal-length=1..2:1", 0}}));
    planner::Part singlet = MakePart(PartKind::Lens, "singlet", {{"f-number", "4", 0}});
    // Radius and distance to the next surface in millimetres, then the index behind the surface.
    // The last one ends in air, so its distance is 0 and its index 1.
    singlet.surfaces = {{100.0, 10.0, 1.5}, {-100.0, 0.0, 1.0}};
    // Set by hand in centimetres. The lensmaker's equation gives about 10.17 for these surfaces,
    // so the exact 10.2 expected further down shows that the parser takes this stored lens.
    singlet.lens = planner::Lens{10.2, 1.0, 9.8, 9.8};
    library.parts.push_back(singlet);
    return library;
}

planner::ParsedCommandLine Parse(std::vector<std::string_view> arguments)
{
    // The library is a temporary that ends with this statement, so a result that kept views into
    // it would dangle.
    return planner::ParseCommandLine(arguments, Library());
}

double Given(const planner::PlanInput& input, Field field)
{
    // A field that was not given reads as -1, which no expected length equals, so the comparison
    // fails instead of throwing.
    return input.given[planner::IndexOf(field)].value_or(-1.0);
}

TEST(PlannerPartOptions, GiveThePartsValues)
{
    const auto parsed = Parse({"--panel", "lcd", "--lens=thin", "--lens-screen", "3m"});
    ASSERT_TRUE(parsed.request) << parsed.error.option;
    const planner::PlanInput& input = parsed.request->input;
    // 15 in × 2.54 = 38.1 cm, and below 315 mm = 31.5 cm.
    EXPECT_EQ(input.panelDiagonal, 38.1);
    EXPECT_EQ(input.aspect.width / input.aspect.height, 4.0 / 3.0);
    EXPECT_EQ(input.resolution->rows, 768.0);
    EXPECT_EQ(Given(input, Field::FocalLength), 31.5);
    EXPECT_EQ(input.fNumber, 4.5);
}

// Typed before or after the part, an option takes the place of the part's.
TEST(PlannerPartOptions, TypedOptionsTakeThePlaceOfThePartsWhereverTheyStand)
{
    // Both lists must give the same input: the first types its options before each part, the
    // second after them, once in the form with an equals sign.
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--panel-diagonal", "10in", "--panel", "lcd", "--f-number", "8",
                                        "--lens", "thin", "--lens-screen", "3m"},
          std::vector<std::string_view>{"--panel", "lcd", "--lens", "thin", "--panel-diagonal", "10in",
                                        "--lens-screen", "3m", "--f-number=8"}}) {
        const auto parsed = Parse(arguments);
        ASSERT_TRUE(parsed.request) << parsed.error.option;
        EXPECT_EQ(parsed.request->input.panelDiagonal, 25.4);
        EXPECT_EQ(parsed.request->input.fNumber, 8.0);
        // The part's values that nobody typed over stay in force beside the typed ones.
        EXPECT_EQ(parsed.request->input.resolution->columns, 1024.0);
        EXPECT_EQ(Given(parsed.request->input, Field::FocalLength), 31.5);
    }
}

TEST(PlannerPartOptions, SweptValueTakesThePlaceOfThePartsValue)
{
    const auto parsed = Parse({"--lens", "thin", "--sweep", "focal-length=20..30:5", "--lens-screen", "3m"});
    ASSERT_TRUE(parsed.request) << static_cast<int>(parsed.error.kind);
    // The input holds the sweep's first step, 20 cm, and not the 31.5 cm of the part; the
    // f-number, which is not swept, stays the part's.
    EXPECT_EQ(Given(parsed.request->input, Field::FocalLength), 20.0);
    EXPECT_EQ(parsed.request->input.fNumber, 4.5);
}

// The surfaces' trace first, then the part's own values.
TEST(PlannerPartOptions, LensSurfacesGiveItsFocalLengthAndData)
{
    const auto parsed = Parse({"--lens", "singlet", "--lens-screen", "3m"});
    ASSERT_TRUE(parsed.request);
    const planner::PlanInput& input = parsed.request->input;
    EXPECT_EQ(Given(input, Field::FocalLength), 10.2);
    EXPECT_EQ(input.lensData.length, 1.0);
    EXPECT_EQ(input.lensData.panelFocus, 9.8);
    EXPECT_EQ(input.lensData.screenFocus, 9.8);
    EXPECT_EQ(input.fNumber, 4.0);
}

TEST(PlannerPartOptions, AreRefusedWithTheirReason)
{
    struct Refused {
        std::vector<std::string_view> arguments;
        planner::UsageErrorKind kind;
        std::string option;
        // Empty when the fault lies in what was typed. When it lies inside a part, this names the
        // part as typed and the option above names the entry in it, as in the last row.
        std::string part;
    };
    for (const Refused& refused : {
             // A kind's part is not found under another kind's option.
             Refused{{"--panel", "thin"}, planner::UsageErrorKind::UnknownPart, "--panel", ""},
             Refused{{"--lamp", "lcd"}, planner::UsageErrorKind::UnknownPart, "--lamp", ""},
             Refused{{"--lens"}, planner::UsageErrorKind::MissingValue, "--lens", ""},
             Refused{
                 {"--lens", "thin", "--lens", "thin"}, planner::UsageErrorKind::RepeatedOption, "--lens", ""},
             Refused{{"--list-parts=yes"}, planner::UsageErrorKind::ValueNotExpected, "--list-parts", ""},
             // Only the quantities' options may stand in a part.
             Refused{{"--lens", "odd"}, planner::UsageErrorKind::UnknownOption, "--sweep", "--lens odd"},
         }) {
        const auto parsed = Parse(refused.arguments);
        ASSERT_FALSE(parsed.request) << refused.arguments.at(0);
        EXPECT_EQ(parsed.error.kind, refused.kind) << refused.arguments.at(0);
        EXPECT_EQ(parsed.error.option, refused.option);
        EXPECT_EQ(parsed.error.part, refused.part);
    }
}

TEST(PlannerPartOptions, OnlyThemReadTheLibrary)
{
    const auto uses = [](std::vector<std::string_view> arguments) { return planner::UsesParts(arguments); };
    EXPECT_TRUE(uses({"--focal-length", "30", "--lens", "x"}));
    EXPECT_TRUE(uses({"--fresnel=x"}));
    EXPECT_TRUE(uses({"--list-parts"}));
    // These begin with the names of part options, --panel and --lens, so a match by prefix would
    // wrongly read the library.
    EXPECT_FALSE(uses({"--panel-diagonal", "15in", "--lens-screen", "3m", "--format", "json"}));
    // A longer name, a bare word and a single dash do not count either: the whole name after two
    // dashes decides.
    EXPECT_FALSE(uses({"--lensx", "lens", "-panel"}));
}

TEST(PlannerPartOptions, PartsMayHoldTheQuantitiesOptionsAlone)
{
    using planner::OptionCheck;
    struct Checked {
        std::string_view option;
        std::string_view value;
        OptionCheck check;
    };
    // Names stand without dashes here. A quantity with a readable value is Known and one with an
    // unreadable value BadValue, while real options that are no quantity, such as format, are
    // Unknown like a name that does not exist.
    for (const Checked& checked :
         {Checked{"panel-diagonal", "15in", OptionCheck::Known},
          Checked{"room", "3m..4m", OptionCheck::Known},
          Checked{"panel-diagonal", "15 inch", OptionCheck::BadValue},
          Checked{"panel-resolution", "1024", OptionCheck::BadValue},
          Checked{"lens", "thin", OptionCheck::Unknown},
          Checked{"sweep", "focal-length=1..2:1", OptionCheck::Unknown},
          Checked{"format", "json", OptionCheck::Unknown}, Checked{"help", "", OptionCheck::Unknown},
          Checked{"no-such-option", "1", OptionCheck::Unknown}})
        EXPECT_EQ(planner::CheckPartOption(checked.option, checked.value), checked.check) << checked.option;
}

} // namespace
} // namespace skarvel::test
