// The typical parts installed with the programs: the file reads whole, every
// part applies alone on the command line, and the panels, lenses, lamps and
// Fresnels are the ones the file promises.
#include "planner/command/command_line.h"
#include "planner/parts/parts_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace skarvel::test {
namespace {

using planner::PartKind;

// With the command's own check, or with every option taken as it stands
// for the tests of what the file holds.
planner::PartsFileRead ReadShipped(const planner::CheckOption& check = [](std::string_view,
                                                                          std::string_view) {
    // Taking each option as known keeps the tests of the file's figures apart from the command's
    // option check, which the first test below covers.
    return planner::OptionCheck::Known;
})
{
    std::ifstream file(SKARVEL_PLANNER_PACKAGING_DIR "/typical.parts");
    // ASSERT cannot be used in a function that returns a value. A file that does not open is noted
    // here and read as empty text.
    EXPECT_TRUE(file);
    // The extra parentheses keep this from being read as the declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return planner::ReadPartsFile(text, check);
}

TEST(PlannerShippedParts, ReadWholeAndApplyOneByOne)
{
    const planner::PartsFileRead read = ReadShipped(planner::CheckPartOption);
    ASSERT_EQ(read.fault, planner::PartsFault::None) << "line " << read.line;
    // Every key is an option the command knows, the light engine's too.
    for (const planner::UnknownKey& key : read.unknownKeys)
        ADD_FAILURE() << key.key << " on line " << key.line;
    planner::PartsLibrary library;
    // The whole list goes in, and the loop then names one part at a time, so a refusal points at a
    // single part.
    library.parts = read.parts;
    for (const planner::Part& part : read.parts) {
        // The list of arguments holds views, so this string needs a name of its own that outlives
        // the parse.
        const std::string option = "--" + std::string(NameOf(part.kind));
        const std::vector<std::string_view> typed = {option, part.name};
        const auto parsed = planner::ParseCommandLine(typed, library);
        // A lone part makes no complete plan, but parsing does not judge that: a request must come
        // back all the same.
        EXPECT_TRUE(parsed.request) << part.name << ": " << parsed.error.option;
    }
}

std::string_view ValueOf(const planner::Part& part, std::string_view option)
{
    const auto found = std::find_if(part.values.begin(), part.values.end(),
                                    [&](const planner::PartValue& value) { return value.option == option; });
    // An absent option gives an empty view. Otherwise the view points into the part, which must
    // outlive it.
    return found == part.values.end() ? std::string_view() : std::string_view(found->value);
}

std::vector<const planner::Part*> OfKind(const std::vector<planner::Part>& parts, PartKind kind)
{
    // Pointers into the caller's vector, in its order: the vector must stay alive and unchanged
    // while they are used.
    std::vector<const planner::Part*> found;
    for (const planner::Part& part : parts) {
        if (part.kind == kind)
            found.push_back(&part);
    }
    return found;
}

TEST(PlannerShippedParts, PanelsHaveTheirDiagonalsAndResolutions)
{
    struct Panel {
        std::string_view diagonal;
        std::string_view resolution;
        std::string_view aspect;
    };
    // In the order of the file and compared as text, so 7in would not match 7.0in. The aspect is a
    // value of its own: 800x480 is 1.67 to 1 in pixels, yet that panel is listed as 16:9.
    const std::vector<Panel> expected = {
        {"4.3in", "480x272", "480:272"},  {"5.8in", "1920x1080", "16:9"},  {"7in", "800x480", "16:9"},
        {"7in", "1024x600", "16:9"},      {"10.1in", "1280x800", "16:10"}, {"15in", "1024x768", "4:3"},
        {"15.4in", "1920x1200", "16:10"}, {"17in", "1280x1024", "5:4"},    {"19in", "1440x900", "16:10"}};
    const planner::PartsFileRead read = ReadShipped();
    const std::vector<const planner::Part*> panels = OfKind(read.parts, PartKind::Panel);
    // Ends the test on a different count, since the loop indexes both lists together.
    ASSERT_EQ(panels.size(), expected.size());
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(ValueOf(*panels[i], "panel-diagonal"), expected[i].diagonal) << panels[i]->name;
        EXPECT_EQ(ValueOf(*panels[i], "panel-resolution"), expected[i].resolution) << panels[i]->name;
        EXPECT_EQ(ValueOf(*panels[i], "panel-aspect"), expected[i].aspect) << panels[i]->name;
    }
}

TEST(PlannerShippedParts, LensesAreTripletsOfTheirFocalLengthsAtF4ToF5)
{
    const planner::PartsFileRead read = ReadShipped();
    const std::vector<const planner::Part*> lenses = OfKind(read.parts, PartKind::Lens);
    std::vector<std::string_view> thin;
    std::vector<const planner::Part*> traced;
    for (const planner::Part* lens : lenses) {
        // A lens without an f-number gives an empty string here, on which stod throws, and the
        // test fails.
        const double fNumber = std::stod(std::string(ValueOf(*lens, "f-number")));
        EXPECT_GE(fNumber, 4.0) << lens->name;
        EXPECT_LE(fNumber, 5.0) << lens->name;
        // A lens with traced surfaces carries its data here; the others state their focal length
        // as an option.
        if (lens->lens)
            traced.push_back(lens);
        else
            thin.push_back(ValueOf(*lens, "focal-length"));
    }
    EXPECT_EQ(thin, (std::vector<std::string_view>{"280mm", "315mm", "330mm", "355mm"}));
    ASSERT_EQ(traced.size(), 1U);
    // Three glasses, six surfaces, scaled to f = 330 mm: the radii and
    // thicknesses are rounded to 0.01 mm, which moves f by less than 0.1 mm.
    EXPECT_EQ(traced[0]->surfaces.size(), 6U);
    // In centimetres: 33.0 is the 330 mm, and 0.01 is the 0.1 mm allowed above.
    EXPECT_NEAR(traced[0]->lens->focalLength, 33.0, 0.01);
}

TEST(PlannerShippedParts, LampsAndFresnelsAreTheClassesOffered)
{
    // Kept in a named vector because the pointers and views taken below refer into it.
    const std::vector<planner::Part> parts = ReadShipped().parts;
    std::vector<std::string> lamps;
    for (const planner::Part* lamp : OfKind(parts, PartKind::Lamp))
        lamps.push_back(std::string(ValueOf(*lamp, "lamp-kind")) + " " +
                        std::string(ValueOf(*lamp, "lamp-watts")));
    EXPECT_EQ(lamps, (std::vector<std::string>{"arc 150", "arc 250", "arc 400", "led 50", "led 100"}));
    std::vector<std::string_view> fresnels;
    for (const planner::Part* fresnel : OfKind(parts, PartKind::Fresnel))
        fresnels.push_back(ValueOf(*fresnel, "collimator-fresnel"));
    EXPECT_EQ(fresnels, (std::vector<std::string_view>{"110mm", "155mm", "220mm", "330mm"}));
}

} // namespace
} // namespace skarvel::test
