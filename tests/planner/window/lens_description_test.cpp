// The lens described four ways in the window, through the user's keys and
// clicks: each description shows its own rows alone and solves the plan as
// the model does with its values alone; what was typed in the hidden rows
// comes back; a prescription opens from a file as the command reads it, or
// says at the form which line is at fault; a plan keeps its description
// through undo and its file; the measuring guide fills the lens's fields.

#include "planner/model/plan.h"
#include "planner/model/prescription_text.h"
#include "planner/texts/problem_text.h"
#include "tests/planner/window/window_fixture.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <array>
#include <set>
#include <string>

namespace skarvel::test {
namespace {

using planner::Field;
using planner::LensDescription;

// A projection triplet of f 330 mm, as a prescription's file holds it.
constexpr const char* Triplet = "# triplet, mm\n"
                                "135.26172 20.6382 1.691\n"
                                "-572.6094 31.8252 1\n"
                                "-144.5136 6.435 1.6727\n"
                                "161.4096 38.676 1\n"
                                "-48386.5008 31.8846 1.691\n"
                                "-156.5058\n";

// The lens's rows each description shows, beside the focal length and the f-number.
struct DescriptionCase {
    LensDescription description;
    std::set<std::string> rows;
};

const std::vector<DescriptionCase> DescriptionCases = {
    {LensDescription::Thin, {}},
    {LensDescription::DataSheet, {"lensLengthEdit", "lensPanelFocusEdit", "lensScreenFocusEdit"}},
    {LensDescription::Measured,
     {"lensLengthEdit", "lensPanelFocusEdit", "lensScreenFocusEdit", "lensLampDistanceEdit",
      "lensLampPictureEdit"}},
    {LensDescription::Prescription, {}},
};

constexpr std::array DescribingRows = {"lensLengthEdit", "lensPanelFocusEdit", "lensScreenFocusEdit",
                                       "lensLampDistanceEdit", "lensLampPictureEdit"};

class LensDescriptionTest : public PlannerWindowTest {
  protected:
    QString PathOf(const char* name) const { return directory_.filePath(QString::fromLatin1(name)); }

    QString WriteFile(const char* name, const char* text) const
    {
        QFile file(PathOf(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const
    {
        QTest::keyClick(window_.get(), key, modifiers);
    }

    // f 33 cm and the screen 300 cm from the glass, with every lens row typed:
    // a data sheet's, and a lamp 40 cm beyond sf pictured 25 cm beyond pf.
    void TypeEveryRow() const
    {
        DescribeLens(LensDescription::DataSheet);
        Type("focalLengthEdit", QStringLiteral("33"));
        Type("lensLengthEdit", QStringLiteral("12.9459"));
        Type("lensPanelFocusEdit", QStringLiteral("27.217"));
        Type("lensScreenFocusEdit", QStringLiteral("24.487"));
        Type("glassScreenEdit", QStringLiteral("300"));
        DescribeLens(LensDescription::Measured);
        Type("lensLampDistanceEdit", QStringLiteral("64.487"));
        Type("lensLampPictureEdit", QStringLiteral("52.217"));
    }

    // The model's solution for the same plan with one description's values alone.
    static planner::Solution ModelSolution(LensDescription description,
                                           const std::vector<planner::Surface>& surfaces = {})
    {
        planner::PlanInput input;
        input.Give(Field::GlassScreen, 300.0);
        switch (description) {
        case LensDescription::Thin:
            input.Give(Field::FocalLength, 33.0);
            break;
        case LensDescription::DataSheet:
            input.Give(Field::FocalLength, 33.0);
            input.lensData = {12.9459, 27.217, 24.487};
            break;
        case LensDescription::Measured:
            input.lensData = {12.9459, 27.217, 24.487};
            input.lampSighting = planner::LampSighting{64.487, 52.217};
            break;
        case LensDescription::Prescription:
            input.prescription = surfaces;
            break;
        }
        const planner::PlanResult result = planner::Solve(input);
        EXPECT_TRUE(result.Solved());
        return result.Solved() ? result.Solutions()[0] : planner::Solution{};
    }

    static QString Figure(double centimetres) { return QString::number(centimetres, 'f', 2); }

    QString Fault() const
    {
        auto* const fault = Find<QLabel>("prescriptionFault");
        return fault->isVisible() ? fault->text() : QString();
    }

    QTemporaryDir directory_;
};

TEST_F(LensDescriptionTest, EachDescriptionShowsItsRowsAloneAndSolvesWithThem)
{
    TypeEveryRow();
    auto* const combo = Find<QComboBox>("lensDescriptionCombo");
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(combo);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(combo->accessibleName(), QStringLiteral("Lens described by"));
    EXPECT_FALSE(combo->toolTip().isEmpty());
    for (const DescriptionCase& c : DescriptionCases) {
        if (c.description == LensDescription::Prescription)
            continue;
        SCOPED_TRACE(static_cast<int>(c.description));
        DescribeLens(c.description);
        EXPECT_EQ(accessible->text(QAccessible::Value), combo->itemText(static_cast<int>(c.description)));
        for (const char* row : DescribingRows)
            EXPECT_EQ(Find<QWidget>(row)->isVisible(), c.rows.contains(row)) << row;
        EXPECT_TRUE(Find<QWidget>("focalLengthEdit")->isVisible());
        EXPECT_TRUE(Find<QWidget>("fNumberEdit")->isVisible());
        const bool measured = c.description == LensDescription::Measured;
        EXPECT_EQ(Find<QWidget>("measuringGuideButton")->isVisible(), measured);
        EXPECT_FALSE(Find<QWidget>("prescriptionPanel")->isVisible());
        // The measured lens's focal length follows and is shown, not typed.
        EXPECT_EQ(Find<QLineEdit>("focalLengthEdit")->isReadOnly(), measured);
        EXPECT_EQ(Find<QWidget>("focalLengthLock")->isVisible(), !measured);
        const planner::Solution model = ModelSolution(c.description);
        EXPECT_EQ(Text("panelGlassEdit"), Figure(model.panelGlass));
        if (measured) {
            EXPECT_EQ(Text("focalLengthEdit"), Figure(model.focalLength));
        }
    }
}

// Thin and data-sheet answers differ, so the rows hidden are truly left out;
// coming back shows every text as typed.
TEST_F(LensDescriptionTest, TheHiddenRowsKeepWhatWasTypedInThem)
{
    TypeEveryRow();
    DescribeLens(LensDescription::Thin);
    EXPECT_EQ(Text("panelGlassEdit"), Figure(ModelSolution(LensDescription::Thin).panelGlass));
    ASSERT_NE(Text("panelGlassEdit"), Figure(ModelSolution(LensDescription::DataSheet).panelGlass));
    DescribeLens(LensDescription::Measured);
    DescribeLens(LensDescription::DataSheet);
    EXPECT_EQ(Text("lensLengthEdit"), QStringLiteral("12.9459"));
    EXPECT_EQ(Text("lensPanelFocusEdit"), QStringLiteral("27.217"));
    EXPECT_EQ(Text("lensScreenFocusEdit"), QStringLiteral("24.487"));
    EXPECT_EQ(Text("lensLampDistanceEdit"), QStringLiteral("64.487"));
    EXPECT_EQ(Text("lensLampPictureEdit"), QStringLiteral("52.217"));
    EXPECT_EQ(Text("panelGlassEdit"), Figure(ModelSolution(LensDescription::DataSheet).panelGlass));
}

// The window reads the file as the command does: the same focal length and
// panel to glass as skarvel-plan --lens-prescription, the surfaces in the
// table as the file gives them.
TEST_F(LensDescriptionTest, APrescriptionFileOpensAsTheCommandReadsIt)
{
    const QString path = WriteFile("triplet.txt", Triplet);
    Type("glassScreenEdit", QStringLiteral("300"));
    Type("focalLengthEdit", QStringLiteral("25"));
    DescribeLens(LensDescription::Prescription);
    EXPECT_TRUE(Find<QWidget>("prescriptionPanel")->isVisible());
    EXPECT_FALSE(Find<QWidget>("surfaceTable")->isVisible());
    // Until there is one, the prescription is asked for at its buttons.
    EXPECT_EQ(Message("focalLengthEdit"), QString());
    EXPECT_EQ(Find<QLabel>("prescriptionFigures")->text(),
              QStringLiteral("Open a prescription's file or paste its text."));
    prompts_->filesToOpen.push_back(path);
    QTest::mouseClick(Find<QPushButton>("openPrescriptionButton"), Qt::LeftButton);
    EXPECT_TRUE(Fault().isEmpty());

    QProcess command;
    command.start(QStringLiteral(SKARVEL_PLAN_PROGRAM),
                  {QStringLiteral("--lens-prescription"), path, QStringLiteral("--glass-screen"),
                   QStringLiteral("300cm"), QStringLiteral("--format"), QStringLiteral("json")});
    ASSERT_TRUE(command.waitForFinished(60000));
    ASSERT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
    const QJsonObject solution =
        QJsonDocument::fromJson(command.readAllStandardOutput()).object().value("solutions")[0].toObject();
    EXPECT_EQ(Text("focalLengthEdit"), Figure(solution.value("focal_length_cm").toDouble()));
    EXPECT_EQ(Text("panelGlassEdit"), Figure(solution.value("panel_glass_cm").toDouble()));
    EXPECT_EQ(Text("panelGlassEdit"), QStringLiteral("31.17"));

    auto* const table = Find<QTableWidget>("surfaceTable");
    ASSERT_TRUE(table->isVisible());
    QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTableInterface* const cells = accessible->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 6);
    EXPECT_EQ(cells->columnCount(), 4);
    EXPECT_EQ(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("135.26172"));
    EXPECT_EQ(cells->cellAt(3, 2)->text(QAccessible::Name), QStringLiteral("38.676"));
    EXPECT_EQ(cells->cellAt(4, 3)->text(QAccessible::Name), QStringLiteral("1.691"));
    EXPECT_EQ(cells->cellAt(5, 0)->text(QAccessible::Name), QStringLiteral("6"));
    const QString figures = Find<QLabel>("prescriptionFigures")->text();
    EXPECT_TRUE(figures.contains(QStringLiteral("Focal length 33.00 cm"))) << figures.toStdString();
    EXPECT_TRUE(figures.contains(QStringLiteral("length 12.95 cm"))) << figures.toStdString();
    EXPECT_TRUE(figures.contains(QStringLiteral("panel-side focus 27.22 cm"))) << figures.toStdString();
    EXPECT_TRUE(figures.contains(QStringLiteral("screen-side focus 24.49 cm"))) << figures.toStdString();

    // Pasted, the same text gives the same lens.
    prompts_->unsavedChoices.push_back(UnsavedChoice::Discard);
    Press(Qt::Key_N);
    Type("glassScreenEdit", QStringLiteral("300"));
    DescribeLens(LensDescription::Prescription);
    QGuiApplication::clipboard()->setText(QString::fromLatin1(Triplet));
    QTest::mouseClick(Find<QPushButton>("pastePrescriptionButton"), Qt::LeftButton);
    EXPECT_EQ(Text("panelGlassEdit"), QStringLiteral("31.17"));
}

// A faulty file or text says its reason with its line at the form, in the
// user's language, and the plan keeps the lens it had.
TEST_F(LensDescriptionTest, AFaultyPrescriptionSaysItsLineAndKeepsThePlan)
{
    Type("glassScreenEdit", QStringLiteral("300"));
    DescribeLens(LensDescription::Prescription);
    QGuiApplication::clipboard()->setText(QString::fromLatin1(Triplet));
    QTest::mouseClick(Find<QPushButton>("pastePrescriptionButton"), Qt::LeftButton);
    ASSERT_EQ(Text("panelGlassEdit"), QStringLiteral("31.17"));

    prompts_->filesToOpen.push_back(WriteFile("bad.txt", "135 20 1.691\n-572 31 1\nabc 6 1.6\n"));
    QTest::mouseClick(Find<QPushButton>("openPrescriptionButton"), Qt::LeftButton);
    EXPECT_EQ(Fault(), QStringLiteral("line 3: a number cannot be read"));
    EXPECT_EQ(Text("panelGlassEdit"), QStringLiteral("31.17"));
    EXPECT_EQ(Find<QTableWidget>("surfaceTable")->rowCount(), 6);

    prompts_->filesToOpen.push_back(PathOf("missing.txt"));
    QTest::mouseClick(Find<QPushButton>("openPrescriptionButton"), Qt::LeftButton);
    EXPECT_TRUE(Fault().startsWith(QStringLiteral("the file cannot be read: "))) << Fault().toStdString();

    // A good one clears the reason.
    QTest::mouseClick(Find<QPushButton>("pastePrescriptionButton"), Qt::LeftButton);
    EXPECT_TRUE(Fault().isEmpty());
}

TEST_F(LensDescriptionTest, AFaultyPrescriptionSaysItsLineInGerman)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/planner_de.qm")));
    QCoreApplication::installTranslator(&translator);
    window_.reset();
    Open(QLocale(QLocale::German, QLocale::Germany));
    DescribeLens(LensDescription::Prescription);
    QGuiApplication::clipboard()->setText(QStringLiteral("50 5 1,5\n-50 0 1,2\n"));
    QTest::mouseClick(Find<QPushButton>("pastePrescriptionButton"), Qt::LeftButton);
    EXPECT_EQ(Fault(), QStringLiteral("Zeile 2: ") +
                           planner::PrescriptionErrorText(planner::PrescriptionError::LastIndexNotAir));
    EXPECT_TRUE(Fault().contains(QStringLiteral("Luft"))) << Fault().toStdString();
    window_->setWindowModified(false);
    window_->close();
    window_.reset();
    QCoreApplication::removeTranslator(&translator);
}

// The description goes into undo's snapshots and the plan's file; a file
// keeps only the described lens's values, and opens with its description.
TEST_F(LensDescriptionTest, UndoAndThePlanFileKeepTheDescription)
{
    TypeEveryRow();
    DescribeLens(LensDescription::DataSheet);
    Press(Qt::Key_Z);
    EXPECT_EQ(Find<QComboBox>("lensDescriptionCombo")->currentIndex(),
              static_cast<int>(LensDescription::Measured));
    EXPECT_TRUE(Find<QWidget>("lensLampPictureEdit")->isVisible());
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Find<QComboBox>("lensDescriptionCombo")->currentIndex(),
              static_cast<int>(LensDescription::DataSheet));
    EXPECT_FALSE(Find<QWidget>("lensLampPictureEdit")->isVisible());
    const QString panelGlass = Text("panelGlassEdit");

    prompts_->filesToSave.push_back(PathOf("datasheet"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QFile file(PathOf("datasheet.skarvelplan"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject plan = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(plan.value("lens_description").toString(), QStringLiteral("data_sheet"));
    EXPECT_FALSE(plan.value("values").toObject().contains("lens_lamp_distance_cm"));
    EXPECT_EQ(plan.value("values").toObject().value("lens_length_cm").toDouble(), 12.9459);

    Press(Qt::Key_N);
    EXPECT_EQ(Find<QComboBox>("lensDescriptionCombo")->currentIndex(),
              static_cast<int>(LensDescription::Thin));
    prompts_->filesToOpen.push_back(file.fileName());
    Press(Qt::Key_O);
    ASSERT_TRUE(prompts_->errors.empty());
    EXPECT_EQ(Find<QComboBox>("lensDescriptionCombo")->currentIndex(),
              static_cast<int>(LensDescription::DataSheet));
    EXPECT_TRUE(Find<QWidget>("lensScreenFocusEdit")->isVisible());
    EXPECT_EQ(Text("panelGlassEdit"), panelGlass);
    EXPECT_FALSE(window_->isWindowModified());
}

// A plan saved before the choice existed opens with the lens its values describe.
TEST_F(LensDescriptionTest, AnOlderPlanOpensWithTheDescriptionItsValuesMake)
{
    prompts_->filesToOpen.push_back(
        WriteFile("measured.skarvelplan", R"({"format": "skarvel-plan", "version": 4,
        "unit": "cm", "panel_diagonal_unit": "cm", "givens": ["focal_length_cm", "glass_screen_cm"], "solution": 0,
        "values": {"focal_length_cm": 31.5, "glass_screen_cm": 300, "lens_panel_focus_cm": 20,
                   "lens_screen_focus_cm": 15, "lens_lamp_distance_cm": 115, "lens_lamp_picture_cm": 45,
                   "lens_transmission": 0.9, "optics_transmission": 0.5, "panel_aspect": "4:3",
                   "panel_transmission": 0.06, "screen_gain": 1}})"));
    Press(Qt::Key_O);
    ASSERT_TRUE(prompts_->errors.empty());
    EXPECT_EQ(Find<QComboBox>("lensDescriptionCombo")->currentIndex(),
              static_cast<int>(LensDescription::Measured));
    // f = √((115 - 15)(45 - 20)) = 50 cm.
    EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("50.00"));
}

// The guide opens beside the form, which stays in use, and its fields fill
// the lens's: f = √((115 - 15)(45 - 20)) = 50 cm.
TEST_F(LensDescriptionTest, TheMeasuringGuideFillsTheLensFields)
{
    Type("glassScreenEdit", QStringLiteral("300"));
    DescribeLens(LensDescription::Measured);
    QTest::mouseClick(Find<QPushButton>("measuringGuideButton"), Qt::LeftButton);
    auto* const guide = Find<QDialog>("measuringGuide");
    ASSERT_TRUE(guide->isVisible());
    EXPECT_FALSE(guide->isModal());
    const std::array<std::pair<const char*, const char*>, 5> typed = {{
        {"guideEdit0", "20"},
        {"guideEdit1", "15"},
        {"guideEdit2", "115"},
        {"guideEdit3", "45"},
        {"guideEdit4", "8"},
    }};
    for (const auto& [name, text] : typed) {
        auto* const edit = guide->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        EXPECT_FALSE(edit->toolTip().isEmpty());
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
    // Each of the guide's buttons says what it does.
    for (QPushButton* const button : guide->findChildren<QPushButton*>())
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->text().toStdString();
    QTest::mouseClick(guide->findChild<QPushButton*>(QStringLiteral("guideFillButton")), Qt::LeftButton);
    EXPECT_EQ(Text("lensPanelFocusEdit"), QStringLiteral("20"));
    EXPECT_EQ(Text("lensScreenFocusEdit"), QStringLiteral("15"));
    EXPECT_EQ(Text("lensLampDistanceEdit"), QStringLiteral("115"));
    EXPECT_EQ(Text("lensLampPictureEdit"), QStringLiteral("45"));
    EXPECT_EQ(Text("lensLengthEdit"), QStringLiteral("8"));
    EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("50.00"));
    guide->close();
}

// A measured or a prescribed lens gives its own focal length: the plan the
// window saves with one opens in the command with the window's figures.
TEST_F(LensDescriptionTest, APlanWithALensThatGivesItsFocalLengthOpensInTheCommand)
{
    for (const LensDescription description : {LensDescription::Measured, LensDescription::Prescription}) {
        SCOPED_TRACE(static_cast<int>(description));
        if (window_->isWindowModified())
            prompts_->unsavedChoices.push_back(UnsavedChoice::Discard);
        Press(Qt::Key_N);
        TypeEveryRow();
        if (description == LensDescription::Prescription) {
            DescribeLens(LensDescription::Prescription);
            prompts_->filesToOpen.push_back(WriteFile("triplet.txt", Triplet));
            QTest::mouseClick(Find<QPushButton>("openPrescriptionButton"), Qt::LeftButton);
        }
        ASSERT_FALSE(Text("panelGlassEdit").isEmpty());
        const QString path = PathOf(description == LensDescription::Measured ? "measured" : "prescribed");
        prompts_->filesToSave.push_back(path);
        Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);

        QProcess command;
        command.start(QStringLiteral(SKARVEL_PLAN_PROGRAM),
                      {QStringLiteral("--plan"), path + QStringLiteral(".skarvelplan"),
                       QStringLiteral("--format"), QStringLiteral("json")});
        ASSERT_TRUE(command.waitForFinished(60000));
        EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
        const QJsonObject solution = QJsonDocument::fromJson(command.readAllStandardOutput())
                                         .object()
                                         .value("solutions")[0]
                                         .toObject();
        EXPECT_EQ(Text("focalLengthEdit"), Figure(solution.value("focal_length_cm").toDouble()));
        EXPECT_EQ(Text("panelGlassEdit"), Figure(solution.value("panel_glass_cm").toDouble()));

        // Opened again, the window shows the same figures.
        const QString focalLength = Text("focalLengthEdit");
        const QString panelGlass = Text("panelGlassEdit");
        Press(Qt::Key_N);
        prompts_->filesToOpen.push_back(path + QStringLiteral(".skarvelplan"));
        Press(Qt::Key_O);
        ASSERT_TRUE(prompts_->errors.empty());
        EXPECT_EQ(Find<QComboBox>("lensDescriptionCombo")->currentIndex(), static_cast<int>(description));
        EXPECT_EQ(Text("focalLengthEdit"), focalLength);
        EXPECT_EQ(Text("panelGlassEdit"), panelGlass);
        EXPECT_FALSE(window_->isWindowModified());
    }
}

// A measured lens's plan as the web page saves it, without a description and
// with the givens the page kept: an empty one stands for the lens's focal
// length. The window shows the command's figures for it.
TEST_F(LensDescriptionTest, APageSavedMeasuredPlanOpensWithTheCommandsFigures)
{
    for (const char* givens :
         {R"("focal_length_cm", "glass_screen_cm")", R"("lens_screen_cm", "glass_screen_cm")"}) {
        SCOPED_TRACE(givens);
        const QString path = WriteFile(
            "page.skarvelplan",
            (std::string(
                 R"({"format": "skarvel-plan", "version": 5, "unit": "cm", "panel_diagonal_unit": "cm",
            "solution": 0, "typed": {}, "focal_length_pinned": false, "workshop_step_cm": 10, "givens": [)") +
             givens +
             R"(], "values": {"glass_screen_cm": 300, "panel_diagonal_cm": 38, "lens_length_cm": 12.9459,
            "lens_panel_focus_cm": 27.217, "lens_screen_focus_cm": 24.487, "lens_lamp_distance_cm": 64.487,
            "lens_lamp_picture_cm": 52.217, "panel_aspect": "4:3", "lens_transmission": 0.9,
            "optics_transmission": 0.5, "panel_transmission": 0.06, "screen_gain": 1}})")
                .c_str());
        prompts_->filesToOpen.push_back(path);
        Press(Qt::Key_O);
        ASSERT_TRUE(prompts_->errors.empty());
        EXPECT_EQ(Find<QComboBox>("lensDescriptionCombo")->currentIndex(),
                  static_cast<int>(LensDescription::Measured));
        EXPECT_EQ(Message("lensScreenEdit"), QString());

        QProcess command;
        command.start(QStringLiteral(SKARVEL_PLAN_PROGRAM),
                      {QStringLiteral("--plan"), path, QStringLiteral("--format"), QStringLiteral("json")});
        ASSERT_TRUE(command.waitForFinished(60000));
        EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
        const QJsonObject solution = QJsonDocument::fromJson(command.readAllStandardOutput())
                                         .object()
                                         .value("solutions")[0]
                                         .toObject();
        // f = √((64.487 - 24.487)(52.217 - 27.217)) = √1000 cm.
        EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("31.62"));
        EXPECT_EQ(Text("focalLengthEdit"), Figure(solution.value("focal_length_cm").toDouble()));
        EXPECT_EQ(Text("panelGlassEdit"), Figure(solution.value("panel_glass_cm").toDouble()));
    }
}

// A prescribed plan the page saved again after opening the window's keeps
// its description and surfaces: it opens in the window with the triplet's
// figures, as the prescription's file gives them in the command.
TEST_F(LensDescriptionTest, APrescribedPlanSavedByThePageOpensWithItsSurfaces)
{
    prompts_->filesToOpen.push_back(WriteFile("page.skarvelplan", R"({"format": "skarvel-plan", "version": 5,
        "unit": "cm", "panel_diagonal_unit": "cm", "solution": 0, "typed": {}, "focal_length_pinned": false,
        "workshop_step_cm": 10, "givens": ["focal_length_cm", "glass_screen_cm"], "lens_description": "prescription",
        "prescription": [[135.26172, 20.6382, 1.691], [-572.6094, 31.8252, 1], [-144.5136, 6.435, 1.6727],
                         [161.4096, 38.676, 1], [-48386.5008, 31.8846, 1.691], [-156.5058, 0, 1]],
        "values": {"glass_screen_cm": 300, "panel_diagonal_cm": 38, "panel_aspect": "4:3", "lens_transmission": 0.9,
                   "optics_transmission": 0.5, "panel_transmission": 0.06, "screen_gain": 1}})"));
    Press(Qt::Key_O);
    ASSERT_TRUE(prompts_->errors.empty());
    EXPECT_EQ(Find<QComboBox>("lensDescriptionCombo")->currentIndex(),
              static_cast<int>(LensDescription::Prescription));
    EXPECT_EQ(Find<QTableWidget>("surfaceTable")->rowCount(), 6);
    EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("33.00"));
    // As the command gives it for the triplet's file 300 cm from the screen.
    EXPECT_EQ(Text("panelGlassEdit"), QStringLiteral("31.17"));
}

} // namespace
} // namespace skarvel::test
