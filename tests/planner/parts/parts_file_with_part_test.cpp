#include "planner/parts/part_of_plan.h"
#include "planner/parts/parts_file_with_part.h"
#include "tests/planner/parts/check_option.h"

#include <gtest/gtest.h>

#include <string>

namespace skarvel::test {
namespace {

using planner::Part;
using planner::PartKind;
using planner::PartsFault;
using planner::PartSource;

Part PanelNamed(const std::string& name, const std::string& diagonal)
{
    Part part;
    part.kind = PartKind::Panel;
    part.name = name;
    part.source = PartSource::Assumed;
    part.values.push_back({"panel-diagonal", diagonal, 0});
    return part;
}

// The file's comments and other parts stay; a part of the same kind and name
// gives its place to the new one at the end; the new file reads back.
TEST(PartsFileWithPart, KeepsTheFileAndReplacesThePartOfTheSameName)
{
    const std::string file = "# mine\n[panel]\nname = a\nsource = assumed\npanel-diagonal = 20in\n\n"
                             "[lens]\nname = a\nsource = assumed\nf-number = 4\n";
    const auto saved = planner::WithPart(file, PanelNamed("a", "30cm"), CheckTwoOptions);
    ASSERT_TRUE(saved.text);
    EXPECT_EQ(*saved.text, "# mine\n[lens]\nname = a\nsource = assumed\nf-number = 4\n\n"
                           "[panel]\nname = a\nsource = assumed\npanel-diagonal = 30cm\n\n");
    const auto read = planner::ReadPartsFile(*saved.text, CheckTwoOptions);
    ASSERT_EQ(read.fault, PartsFault::None);
    ASSERT_EQ(read.parts.size(), 2U);
    EXPECT_EQ(read.parts[1].values[0].value, "30cm");
    EXPECT_EQ(*planner::WithPart("", PanelNamed("b", "1in"), CheckTwoOptions).text,
              "[panel]\nname = b\nsource = assumed\npanel-diagonal = 1in\n\n");
}

// A damaged file is left alone with its line; a part that would not read
// back as it is (a name with a line break, a value the command cannot read)
// is refused as the part's fault.
TEST(PartsFileWithPart, RefusesADamagedFileAndAPartThatWouldDamageIt)
{
    const auto damaged =
        planner::WithPart("[panel]\nname = a\nsource = guessed\n", PanelNamed("b", "1in"), CheckTwoOptions);
    EXPECT_FALSE(damaged.text);
    EXPECT_FALSE(damaged.partAtFault);
    EXPECT_EQ(damaged.line, 3U);
    for (const Part& part :
         {PanelNamed("two\nlines", "1in"), PanelNamed("b", "bad"), PanelNamed(" b", "1in")}) {
        const auto refused = planner::WithPart("", part, CheckTwoOptions);
        EXPECT_FALSE(refused.text) << part.name;
        EXPECT_TRUE(refused.partAtFault) << part.name;
    }
}

TEST(NameOfPart, IsOneLineWithoutBlanksAroundOrDoubled)
{
    EXPECT_EQ(planner::NameOfPart(" my\t\r\nlens  x "), "my lens x");
    EXPECT_EQ(planner::NameOfPart(" \n\t"), "");
    EXPECT_EQ(planner::NameOfPart("Objektiv 300 mm ƒ/4"), "Objektiv 300 mm ƒ/4");
}

} // namespace
} // namespace skarvel::test
