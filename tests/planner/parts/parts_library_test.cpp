// The parts files found the XDG way and read in order: the user's parts take
// the place of installed ones of the same kind and name, a damaged or
// unreadable file is reported and left out while the others still count.
#include "planner/parts/parts_library.h"
#include "tests/planner/parts/check_option.h"
#include "tests/scoped_environment.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace skarvel::test {
namespace {

namespace fs = std::filesystem;
using planner::PartKind;

// GoogleTest makes a new fixture for each test, so every test works in an empty folder of its own
// and no file of one can turn up in another.
class PartsFolder : public testing::Test {
  protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so it needs a writable string that outlives the
        // call.
        std::string pattern = (fs::temp_directory_path() / "skarvel-parts-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // Set only once the folder exists, so TearDown removes nothing but what was made here.
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Missing parent folders are made on the way, so a name may hold a slash. The stream is a
    // temporary that closes at the end of its statement, so the file is complete when its path is
    // returned.
    std::string Write(const std::string& name, const std::string& text) const
    {
        const fs::path path = folder_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path.string();
    }

    fs::path folder_;
};

std::string Part(const char* kind, const char* name, const char* source, const char* values = "")
{
    return std::string("[") + kind + "]\nname = " + name + "\nsource = " + source + "\n" + values;
}

TEST_F(PartsFolder, LaterFilesTakeThePlaceOfPartsOfTheSameKindAndName)
{
    // Later paths win, so the installed file comes first and the user's last. Two paths between
    // them lead to no file.
    const std::vector<std::string> paths = {
        Write("installed", Part("panel", "lcd", "typical of this class", "panel-diagonal = 15in\n") +
                               Part("lens", "lcd", "assumed") + Part("lamp", "led", "assumed")),
        Write("absent-folder/none", ""), (folder_ / "missing").string(),
        Write("user", Part("panel", "lcd", "maker's data sheet", "panel-diagonal = 38cm\n"))};
    // The file is removed again before loading. Like the path never written, it must give no
    // report.
    fs::remove(folder_ / "absent-folder" / "none");
    const planner::PartsLibrary library = planner::LoadParts(paths, CheckTwoOptions);
    EXPECT_TRUE(library.reports.empty());
    // Four parts are read, and the user's panel replaces the installed one. The lens of the same
    // name stays, because its kind differs.
    ASSERT_EQ(library.parts.size(), 3U);
    const planner::Part* panel = library.Find(PartKind::Panel, "lcd");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->source, planner::PartSource::DataSheet);
    EXPECT_EQ(panel->values.at(0).value, "38cm");
    ASSERT_NE(library.Find(PartKind::Lens, "lcd"), nullptr);
    EXPECT_EQ(library.Find(PartKind::Fresnel, "lcd"), nullptr);
}

TEST_F(PartsFolder, DamagedAndUnreadableFilesAreReportedAndLeftOut)
{
    // The last line has no equals sign, so the good lamp above it is dropped as well.
    const std::string damaged = Write("damaged", Part("lamp", "led", "assumed") + "lamp-size\n");
    const std::string unknown = Write("unknown", Part("lamp", "arc", "assumed", "lamp-size = 8mm\n"));
    // A folder exists but cannot be read as a file, so unlike a missing path it is reported.
    const std::string folder = (folder_ / "a-folder").string();
    fs::create_directories(folder);
    const std::vector<std::string> paths = {damaged, unknown, folder};
    const planner::PartsLibrary library = planner::LoadParts(paths, CheckTwoOptions);
    ASSERT_EQ(library.parts.size(), 1U);
    EXPECT_EQ(library.parts[0].name, "arc");
    ASSERT_EQ(library.reports.size(), 3U);
    EXPECT_EQ(library.reports[0].path, damaged);
    EXPECT_EQ(library.reports[0].fault, planner::PartsFault::NotUnderstood);
    EXPECT_EQ(library.reports[0].line, 4U);
    // An unknown key is reported without a fault, and the part that holds it stays in the library.
    EXPECT_EQ(library.reports[1].fault, planner::PartsFault::None);
    ASSERT_EQ(library.reports[1].unknownKeys.size(), 1U);
    EXPECT_EQ(library.reports[1].unknownKeys[0].line, 4U);
    EXPECT_TRUE(library.reports[2].unreadable);
}

// XDG_DATA_DIRS names the preferred folder first, while later files win in LoadParts, so the paths
// come out in reverse with the user's last. Relative entries are dropped.
TEST(PlannerPartsPaths, FollowTheXdgVariablesAndTheirDefaults)
{
    struct Case {
        // A null pointer stands for an unset variable. An empty one must give the same defaults.
        const char* dataDirs;
        const char* dataHome;
        std::vector<std::string> paths;
    };
    const std::vector<Case> cases = {
        {"/opt/share:relative:/usr/share",
         "/data",
         {"/usr/share/skarvel/parts", "/opt/share/skarvel/parts", "/data/skarvel/parts"}},
        {nullptr,
         nullptr,
         {"/usr/share/skarvel/parts", "/usr/local/share/skarvel/parts",
          "/home/u/.local/share/skarvel/parts"}},
        {"",
         "relative",
         {"/usr/share/skarvel/parts", "/usr/local/share/skarvel/parts",
          "/home/u/.local/share/skarvel/parts"}},
    };
    // HOME is fixed because the default for the user's data folder is built from it.
    const ScopedVariable home("HOME", "/home/u");
    for (const Case& c : cases) {
        const ScopedVariable dirs("XDG_DATA_DIRS", c.dataDirs);
        const ScopedVariable dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(planner::PartsFilePaths(), c.paths) << (c.dataDirs ? c.dataDirs : "(unset)");
        EXPECT_EQ(planner::UserPartsFilePath(), c.paths.back());
    }
}

TEST(PlannerPartsCsv, QuotesNamesThatHoldCommasOrQuotes)
{
    planner::PartsLibrary library;
    library.parts.push_back({PartKind::Lamp, "arc, 150 W", planner::PartSource::Assumed, {}, {}, {}, 1});
    library.parts.push_back({PartKind::Panel, "15\" lcd", planner::PartSource::DataSheet, {}, {}, {}, 1});
    // The panel comes out first although the lamp was added first, so rows do not follow the
    // library's order. A quote within a name is doubled, and the apostrophe in the source needs no
    // quoting.
    EXPECT_EQ(planner::PartsCsv(library), "kind,name,source\r\n"
                                          "panel,\"15\"\" lcd\",maker's data sheet\r\n"
                                          "lamp,\"arc, 150 W\",assumed\r\n");
}

} // namespace
} // namespace skarvel::test
