// The manual pages in English and German name every option and every output
// key, the English one with the unit the output table gives it; the bash
// completion offers every option.
#include "planner/command/command_line.h"
#include "planner/output/output_keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace skarvel::test {
namespace {

// The file's text with roff's escaped minus written plainly.
std::string ReadPlain(const std::string& name)
{
    std::ifstream file(std::string(SKARVEL_PLANNER_PACKAGING_DIR) + "/" + name);
    EXPECT_TRUE(file) << name;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (std::size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at))
        text.erase(at, 1);
    return text;
}

class Documents : public testing::TestWithParam<std::string> {};

TEST_P(Documents, NameEveryOption)
{
    const std::string text = ReadPlain(GetParam());
    for (const std::string_view name : planner::OptionNames())
        EXPECT_NE(text.find("--" + std::string(name)), std::string::npos)
            << "--" << name << " in " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Planner, Documents,
                         testing::Values("skarvel-plan.1", "skarvel-plan.de.1",
                                         "skarvel-plan.bash-completion"),
                         [](const testing::TestParamInfo<std::string>& row) {
                             return row.index == 0   ? "EnglishManual"
                                    : row.index == 1 ? "GermanManual"
                                                     : "Completion";
                         });

TEST(PlannerManual, ListsEveryOutputKeyWithItsUnit)
{
    for (const char* page : {"skarvel-plan.1", "skarvel-plan.de.1"}) {
        const std::string text = ReadPlain(page);
        for (const planner::OutputKey& key : planner::OutputKeys()) {
            const std::string entry = ".B " + std::string(key.key) + "\n";
            const std::size_t at = text.find(entry);
            ASSERT_NE(at, std::string::npos) << key.key << " in " << page;
            const std::string unit = key.unit == "cd/m²" ? "cd/m\\(ua2" : std::string(key.unit);
            EXPECT_EQ(text.compare(at + entry.size(), unit.size(), unit), 0) << key.key << " in " << page;
        }
    }
}

// Every section heading stands on a line of its own, in order: a heading run
// into the line above is shown as text and its section is lost.
TEST(PlannerManual, HasEverySectionHeadingOnALineOfItsOwn)
{
    const std::pair<const char*, std::vector<std::string>> pages[] = {
        {"skarvel-plan.1",
         {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "OUTPUT KEYS", "EXIT STATUS", "EXAMPLES",
          "SEE ALSO"}},
        {"skarvel-plan.de.1",
         {"BEZEICHNUNG", "ÜBERSICHT", "BESCHREIBUNG", "OPTIONEN", "AUSGABESCHLÜSSEL", "RÜCKGABEWERT",
          "BEISPIELE", "SIEHE AUCH"}},
    };
    for (const auto& [page, headings] : pages) {
        const std::string text = ReadPlain(page);
        std::size_t at = 0;
        for (const std::string& heading : headings) {
            at = text.find("\n.SH " + heading + "\n", at);
            ASSERT_NE(at, std::string::npos) << heading << " in " << page;
        }
    }
}

} // namespace
} // namespace skarvel::test
