// The parts library in the window: each group's drop-down fills its fields
// as the command's part options do, and "Save as part…" keeps the group's
// values in the user's parts file, written whole.
#include "tests/planner/window/small_disk.h"
#include "tests/planner/window/window_fixture.h"

#include "planner/command/command_line.h"
#include "planner/parts/parts_library.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <string>
#include <string_view>
#include <vector>

namespace skarvel::test {
namespace {

class WindowParts : public PlannerWindowTest {
  protected:
    void SetUp() override
    {
        UseDataHome(home_.path());
        Open(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void TearDown() override
    {
        PlannerWindowTest::TearDown();
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DATA_DIRS");
    }

    // The installed parts from the build's share folder, the user's below home.
    static void UseDataHome(const QString& home)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home));
        qputenv("XDG_DATA_DIRS", SKARVEL_SHARE_DIR);
    }
    QString UserFile() const { return QString::fromStdString(planner::UserPartsFilePath()); }

    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opens the drop-down and clicks the part, as the user does.
    void Choose(const char* combo, const QString& name) const
    {
        auto* const box = Find<QComboBox>(combo);
        const int index = box->findData(name);
        ASSERT_GE(index, 0) << name.toStdString();
        box->showPopup();
        QAbstractItemView* const view = box->view();
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QApplication::processEvents();
        // The offscreen platform leaves the window inactive after a popup,
        // where a desktop gives it back its keys.
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    void SaveAs(const char* button, const QString& name) const
    {
        prompts_->partNames.push_back(name);
        QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
    }

    QTemporaryDir home_;
};

// The panel, lens, lamp and Fresnel chosen in the window give the plan the
// command gives with --panel, --lens, --lamp and --fresnel and the same
// screen distance.
TEST_F(WindowParts, ChoosingPartsGivesThePlanOfTheCommandsPartOptions)
{
    Choose("panelPartCombo", QStringLiteral("lcd-15in-1024x768"));
    Choose("lensPartCombo", QStringLiteral("triplet-330mm-f4.5-surfaces"));
    // A lens of surfaces is described by them, with the focal length they trace to.
    EXPECT_EQ(Find<QComboBox>("lensDescriptionCombo")->currentIndex(),
              static_cast<int>(planner::LensDescription::Prescription));
    Choose("lampPartCombo", QStringLiteral("led-chip-100w"));
    Choose("fresnelPartCombo", QStringLiteral("fresnel-220mm"));
    Type("lensScreenEdit", QStringLiteral("335"));
    // A collimator needs its field Fresnel.
    Type("fieldFresnelEdit", QStringLiteral("33"));

    const std::vector<std::string_view> arguments = {"--panel",         "lcd-15in-1024x768",
                                                     "--lens",          "triplet-330mm-f4.5-surfaces",
                                                     "--lamp",          "led-chip-100w",
                                                     "--fresnel",       "fresnel-220mm",
                                                     "--lens-screen",   "335",
                                                     "--field-fresnel", "33"};
    const planner::PartsLibrary library =
        planner::LoadParts(planner::PartsFilePaths(), planner::CheckPartOption);
    const planner::ParsedCommandLine parsed = planner::ParseCommandLine(arguments, library);
    ASSERT_TRUE(parsed.request);
    const planner::PlanResult expected = planner::Solve(parsed.request->input);
    ASSERT_TRUE(expected.Solved());
    ASSERT_TRUE(window_->Result().Solved());
    const planner::Solution& want = expected.Solutions()[0];
    const planner::Solution& got = window_->Result().Solutions()[0];
    EXPECT_DOUBLE_EQ(got.focalLength, want.focalLength);
    EXPECT_DOUBLE_EQ(got.panelGlass, want.panelGlass);
    EXPECT_DOUBLE_EQ(got.picture->diagonal, want.picture->diagonal);
    EXPECT_DOUBLE_EQ(got.pixel->onScreen, want.pixel->onScreen);
    EXPECT_DOUBLE_EQ(got.light->fromLamp->lumens, want.light->fromLamp->lumens);
    ASSERT_TRUE(got.lightEngine && want.lightEngine);
    EXPECT_EQ(got.lightEngine->etendueRatio, want.lightEngine->etendueRatio);
    EXPECT_EQ(got.lightEngine->airflow->cubicMetresPerHour, want.lightEngine->airflow->cubicMetresPerHour);
    EXPECT_EQ(got.lightEngine->condenser->lampDistance, want.lightEngine->condenser->lampDistance);
    // The drop-down fills the fields and shows no part afterwards.
    EXPECT_EQ(Find<QComboBox>("panelPartCombo")->currentIndex(), -1);
    EXPECT_EQ(Text("panelDiagonalEdit"), QStringLiteral("15in"));
}

// A part's values are one step of undo.
TEST_F(WindowParts, APartIsOneStepOfUndo)
{
    Choose("panelPartCombo", QStringLiteral("lcd-10.1in-1280x800"));
    EXPECT_EQ(Text("panelColumnsEdit"), QStringLiteral("1280"));
    EXPECT_EQ(Text("panelAspectCombo"), QStringLiteral("16:10"));
    QTest::mouseClick(Edit("focalLengthEdit"), Qt::LeftButton);
    QTest::keyClick(Edit("focalLengthEdit"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text("panelDiagonalEdit"), QString());
    EXPECT_EQ(Text("panelColumnsEdit"), QString());
    EXPECT_EQ(Text("panelAspectCombo"), QStringLiteral("4:3"));
}

// Saved, the part is offered at once; chosen in a new plan it gives back the
// values it was saved with. The user's other parts and comments stay, and a
// part saved again under its name takes its own place.
TEST_F(WindowParts, APartSavedIsOfferedAndGivesBackItsValues)
{
    const QByteArray earlier =
        "# my own parts\n\n[lamp]\nname = my-lamp\nsource = assumed\nlamp-lumens = 900\n";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(UserFile()).absolutePath()));
    QFile file(UserFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(earlier);
    file.close();

    Type("panelDiagonalEdit", QStringLiteral("30"));
    Type("panelAspectCombo", QStringLiteral("16:10"));
    Type("panelColumnsEdit", QStringLiteral("1280"));
    Type("panelRowsEdit", QStringLiteral("800"));
    SaveAs("panelSavePartButton", QStringLiteral("  my\npanel "));
    ASSERT_TRUE(prompts_->errors.empty()) << prompts_->errors[0].toStdString();
    Type("panelDiagonalEdit", QStringLiteral("31"));
    SaveAs("panelSavePartButton", QStringLiteral("my panel"));
    const QByteArray saved = Bytes(UserFile());
    EXPECT_TRUE(saved.startsWith(earlier)) << saved.toStdString();
    EXPECT_EQ(saved.count("name = my panel\n"), 1) << saved.toStdString();
    EXPECT_TRUE(saved.contains("panel-diagonal = 31cm\n")) << saved.toStdString();
    EXPECT_GE(Find<QComboBox>("lampPartCombo")->findData(QStringLiteral("my-lamp")), 0);

    prompts_->unsavedChoices.push_back(UnsavedChoice::Discard);
    QTest::mouseClick(Edit("focalLengthEdit"), Qt::LeftButton);
    QTest::keyClick(Edit("focalLengthEdit"), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Text("panelDiagonalEdit"), QString());
    Choose("panelPartCombo", QStringLiteral("my panel"));
    EXPECT_EQ(Text("panelDiagonalEdit"), QStringLiteral("31cm"));
    EXPECT_EQ(Text("panelAspectCombo"), QStringLiteral("16:10"));
    EXPECT_EQ(Text("panelColumnsEdit"), QStringLiteral("1280"));
    EXPECT_EQ(Text("panelRowsEdit"), QStringLiteral("800"));
}

// A damaged parts file of the user's is never written over: the part is not
// saved and the window says where the file is at fault.
TEST_F(WindowParts, ADamagedFileIsLeftAsItIs)
{
    const QByteArray damaged = "[lamp]\nname = half\nthis line is no key\n";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(UserFile()).absolutePath()));
    QFile file(UserFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();
    Type("lampLumensEdit", QStringLiteral("5000"));
    SaveAs("lampSavePartButton", QStringLiteral("bright"));
    ASSERT_EQ(prompts_->errors.size(), 1U);
    EXPECT_TRUE(prompts_->errors[0].contains(QStringLiteral("damaged at line 3")))
        << prompts_->errors[0].toStdString();
    EXPECT_EQ(Bytes(UserFile()), damaged);
}

// A damaged parts file is left out, never fatal: the window says where it is
// at fault and offers the installed parts; a mended file is read again.
TEST_F(WindowParts, ADamagedFileIsReportedWithItsLineAndLeftOut)
{
    EXPECT_FALSE(Find<QLabel>("partsReportLabel")->isVisible());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(UserFile()).absolutePath()));
    QFile file(UserFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[lamp]\nname = half\nthis line is no key\n");
    file.close();
    Open(QLocale(QLocale::English, QLocale::UnitedKingdom));

    const auto* const report = Find<QLabel>("partsReportLabel");
    EXPECT_TRUE(report->isVisible());
    EXPECT_TRUE(report->text().contains(UserFile() + QStringLiteral(":3"))) << report->text().toStdString();
    EXPECT_GE(Find<QComboBox>("lampPartCombo")->findData(QStringLiteral("led-chip-100w")), 0);
    EXPECT_LT(Find<QComboBox>("lampPartCombo")->findData(QStringLiteral("half")), 0);
}

// On a disk that refuses the write, the old file stays whole and the window
// says why.
TEST_F(WindowParts, AFailedSaveKeepsTheOldFileAndSaysWhy)
{
    SmallDisk disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "a file system cannot be mounted here";
    UseDataHome(disk.FilePath({}));
    Type("lampLumensEdit", QStringLiteral("5000"));
    SaveAs("lampSavePartButton", QStringLiteral("bright"));
    ASSERT_TRUE(prompts_->errors.empty()) << prompts_->errors[0].toStdString();
    const QByteArray old = Bytes(UserFile());
    ASSERT_TRUE(old.contains("lamp-lumens = 5000\n"));
    ASSERT_TRUE(disk.MakeReadOnly());
    Type("lampLumensEdit", QStringLiteral("6000"));
    SaveAs("lampSavePartButton", QStringLiteral("brighter"));
    ASSERT_EQ(prompts_->errors.size(), 1U);
    EXPECT_TRUE(prompts_->errors[0].startsWith(QStringLiteral("Cannot save the part in ")))
        << prompts_->errors[0].toStdString();
    EXPECT_TRUE(prompts_->errors[0].contains(QStringLiteral("Read-only file system")))
        << prompts_->errors[0].toStdString();
    EXPECT_EQ(Bytes(UserFile()), old);
    EXPECT_LT(Find<QComboBox>("lampPartCombo")->findData(QStringLiteral("brighter")), 0);
}

} // namespace
} // namespace skarvel::test
