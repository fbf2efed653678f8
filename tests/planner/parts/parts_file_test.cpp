// The parts file read: its parts with their values and surfaces, a damaged
// file refused whole at the line at fault, keys the command does not know
// left out with their line, and a part written out reading back the same.
#include "planner/parts/parts_file.h"
#include "tests/planner/parts/check_option.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skarvel::test {
namespace {

using planner::PartKind;
using planner::PartsFault;

// Every text in these tests is read with the same option check, so only panel-diagonal and
// f-number count as known keys and the value "bad" is refused for either. A test that needs
// another known option has to extend that check first, or its key ends up among the unknown ones.
planner::PartsFileRead Read(std::string_view text)
{
    return planner::ReadPartsFile(text, CheckTwoOptions);
}

TEST(PlannerPartsFile, ReadsEachPartWithItsValuesInOrder)
{
    // The text mixes what the reader has to accept: a byte order mark, both CRLF and LF line ends,
    // blanks around headings, keys and values, and source ahead of name. The mark must not count
    // as content, or the first line would no longer be a comment.
    const planner::PartsFileRead read = Read("\xEF\xBB\xBF# two parts\r\n"
                                             "[panel]\r\n"
                                             "name = lcd 15in\r\n"
                                             "source = maker's data sheet\r\n"
                                             "  panel-diagonal=  15in \r\n"
                                             "\n"
                                             "[ lens ]\n"
                                             "source = assumed\n"
                                             "name = singlet\n"
                                             "f-number = 4\n"
                                             "surface = 100 10 1.5\n"
                                             "surface = -100\n");
    ASSERT_EQ(read.fault, PartsFault::None) << read.line;
    ASSERT_EQ(read.parts.size(), 2U);
    const planner::Part& panel = read.parts[0];
    EXPECT_EQ(panel.kind, PartKind::Panel);
    EXPECT_EQ(panel.name, "lcd 15in");
    EXPECT_EQ(panel.source, planner::PartSource::DataSheet);
    EXPECT_EQ(panel.line, 2U);
    ASSERT_EQ(panel.values.size(), 1U);
    EXPECT_EQ(panel.values[0].option, "panel-diagonal");
    EXPECT_EQ(panel.values[0].value, "15in");
    EXPECT_EQ(panel.values[0].line, 5U);
    // A part without surfaces gets no computed lens.
    EXPECT_FALSE(panel.lens);

    const planner::Part& lens = read.parts[1];
    EXPECT_EQ(lens.kind, PartKind::Lens);
    EXPECT_EQ(lens.source, planner::PartSource::Assumed);
    ASSERT_EQ(lens.surfaces.size(), 2U);
    EXPECT_EQ(lens.surfaces[1].radius, -100.0);
    // The thick-lens formula, 1/f = (n-1) (1/R1 - 1/R2 + (n-1) d / (n R1 R2)),
    // with R1 = 100 mm, R2 = -100 mm, d = 10 mm, n = 1.5: 1/f = 0.5 (0.02 -
    // 1/3000) per mm, f = 3000/29.5 mm.
    ASSERT_TRUE(lens.lens);
    // The focal length is held in centimetres while the surfaces are given in millimetres:
    // 3000/29.5 mm is about 101.69 mm, so about 10.169 is expected.
    EXPECT_NEAR(lens.lens->focalLength, 300.0 / 29.5, 1e-12);
}

struct DamagedFile {
    const char* name;
    const char* text;
    PartsFault fault;
    std::size_t line;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DamagedFile. Without it a failure would print the raw bytes of the struct, which are mostly
// pointers.
void PrintTo(const DamagedFile& file, std::ostream* out)
{
    *out << file.name;
}

class DamagedFiles : public testing::TestWithParam<DamagedFile> {};

// A good part before the damage is refused with the file.
TEST_P(DamagedFiles, AreRefusedWholeAtTheLineAtFault)
{
    // A damaged piece that starts without a heading carries on the panel "good". That is how a
    // second name, a repeated source or a surface on a panel can be tested with a single line.
    const std::string text = std::string("[panel]\nname = good\nsource = assumed\n") + GetParam().text;
    const planner::PartsFileRead read = Read(text);
    EXPECT_EQ(read.fault, GetParam().fault);
    EXPECT_EQ(read.line, GetParam().line);
    EXPECT_TRUE(read.parts.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Planner, DamagedFiles,
    testing::Values(
        DamagedFile{"Binary", "[lamp]\nname = x\x01y\n", PartsFault::NotText, 5},
        DamagedFile{"NoEquals", "[lamp]\nname lamp\n", PartsFault::NotUnderstood, 5},
        DamagedFile{"NoKey", "[lamp]\n = lamp\n", PartsFault::NotUnderstood, 5},
        DamagedFile{"OpenHeading", "[lamp\n", PartsFault::NotUnderstood, 4},
        DamagedFile{"UnknownKind", "[mirror]\n", PartsFault::UnknownKind, 4},
        DamagedFile{"EmptyValue", "panel-diagonal =\n", PartsFault::EmptyValue, 4},
        DamagedFile{"MissingName", "[lamp]\nsource = assumed\n\n", PartsFault::MissingName, 4},
        DamagedFile{"MissingSource", "[lamp]\nname = lamp\n", PartsFault::MissingSource, 4},
        DamagedFile{"UnknownSource", "[lamp]\nname = lamp\nsource = measured\n", PartsFault::UnknownSource,
                    6},
        DamagedFile{"NameTwice", "name = again\n", PartsFault::RepeatedKey, 4},
        DamagedFile{"SourceTwice", "source = assumed\n", PartsFault::RepeatedKey, 4},
        DamagedFile{"OptionTwice", "f-number = 4\nf-number = 5\n", PartsFault::RepeatedKey, 5},
        DamagedFile{"SameName", "[panel]\nname = good\nsource = assumed\n", PartsFault::RepeatedName, 4},
        DamagedFile{"BadValue", "panel-diagonal = bad\n", PartsFault::BadValue, 4},
        DamagedFile{"SurfaceOfPanel", "surface = 100 10 1.5\n", PartsFault::SurfaceNotOfLens, 4},
        DamagedFile{"SurfaceUnreadable",
                    "[lens]\nname = l\nsource = assumed\nsurface = 100 10 1.5\n# comment\nsurface = -100 x\n",
                    PartsFault::BadPrescription, 9},
        DamagedFile{"OneSurface", "[lens]\nname = l\nsource = assumed\n\nsurface = 100\n",
                    PartsFault::BadPrescription, 4}),
    [](const testing::TestParamInfo<DamagedFile>& row) { return row.param.name; });

TEST(PlannerPartsFile, ValueBeforeTheFirstPartIsRefused)
{
    const planner::PartsFileRead read = Read("# parts\nname = lcd\n");
    EXPECT_EQ(read.fault, PartsFault::OutsidePart);
    EXPECT_EQ(read.line, 2U);
}

TEST(PlannerPartsFile, TooLargeFileIsRefusedUnread)
{
    const std::string text(planner::MaxPartsFileBytes + 1, '#');
    const planner::PartsFileRead read = Read(text);
    EXPECT_EQ(read.fault, PartsFault::TooLarge);
    EXPECT_EQ(read.line, 0U);
}

TEST(PlannerPartsFile, UnknownKeysAreLeftOutWithTheirLines)
{
    // The unknown keys stand on both sides of a known one, and the first comes before the source,
    // so the reader must carry on after each. They leave the fault at None, and f-number is kept
    // even in a lamp, since the check looks at the option and not at the kind.
    const planner::PartsFileRead read =
        Read("[lamp]\nname = led\nlamp-size = 19mm\nsource = assumed\nf-number = 4\nlamp-kind = led\n");
    ASSERT_EQ(read.fault, PartsFault::None);
    ASSERT_EQ(read.parts.size(), 1U);
    ASSERT_EQ(read.parts[0].values.size(), 1U);
    EXPECT_EQ(read.parts[0].values[0].option, "f-number");
    ASSERT_EQ(read.unknownKeys.size(), 2U);
    EXPECT_EQ(read.unknownKeys[0].line, 3U);
    EXPECT_EQ(read.unknownKeys[0].key, "lamp-size");
    EXPECT_EQ(read.unknownKeys[1].line, 6U);
}

TEST(PlannerPartsFile, WrittenPartsReadBackTheSame)
{
    // The text holds the forms most easily lost in writing: a # within a name, decimal commas, a
    // flat surface and a last surface with only a radius.
    const char* const text = "[lens]\nname = triplet # no comment\nsource = typical of this class\n"
                             "f-number = 4,5\nsurface = 50 5 1,5\nsurface = flat 3 1.6\nsurface = -70\n"
                             "[fresnel]\nname = f\nsource = maker's data sheet\n";
    const planner::PartsFileRead read = Read(text);
    ASSERT_EQ(read.fault, PartsFault::None) << read.line;
    std::string written;
    // The texts are joined with nothing between them, so PartText must leave the next heading on a
    // line of its own.
    for (const planner::Part& part : read.parts)
        written += planner::PartText(part);
    const planner::PartsFileRead again = Read(written);
    ASSERT_EQ(again.fault, PartsFault::None) << written;
    ASSERT_EQ(again.parts.size(), read.parts.size());
    for (std::size_t i = 0; i < read.parts.size(); ++i) {
        // Both sides are results of reading, so the written text may differ in form from the
        // original. The line numbers are not compared for the same reason.
        const planner::Part& before = read.parts[i];
        const planner::Part& after = again.parts[i];
        EXPECT_EQ(after.kind, before.kind);
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.source, before.source);
        ASSERT_EQ(after.values.size(), before.values.size());
        for (std::size_t v = 0; v < before.values.size(); ++v) {
            EXPECT_EQ(after.values[v].option, before.values[v].option);
            EXPECT_EQ(after.values[v].value, before.values[v].value);
        }
        ASSERT_EQ(after.surfaces.size(), before.surfaces.size());
        for (std::size_t s = 0; s < before.surfaces.size(); ++s) {
            // The numbers are compared exactly, so PartText has to write enough digits to restore
            // the same double.
            EXPECT_EQ(after.surfaces[s].radius, before.surfaces[s].radius);
            EXPECT_EQ(after.surfaces[s].thickness, before.surfaces[s].thickness);
            EXPECT_EQ(after.surfaces[s].index, before.surfaces[s].index);
        }
    }
}

} // namespace
} // namespace skarvel::test
