// The program with the installed parts and a user's own: the list by kind,
// a user's part in place of an installed one, a damaged file reported with
// its line while the program goes on, and a part's JSON the same as its
// options typed.
#include "tests/planner/command/run_plan.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace skarvel::test {
namespace {

// Runs the built program against the installed parts and a parts file written into a temporary
// home, so that the machine's own parts stay out of the results. A test that needs user parts
// calls WriteUserParts before Run, since the program reads the file when it starts. The fixture is
// built anew for each test, and with it an empty home, so no test sees another's file.
class PlannerPartsProgram : public testing::Test {
  protected:
    // The installed parts as the build keeps them, and the user's file.
    Finished Run(const QStringList& arguments, const QString& language = QStringLiteral("C")) const
    {
        return RunPlan(arguments, language,
                       {{QStringLiteral("XDG_DATA_DIRS"), QStringLiteral(SKARVEL_SHARE_DIR)},
                        {QStringLiteral("XDG_DATA_HOME"), home_.path()}});
    }

    void WriteUserParts(const QByteArray& text) const
    {
        // A failed ASSERT leaves this function, not the calling test, which then runs on with no
        // user file but is still marked as failed.
        ASSERT_TRUE(QDir(home_.path()).mkpath(QStringLiteral("skarvel")));
        // The file closes when this goes out of scope, so the text is on disk before the program
        // is started.
        QFile file(UserPartsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString UserPartsPath() const { return home_.path() + QStringLiteral("/skarvel/parts"); }

    QTemporaryDir home_;
};

const QStringList FifteenInchAt3m = {
    "--panel", "lcd-15in-1024x768", "--lens", "triplet-315mm-f4.5", "--lens-screen", "3m"};

TEST_F(PlannerPartsProgram, ListsEveryPartByKindWithItsSource)
{
    WriteUserParts("[panel]\nname = lcd-15in-1024x768\nsource = maker's data sheet\npanel-diagonal = 38cm\n"
                   "[lens]\nname = my-lens\nsource = assumed\nfocal-length = 300mm\n");
    const Finished english = Run({"--list-parts"});
    EXPECT_EQ(english.exitCode, 0) << english.err.toStdString();
    EXPECT_TRUE(english.out.startsWith(QStringLiteral("Panels:\n  lcd-4.3in-480x272 ")))
        << english.out.toStdString();
    // These are regular expressions: the space and plus stand for one or more blanks, which leaves
    // the column width free. The match across the Lamps heading shows the user's lens listed last
    // of its kind.
    for (const char* line :
         {"\n  lcd-15in-1024x768 +maker's data sheet\n", "\n  triplet-330mm-f4.5-surfaces +assumed\n",
          "\n  my-lens +assumed\nLamps:\n  metal-halide-150w +typical of this class\n",
          "\nFresnel lenses:\n  fresnel-110mm +typical of this class\n"})
        EXPECT_TRUE(english.out.contains(QRegularExpression(QLatin1String(line))))
            << line << english.out.toStdString();
    const Finished german = Run({"--list-parts"}, QStringLiteral("de_DE.UTF-8"));
    EXPECT_TRUE(german.out.contains(
        QRegularExpression(QStringLiteral("\nObjektive:\n  triplet-280mm-f4 +typisch für diese Klasse\n"))))
        << german.out.toStdString();
    // The first installed panel still leads the list although the user's file replaces another
    // panel.
    const Finished csv = Run({"--list-parts", "--format", "csv"});
    EXPECT_TRUE(csv.out.startsWith(
        QStringLiteral("kind,name,source\r\npanel,lcd-4.3in-480x272,typical of this class\r\n")))
        << csv.out.toStdString();
}

TEST_F(PlannerPartsProgram, GiveTheSameJsonAsTheirOptionsTyped)
{
    const Finished parts = Run(FifteenInchAt3m + QStringList{"--format", "json"});
    const Finished typed =
        Run({"--panel-diagonal", "15in", "--panel-aspect", "4:3", "--panel-resolution", "1024x768",
             "--focal-length", "315mm", "--f-number", "4.5", "--lens-screen", "3m", "--format", "json"});
    ASSERT_EQ(parts.exitCode, 0) << parts.err.toStdString();
    EXPECT_EQ(parts.out, typed.out);
    // With f = 31.5 cm and the screen at 300 cm: 31.5 × 300 / (300 - 31.5) = 35.1955 cm.
    EXPECT_TRUE(parts.out.contains(QStringLiteral("\"panel_lens_cm\":35.19553072625698")))
        << parts.out.toStdString();
}

TEST_F(PlannerPartsProgram, DamagedUserFileIsReportedWithItsLineAndLeftOut)
{
    WriteUserParts("[panel]\nname = lcd-15in-1024x768\nsource = assumed\npanel-diagonal = 38cm\n\n[lamp\n");
    const Finished run = Run(FifteenInchAt3m);
    // The damaged file costs a message and not the result.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains(UserPartsPath() +
                                 QStringLiteral(":6: write [KIND] or KEY = VALUE; the file is left out\n")))
        << run.err.toStdString();
    // The installed panel, 15 inches, not the damaged file's 38 cm.
    EXPECT_TRUE(run.out.contains(QRegularExpression(QStringLiteral("Picture diagonal +324.76 cm"))))
        << run.out.toStdString();
}

TEST_F(PlannerPartsProgram, UnknownPartEndsWithAUsageError)
{
    const Finished run = Run({"--lens", "triplet-999mm", "--lens-screen", "3m"});
    // A name that is not found counts as a wrong command line, with exit code 2 and nothing on
    // standard output.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.endsWith(
        QStringLiteral("skarvel-plan: --lens \"triplet-999mm\": no such part (see --list-parts)\n")))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

} // namespace
} // namespace skarvel::test
