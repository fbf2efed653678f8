// --plan FILE: a saved plan read as if its values were typed first, options
// typed in place of its values wherever they stand, a set-up value typed in
// place of its givens, and a file or a value that cannot be used refused with
// its reason.
#include "planner/command/command_line.h"
#include "planner/model/field_table.h"
#include "planner/output/plan_document.h"
#include "tests/planner/command/run_plan.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace skarvel::test {
namespace {

using planner::Field;

// The worked case with a room, light and a 16:9 panel kept as typed.
planner::PlanDocument WorkedPlan()
{
    // The same set-up that the first test types as options, so a change here has to be made there
    // too.
    planner::PlanDocument document;
    // Names the two set-up fields the plan is solved from. Any other set-up value in the document
    // is a result.
    document.givens = planner::GivenPair(Field::FocalLength, Field::LensScreen);
    document[Field::PanelDiagonal] = 25.4;
    document[Field::PanelAspect] = std::string("16:9");
    document[Field::PanelColumns] = 1920.0;
    document[Field::PanelRows] = 1080.0;
    document[Field::FocalLength] = 31.5;
    document[Field::LensScreen] = 335.0;
    // Computed values a plan also holds: never taken for givens.
    document[Field::PanelLens] = 34.77;
    // Rounded, like the panel-lens distance above, so taking either for a given would alter the
    // solution or give more than two givens.
    document[Field::PictureDiagonal] = 244.7;
    document[Field::RoomNear] = 300.0;
    document[Field::RoomFar] = 450.0;
    document[Field::LampLumens] = 10000.0;
    document[Field::PanelTransmission] = 0.06;
    // All mirrors share one text, parted by semicolons, where the command line repeats --mirror.
    // The second leaves out its reflectance to bring in the default.
    document[Field::Mirrors] = std::string("100:45:0.97; 150:45");
    return document;
}

// Gives each test a temporary folder of its own, which goes away with its files when the test
// ends. Plans are written there and then either parsed in-process with Parse or handed by path to
// the program with RunPlan.
class PlanOption : public ::testing::Test {
  protected:
    // Writes the bytes unchanged and returns the path; the file is closed on return, so a reader
    // finds it complete. Saving again under the same name replaces the earlier file, so a test
    // that needs two files at once must name one of them differently.
    std::string Saved(const std::string& bytes, const char* name = "hall.skarvelplan")
    {
        const QString path = folder_.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path.toStdString();
    }
    std::string Saved(const planner::PlanDocument& document) { return Saved(WritePlanDocument(document)); }

    // The views point into the caller's strings, which outlive the call even when the list is a
    // temporary.
    planner::ParsedCommandLine Parse(const std::vector<std::string>& arguments)
    {
        const std::vector<std::string_view> views(arguments.begin(), arguments.end());
        return planner::ParseCommandLine(views);
    }

  private:
    QTemporaryDir folder_;
};

TEST_F(PlanOption, ThePlanSolvesAsItsValuesTyped)
{
    // The typed run is the reference: the plan must give the same JSON, character for character.
    const std::string plan = Saved(WorkedPlan());
    const QStringList typed = {"--panel-diagonal",
                               "25.4",
                               "--panel-aspect",
                               "16:9",
                               "--panel-resolution",
                               "1920x1080",
                               "--focal-length",
                               "31.5",
                               "--lens-screen",
                               "335",
                               "--room",
                               "300..450",
                               "--lamp-lumens",
                               "10000",
                               "--panel-transmission",
                               "0.06",
                               "--mirror",
                               "100:45:0.97",
                               "--mirror",
                               "150:45"};
    const Finished fromTyped = RunPlan(typed + QStringList{"--format", "json"});
    const Finished fromPlan = RunPlan({"--plan", QString::fromStdString(plan), "--format", "json"});
    // Checked first and fatally, because two runs that fail alike would also have equal output.
    ASSERT_EQ(fromTyped.exitCode, 0) << fromTyped.err.toStdString();
    EXPECT_EQ(fromPlan.exitCode, 0) << fromPlan.err.toStdString();
    EXPECT_EQ(fromPlan.out.toStdString(), fromTyped.out.toStdString());
}

TEST_F(PlanOption, AnOptionTypedTakesThePlacesOfThePlansValueBeforeOrAfterIt)
{
    // The same options stand after --plan in one list and before it in the other. Both must give
    // 5000 lumens instead of 10000, and a room of 200 to 300 instead of 300 to 450.
    const std::string plan = Saved(WorkedPlan());
    for (const auto& arguments :
         {std::vector<std::string>{"--plan", plan, "--lamp-lumens", "5000", "--room", "2m..3m"},
          std::vector<std::string>{"--lamp-lumens=5000", "--room=2m..3m", "--plan=" + plan}}) {
        const auto parsed = Parse(arguments);
        ASSERT_TRUE(parsed.request) << parsed.error.option;
        const planner::PlanInput& input = parsed.request->input;
        EXPECT_EQ(planner::ValueOf(input, Field::LampLumens), std::optional(5000.0));
        EXPECT_EQ(input.room->nearLensScreen, 200.0);
        EXPECT_EQ(input.room->farLensScreen, 300.0);
        // The rest is the plan's.
        EXPECT_EQ(input.given[planner::IndexOf(Field::FocalLength)], 31.5);
        EXPECT_EQ(input.panelDiagonal, 25.4);
        // Compared as a quotient, so the test does not depend on how width and height are scaled.
        EXPECT_EQ(input.aspect.width / input.aspect.height, 16.0 / 9.0);
        EXPECT_EQ(input.lightEngine.mirrors.size(), 2u);
    }
}

TEST_F(PlanOption, ASetUpValueTypedReplacesThePlansGivens)
{
    const std::string plan = Saved(WorkedPlan());
    // Lists the set-up fields that hold a value, in the order of the field table and not as typed.
    // The expected lists below follow that order: lens-screen comes before picture-diagonal
    // although it was typed last.
    const auto givens = [](const planner::PlanInput& input) {
        std::vector<Field> fields;
        for (const planner::FieldRow& row : planner::FieldRows) {
            if (planner::IsGeometric(row.field) && input.given[planner::IndexOf(row.field)])
                fields.push_back(row.field);
        }
        return fields;
    };
    // One value stands on each side of --plan. Together they must push out both of the plan's
    // givens: the focal length is gone and not kept as a third.
    const auto two = Parse({"--picture-diagonal", "250", "--plan", plan, "--lens-screen", "4m"});
    ASSERT_TRUE(two.request);
    EXPECT_EQ(givens(two.request->input), (std::vector<Field>{Field::LensScreen, Field::PictureDiagonal}));
    // The panel's diagonal is not one of the set-up values, so it stays.
    EXPECT_EQ(two.request->input.panelDiagonal, 25.4);
    // One typed leaves one: the command asks for two, as always.
    const auto one = Parse({"--plan", plan, "--picture-diagonal", "250"});
    // Parsing succeeds with a single given; the count is refused only when the program runs, with
    // exit code 1 and not the 2 of an unusable plan.
    ASSERT_TRUE(one.request);
    EXPECT_EQ(givens(one.request->input), (std::vector<Field>{Field::PictureDiagonal}));
    const Finished run = RunPlan({"--plan", QString::fromStdString(plan), "--picture-diagonal", "250"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("give exactly two")) << run.err.toStdString();
    // A sweep names a set-up value too.
    const auto swept =
        Parse({"--plan", plan, "--focal-length", "31.5", "--sweep", "lens-screen=300..400:50"});
    // The typed focal length has already displaced the plan's pair, so the lens-screen distance
    // found here can only come from the sweep.
    ASSERT_TRUE(swept.request);
    EXPECT_EQ(givens(swept.request->input), (std::vector<Field>{Field::FocalLength, Field::LensScreen}));
}

TEST_F(PlanOption, OnlyTheDescriptionThePlanUsesDescribesItsLens)
{
    // The window keeps what was typed for the other descriptions of the lens
    // beside the one chosen; the command takes the chosen one's alone.
    const std::vector<planner::Surface> singlet = {{100.0, 5.0, 1.5}, {-100.0, 0.0, 1.0}};
    // Builds plans that differ only in the chosen description. Each holds the data-sheet values
    // and the surfaces, so a value taken from a description not chosen would show up in the
    // output.
    const auto lensKept = [&](planner::LensDescription description) {
        planner::PlanDocument document = WorkedPlan();
        document.lensDescription = description;
        document[Field::LensLength] = 8.0;
        document[Field::LensPanelFocus] = 29.0;
        document[Field::LensScreenFocus] = 27.0;
        document.prescription = singlet;
        return document;
    };
    // The same lens as the surfaces above, in the form the option reads: the last line gives only
    // the radius, and its thickness and index are left to the reader. It has its own name because
    // the plans saved below reuse the default one.
    const QString prescription = QString::fromStdString(Saved("100 5 1.5\n-100\n", "singlet.txt"));
    // What all three descriptions have in common. The focal length and the lens-screen distance
    // are left to each case, as a prescribed lens must not be given a focal length as well.
    const QStringList worked = {
        "--panel-diagonal", "25.4",   "--panel-aspect",       "16:9",     "--room",   "300..450",
        "--lamp-lumens",    "10000",  "--panel-transmission", "0.06",     "--mirror", "100:45:0.97",
        "--mirror",         "150:45", "--panel-resolution",   "1920x1080"};
    // The thin lens is typed without any data-sheet value, although the saved plan holds them. The
    // data-sheet case adds exactly those three.
    const struct {
        planner::LensDescription description;
        QStringList typed;
    } cases[] = {
        {planner::LensDescription::Thin, {"--focal-length", "31.5", "--lens-screen", "335"}},
        {planner::LensDescription::DataSheet,
         {"--focal-length", "31.5", "--lens-screen", "335", "--lens-length", "8", "--lens-panel-focus", "29",
          "--lens-screen-focus", "27"}},
    };
    for (const auto& c : cases) {
        const Finished fromTyped = RunPlan(worked + c.typed + QStringList{"--format", "json"});
        // Every round overwrites the same plan file, which works because each run has finished
        // before the next plan is saved.
        const Finished fromPlan =
            RunPlan({"--plan", QString::fromStdString(Saved(lensKept(c.description))), "--format", "json"});
        ASSERT_EQ(fromTyped.exitCode, 0) << fromTyped.err.toStdString();
        EXPECT_EQ(fromPlan.exitCode, 0) << fromPlan.err.toStdString();
        EXPECT_EQ(fromPlan.out.toStdString(), fromTyped.out.toStdString());
    }
    // A prescribed lens gives the focal length: the given that holds no value
    // stands for it.
    planner::PlanDocument prescribed = lensKept(planner::LensDescription::Prescription);
    // The focal length stays named in the plan's pair but loses its value, matching the typed
    // command, which gives a prescription and no --focal-length.
    prescribed[Field::FocalLength] = std::monostate();
    const Finished fromTyped = RunPlan(worked + QStringList{"--lens-prescription", prescription,
                                                            "--lens-screen", "335", "--format", "json"});
    const Finished fromPlan =
        RunPlan({"--plan", QString::fromStdString(Saved(prescribed)), "--format", "json"});
    ASSERT_EQ(fromTyped.exitCode, 0) << fromTyped.err.toStdString();
    EXPECT_EQ(fromPlan.exitCode, 0) << fromPlan.err.toStdString();
    EXPECT_EQ(fromPlan.out.toStdString(), fromTyped.out.toStdString());
}

TEST_F(PlanOption, APlanThatCannotBeUsedIsRefusedWithItsReason)
{
    // Valid as a document, with a word where the lumens should be, so it fails only when its
    // values are read as options.
    planner::PlanDocument unreadable = WorkedPlan();
    unreadable[Field::LampLumens] = std::string("viel");
    // Cut off inside the list of values. It needs a name of its own, since the other plan is saved
    // under the default name and both files must exist when the cases run.
    const std::string damaged = Saved("{\"format\": 4, \"values\": [", "damaged.skarvelplan");
    const std::string typo = Saved(WritePlanDocument(unreadable));
    // Each case pairs a path and a language with a part of the message. A bad value must be
    // reported with the plan's path and the option it would be typed with, and the German text
    // uses German quotation marks.
    const struct {
        std::string path;
        QString language;
        std::string said;
    } cases[] = {
        {"missing.skarvelplan", "en_US.UTF-8",
         "--plan \"missing.skarvelplan\": cannot read the file: No such file"},
        {damaged, "en_US.UTF-8", "is incomplete: the file ends in the middle of the plan"},
        {damaged, "de_DE.UTF-8", "ist unvollständig"},
        {typo, "en_US.UTF-8", "plan " + typo + ": --lamp-lumens \"viel\": not a number"},
        {typo, "de_DE.UTF-8", "Plan " + typo + ": --lamp-lumens „viel“"},
    };
    for (const auto& c : cases) {
        const Finished run = RunPlan({"--plan", QString::fromStdString(c.path)}, c.language);
        // All three failures count as errors in the command itself, hence 2 in either language.
        // Only a part of the message is compared, so wording around it may change.
        EXPECT_EQ(run.exitCode, 2) << c.said;
        EXPECT_TRUE(run.err.contains(QString::fromStdString(c.said))) << run.err.toStdString();
    }
}

} // namespace
} // namespace skarvel::test
