// Plans in files through the File menu: the round trip field for field, files
// refused with nothing changed, an interrupted save, and unsaved changes.

#include "planner/output/plan_document.h"
#include "planner/texts/problem_text.h"
#include "planner/window/input_table.h"
#include "planner/window/number_format.h"
#include "planner/window/plan_chart.h"
#include "planner/window/side_view.h"
#include "tests/planner/window/window_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstring>
#include <string>

namespace skarvel::test {
namespace {

// Tests here drive the window as a user would and compare the whole form before and after. The
// answers to its dialogs are queued in prompts_ (files to save, files to open, unsaved choices)
// before the key that raises the question, so the push has to come first. What a save wrote is
// checked either by starting a new plan and opening the file again, or by reading the file's JSON
// directly, which does not depend on the window's own reader.
class PlanFilesTest : public PlannerWindowTest {
  protected:
    // Builds a name and creates nothing, so a test can also point into a folder that does not
    // exist, as the failing save does with "missing/plan.skarvelplan".
    QString PathOf(const char* name) const { return directory_.filePath(QString::fromLatin1(name)); }

    // Everything the user sees in the form, control by control.
    QStringList Snapshot() const
    {
        // Two snapshots compare entry by entry, so they are equal when the same controls are found
        // in the same order with the same state.
        QStringList shown;
        // The search goes through all levels of children, so the text field inside an editable
        // combo box is found as well.
        for (const QLineEdit* edit : window_->findChildren<QLineEdit*>())
            shown << edit->objectName() + QLatin1Char('=') + edit->text();
        // A button that cannot be checked reads as off each time, which adds a constant entry and
        // does no harm to a comparison.
        for (const QAbstractButton* button : window_->findChildren<QAbstractButton*>())
            shown << button->objectName() +
                         (button->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
        for (const QComboBox* combo : window_->findChildren<QComboBox*>())
            shown << combo->objectName() + QLatin1Char('#') + QString::number(combo->currentIndex());
        // The title stays last so that a test can cut it off with mid(0, size - 1). windowTitle()
        // returns the raw text with its "[*]" mark, so the modified state is not part of a
        // snapshot and is checked separately.
        shown << window_->windowTitle();
        return shown;
    }

    // Order matters: both units start at centimetres, the diagonal's unit changes before its value
    // is typed, and the window's unit changes last, so that typed lengths are converted and not
    // read as millimetres.
    void TypeWorkedCase() const
    {
        // Inches for the panel: 10 in is the worked case's 25.4 cm.
        QTest::keyClick(Find<QComboBox>("panelDiagonalUnitCombo"), Qt::Key_Down);
        Type("panelDiagonalEdit", QStringLiteral("10"));
        Type("panelAspectCombo", QStringLiteral("2,39:1"));
        Type("panelColumnsEdit", QStringLiteral("1024"));
        Type("panelRowsEdit", QStringLiteral("768"));
        Type("fNumberEdit", QStringLiteral("4"));
        Type("focalLengthEdit", QStringLiteral("31.5"));
        Type("panelScreenEdit", QStringLiteral("369.77"));
        // The choice between two answers arises once focal length and panel-to-screen distance are
        // both given, so this click has to follow those two fields.
        QTest::mouseClick(Find<QRadioButton>("reducingSolution"), Qt::LeftButton);
        Type("roomNearEdit", QStringLiteral("300"));
        Type("roomFarEdit", QStringLiteral("450"));
        Type("lampLumensEdit", QStringLiteral("10000"));
        Type("panelTransmissionEdit", QStringLiteral("7.5"));
        Type("targetLuminanceEdit", QStringLiteral("40"));
        // Millimetres for the window: every length converted.
        QTest::keyClick(Find<QComboBox>("unitCombo"), Qt::Key_Up);
    }

    // A shortcut pressed wherever the keyboard focus is.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const
    {
        // With no focused widget the key goes to the window itself; keyClick needs a widget to
        // send to.
        QWidget* const focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window_.get(), key, modifiers);
    }

    // Google Test builds a new fixture for each test, so files of the same name in different tests
    // do not meet, and the directory is removed with its contents when the fixture goes.
    QTemporaryDir directory_;
};

// Two comparisons are made: the opened plan against the form just after saving, title included,
// and against the form as typed, without the title, since saving changes it.
TEST_F(PlanFilesTest, SavedPlanOpensFieldForField)
{
    TypeWorkedCase();
    // The reducing answer puts the panel 335.0 cm from the lens, shown as 3350.0 once the window
    // is in millimetres; likewise the far end of the room goes from 450 to 4500.
    ASSERT_EQ(Text("panelLensEdit"), QStringLiteral("3350.0"));
    ASSERT_EQ(Text("roomFarEdit"), QStringLiteral("4500"));
    ASSERT_TRUE(window_->isWindowModified());
    const QStringList typed = Snapshot();

    // The name is given without a suffix, and the path checked below shows that saving adds
    // ".skarvelplan".
    prompts_->filesToSave.push_back(PathOf("wohnzimmer"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window_->Path(), PathOf("wohnzimmer.skarvelplan"));
    EXPECT_FALSE(window_->isWindowModified());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("wohnzimmer.skarvelplan[*] — Skarvel Planer"));
    const QStringList saved = Snapshot();

    Press(Qt::Key_N);
    // The empty field shows that New really cleared the form, so the comparison after opening
    // cannot pass on values left over from before.
    EXPECT_EQ(Text("focalLengthEdit"), QString());
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Untitled[*] — Skarvel Planer"));

    prompts_->filesToOpen.push_back(PathOf("wohnzimmer.skarvelplan"));
    Press(Qt::Key_O);
    EXPECT_EQ(Snapshot(), saved);
    EXPECT_FALSE(window_->isWindowModified());
    // Neither New nor Open had a reason to ask: the plan had just been saved, and the new one was
    // untouched.
    EXPECT_EQ(prompts_->unsavedQuestions, 0);
    EXPECT_TRUE(prompts_->errors.empty());
    // Apart from the title, the plan is as typed.
    EXPECT_EQ(Snapshot().mid(0, typed.size() - 1), typed.mid(0, typed.size() - 1));
}

TEST_F(PlanFilesTest, APlanWithTheThrowRatioGivenOpensAsSaved)
{
    Type("panelDiagonalEdit", QStringLiteral("25.4"));
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("throwRatioEdit", QStringLiteral("1.8"));
    ASSERT_TRUE(Locked("throwRatioEdit"));
    // The picture is as wide as the panel times lens-to-screen over panel-to-lens, so the throw
    // ratio comes down to panel-to-lens over panel width. A 4:3 panel of 25.4 cm diagonal is 20.32
    // cm wide, and 1.8 × 20.32 = 36.58.
    ASSERT_EQ(Text("panelLensEdit"), QStringLiteral("36.58"));
    prompts_->filesToSave.push_back(PathOf("kurz"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList saved = Snapshot();

    Press(Qt::Key_N);
    prompts_->filesToOpen.push_back(PathOf("kurz.skarvelplan"));
    Press(Qt::Key_O);
    EXPECT_EQ(Snapshot(), saved);
    EXPECT_TRUE(prompts_->errors.empty());
}

// The lens's data and a glass distance typed in the form solve the plan with
// the real lens and come back from the file as typed.
TEST_F(PlanFilesTest, APlanWithALensAndAGlassDistanceOpensAsSaved)
{
    DescribeLens(planner::LensDescription::DataSheet);
    Type("focalLengthEdit", QStringLiteral("33"));
    Type("lensLengthEdit", QStringLiteral("12.9459"));
    Type("lensPanelFocusEdit", QStringLiteral("27.217"));
    Type("lensScreenFocusEdit", QStringLiteral("24.487"));
    Type("glassScreenEdit", QStringLiteral("300"));
    ASSERT_TRUE(Locked("glassScreenEdit"));
    // Measured from the focal points, the two distances multiply to f². The screen is 300 - 24.487
    // = 275.513 cm beyond the front one, the panel 33² / 275.513 = 3.953 cm beyond the rear one,
    // and 27.217 + 3.953 = 31.17.
    ASSERT_EQ(Text("panelGlassEdit"), QStringLiteral("31.17"));
    prompts_->filesToSave.push_back(PathOf("triplet"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList saved = Snapshot();
    QFile file(PathOf("triplet.skarvelplan"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject plan = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(plan.value("version").toInt(), planner::PlanFormatVersion);
    // Compared for exact equality: the file must hold the double that was typed, not the rounded
    // figure of a display.
    EXPECT_EQ(plan.value("values").toObject().value("lens_length_cm").toDouble(), 12.9459);

    Press(Qt::Key_N);
    prompts_->filesToOpen.push_back(PathOf("triplet.skarvelplan"));
    Press(Qt::Key_O);
    EXPECT_EQ(Snapshot(), saved);
    EXPECT_TRUE(prompts_->errors.empty());
}

// A lens measured with the sun and a lamp, typed in the form, gives the focal
// length: f = √((115 - 15)(45 - 20)) = 50 cm, shown in its field though it
// was given before; the plan comes back from its file as typed.
TEST_F(PlanFilesTest, AMeasuredLensGivesTheFocalLengthAndOpensAsSaved)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    DescribeLens(planner::LensDescription::Measured);
    Type("lensPanelFocusEdit", QStringLiteral("20"));
    Type("lensScreenFocusEdit", QStringLiteral("15"));
    Type("lensLampDistanceEdit", QStringLiteral("115"));
    Type("lensLampPictureEdit", QStringLiteral("45"));
    Type("glassScreenEdit", QStringLiteral("300"));
    ASSERT_EQ(Text("focalLengthEdit"), QStringLiteral("50.00"));
    // The same rule as for the data sheet's lens: 300 - 15 = 285 cm to the screen, 50² / 285 =
    // 8.77 cm for the panel, and 20 + 8.77 = 28.77.
    ASSERT_EQ(Text("panelGlassEdit"), QStringLiteral("28.77"));
    prompts_->filesToSave.push_back(PathOf("measured"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList saved = Snapshot();

    Press(Qt::Key_N);
    prompts_->filesToOpen.push_back(PathOf("measured.skarvelplan"));
    Press(Qt::Key_O);
    EXPECT_EQ(Snapshot(), saved);
    EXPECT_TRUE(prompts_->errors.empty());
}

// A plan file keeps a prescribed lens's surfaces: the projection triplet of
// f 330 mm with the screen 3 m from its front glass opens with the panel
// 311.7 mm behind its rear glass, and is saved again with its surfaces.
TEST_F(PlanFilesTest, APrescribedLensOpensWithItsSurfaces)
{
    QFile file(PathOf("triplet.skarvelplan"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "skarvel-plan", "version": 4, "unit": "cm", "panel_diagonal_unit": "cm",
        "givens": ["focal_length_cm", "glass_screen_cm"], "solution": 0,
        "values": {"glass_screen_cm": 300, "lens_transmission": 0.9, "optics_transmission": 0.5,
                   "panel_aspect": "4:3", "panel_transmission": 0.06, "screen_gain": 1},
        "prescription": [[135.26172, 20.6382, 1.691], [-572.6094, 31.8252, 1], [-144.5136, 6.435, 1.6727],
                         [161.4096, 38.676, 1], [-48386.5008, 31.8846, 1.691], [-156.5058, 0, 1]]})");
    // Closing writes out the buffered bytes; the window opens the file by its name and would
    // otherwise find it short or empty.
    file.close();
    prompts_->filesToOpen.push_back(file.fileName());
    Press(Qt::Key_O);
    ASSERT_TRUE(prompts_->errors.empty());
    EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("33.00"));
    // The same distance as when this lens's focal length and focus distances are typed from a data
    // sheet, here worked out from its surfaces.
    EXPECT_EQ(Text("panelGlassEdit"), QStringLiteral("31.17"));

    prompts_->filesToSave.push_back(PathOf("again"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QFile again(PathOf("again.skarvelplan"));
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    const QJsonArray surfaces =
        QJsonDocument::fromJson(again.readAll()).object().value("prescription").toArray();
    // Stops the test on a wrong count, since the next line reads the fifth surface.
    ASSERT_EQ(surfaces.size(), 6);
    // The longest number of the list, compared exactly: a save that rounded to a few digits would
    // fail here.
    EXPECT_EQ(surfaces[4].toArray()[0].toDouble(), -48386.5008);
}

// The title, as shown and as told to assistive tools, holds the file's name
// whole, even a name holding the mark Qt replaces with the modified sign.
TEST_F(PlanFilesTest, TheTitleShowsTheWholeName)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    prompts_->filesToSave.push_back(PathOf("my[*]plan"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(window_->Path(), PathOf("my[*]plan.skarvelplan"));
    // Qt keeps and owns this interface, so it is not deleted here, and the same pointer answers
    // again after the title changes below.
    const QAccessibleInterface* const window = QAccessible::queryAccessibleInterface(window_.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("my[*]plan.skarvelplan — Skarvel Planer"));
    // The window handle's title is what the platform receives, so the name on the title bar and
    // the name read aloud have to agree.
    EXPECT_EQ(window_->windowHandle()->title(), window->text(QAccessible::Name));

    Type("focalLengthEdit", QStringLiteral("32"));
    // The modified sign appears after the suffix, where the title's own mark stands, while the
    // "[*]" inside the file's name stays as it is.
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("my[*]plan.skarvelplan* — Skarvel Planer"));
}

// One row of the table: a label for the test's name, a way to spoil a good file, and a part of the
// message expected. The function is a plain pointer, so the lambdas in the rows cannot capture
// anything.
struct RefusedFile {
    const char* name;
    // The file's bytes made from a good plan's.
    QByteArray (*bytes)(const QByteArray& good);
    const char* message;
};

class RefusedFiles : public PlanFilesTest, public testing::WithParamInterface<RefusedFile> {};

// The bad file is made from the bytes of a plan saved moments before, so a row differs from a good
// file by its one fault and follows the format as it is written today.
TEST_P(RefusedFiles, AreRefusedWithAMessageAndNothingChanged)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    prompts_->filesToSave.push_back(PathOf("good.skarvelplan"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QFile good(PathOf("good.skarvelplan"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    // The name holds what chained arguments of a message would fill in.
    QFile bad(PathOf("bad%2plan%1.skarvelplan"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(GetParam().bytes(good.readAll()));
    bad.close();

    // Changed after the save, so that the refused file meets a plan with unsaved work: this value,
    // the modified mark and the good file's path all have to survive.
    Type("lampLumensEdit", QStringLiteral("5000"));
    const QStringList before = Snapshot();
    EXPECT_FALSE(window_->OpenPath(PathOf("bad%2plan%1.skarvelplan")));
    ASSERT_EQ(prompts_->errors.size(), 1U);
    EXPECT_TRUE(prompts_->errors[0].contains(QString::fromUtf8(GetParam().message)))
        << prompts_->errors[0].toStdString();
    EXPECT_TRUE(prompts_->errors[0].startsWith(QStringLiteral("“bad%2plan%1.skarvelplan” ")))
        << prompts_->errors[0].toStdString();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(window_->Path(), PathOf("good.skarvelplan"));
    EXPECT_TRUE(window_->isWindowModified());
}

// Several rows stay valid in all but one respect. "Damaged" is still JSON but has a number where a
// unit's name belongs, and "Latin1" puts in the byte 0xb5, which cannot start a character in
// UTF-8. "Truncated" and "Empty" have messages of their own, apart from general damage.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFiles,
    testing::Values(
        RefusedFile{"Damaged", [](const QByteArray& good) { return QByteArray(good).replace("\"cm\"", "7"); },
                    "is damaged or not a plan"},
        RefusedFile{"NotJson", [](const QByteArray&) { return QByteArray("PK\x03\x04 not a plan"); },
                    "is damaged or not a plan"},
        RefusedFile{"NotOurs",
                    [](const QByteArray&) { return QByteArray("{\"format\": \"other\", \"version\": 1}"); },
                    "is damaged or not a plan"},
        RefusedFile{"Truncated", [](const QByteArray& good) { return good.left(good.size() / 2); },
                    "is incomplete"},
        RefusedFile{"Empty", [](const QByteArray&) { return QByteArray(); }, "is empty"},
        RefusedFile{"OnlySpaces", [](const QByteArray&) { return QByteArray(" \n\t\r\n"); }, "is empty"},
        RefusedFile{"Utf16WithoutMark",
                    [](const QByteArray& good) {
                        // ASCII text in UTF-16 has a zero byte beside each letter, and zero bytes
                        // decode as UTF-8 without an error, so this file is not caught by decoding
                        // alone. The byte array copies the data, so text may go out of scope.
                        const QString text = QString::fromUtf8(good);
                        return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
                    },
                    "is not UTF-8 text"},
        RefusedFile{"Latin1",
                    [](const QByteArray& good) { return QByteArray(good).replace("\"cm\"", "\"\xb5m\""); },
                    "is not UTF-8 text"},
        RefusedFile{"Oversized",
                    [](const QByteArray& good) {
                        // The spaces go in just after the opening brace, where JSON allows them,
                        // so that size is the file's one fault.
                        return QByteArray(good).insert(1, QByteArray(planner::MaxPlanFileSize, ' '));
                    },
                    "larger than 1 MB"},
        RefusedFile{"NewerVersion",
                    [](const QByteArray& good) {
                        // The replacement depends on the exact text "version": 5. When the format
                        // number is raised, this row, the next one and their messages have to
                        // follow, or the good file goes through unchanged and is opened.
                        return QByteArray(good).replace("\"version\": 5", "\"version\": 6");
                    },
                    "saved by a newer version of Skarvel Planer (plan format 6). This version reads plan "
                    "format 5 only"},
        RefusedFile{"VersionTooLarge",
                    [](const QByteArray& good) {
                        // A valid JSON number beyond the range of the integer types, so the
                        // message says it is too large and does not repeat it.
                        return QByteArray(good).replace("\"version\": 5", "\"version\": 1e300");
                    },
                    "gives a plan format too large to be read (this version reads plan format 5 only)"}),
    [](const testing::TestParamInfo<RefusedFile>& row) { return std::string(row.param.name); });

// A file name is shown with its control characters escaped, so that none
// breaks the message's line or reaches a terminal the message is copied to.
TEST_F(PlanFilesTest, ControlCharactersInAFileNameAreShownEscaped)
{
    // ESC followed by "[2J" clears a terminal's screen, and a line feed is allowed in a file name
    // on Unix. The hex escape ends at the bracket, which is not a hex digit.
    const QString path = PathOf("bad\x1b[2J\n.skarvelplan");
    QFile bad(path);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a plan");
    bad.close();
    EXPECT_FALSE(window_->OpenPath(path));
    ASSERT_EQ(prompts_->errors.size(), 1U);
    EXPECT_TRUE(prompts_->errors[0].startsWith(QStringLiteral("“bad\\x1b[2J\\n.skarvelplan”")))
        << prompts_->errors[0].toStdString();
}

TEST_F(PlanFilesTest, SaveKilledHalfWayLeavesTheOldFileWhole)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    prompts_->filesToSave.push_back(PathOf("plan.skarvelplan"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QFile file(PathOf("plan.skarvelplan"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Kept to compare byte for byte after the interrupted save.
    const QByteArray old = file.readAll();
    file.close();

    Type("lampLumensEdit", QStringLiteral("5000"));
    // The save runs in a child whose files may not grow beyond 64 bytes: the
    // system stops it with SIGXFSZ in the middle of writing.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The plan already has a path from the first save, so the child writes without asking for
        // a name.
        window_->Save();
        // Reached when the save was not stopped, and the check for a signal below then fails.
        // _exit runs no destructors, so the child does not remove the temporary directory the
        // parent still needs.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not interrupted: " << status;
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    file.close();
    // The child saved from its own copy of memory, so the parent's plan still counts as modified
    // and New asks its question.
    prompts_->unsavedChoices.push_back(UnsavedChoice::Discard);
    Press(Qt::Key_N);
    EXPECT_TRUE(window_->OpenPath(PathOf("plan.skarvelplan")));
    // The lamp was typed after the first save, so an empty field shows that the old plan was
    // opened.
    EXPECT_EQ(Text("lampLumensEdit"), QString());
}

TEST_F(PlanFilesTest, ASaveThatFailsSaysSoAndKeepsThePlanModified)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    prompts_->filesToSave.push_back(PathOf("missing/plan.skarvelplan"));
    // The plan has no file yet, so plain Save asks for a name as well; the one queued lies in a
    // folder that does not exist.
    Press(Qt::Key_S);
    ASSERT_EQ(prompts_->errors.size(), 1U);
    EXPECT_TRUE(
        prompts_->errors[0].startsWith(QStringLiteral("The plan could not be saved as “plan.skarvelplan”")));
    EXPECT_TRUE(window_->isWindowModified());
    // The path stays empty: a name that could not be written does not become the plan's.
    EXPECT_EQ(window_->Path(), QString());
}

// Values at the edges of a double: typed or stored in a plan file, the field
// shows them in plain decimal notation, reads them back as the same double,
// and a save and reopen keeps that double, in English and in German.
class ExtremeValues : public PlanFilesTest, public testing::WithParamInterface<QLocale::Language> {
  protected:
    // Takes the place of the base fixture's set-up, so that the window opens in the row's
    // language. locale_ is ready by then, as members are initialised before SetUp runs.
    void SetUp() override { Open(locale_); }

    double Stored(const char* key) const
    {
        QFile file(window_->Path());
        // An EXPECT and not an ASSERT, because an ASSERT can be used only in functions that return
        // nothing. A missing key reads as 0.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll())
            .object()
            .value(QStringLiteral("values"))
            .toObject()
            .value(QString::fromLatin1(key))
            .toDouble();
    }

    void SaveAndReopen()
    {
        Press(Qt::Key_S);
        // The path is copied before New, which leaves the window with an untitled plan.
        const QString path = window_->Path();
        Press(Qt::Key_N);
        ASSERT_TRUE(window_->OpenPath(path));
    }

    const QLocale locale_{GetParam(),
                          GetParam() == QLocale::German ? QLocale::Germany : QLocale::UnitedKingdom};
};

TEST_P(ExtremeValues, ReadBackFromTheFieldAndTheFile)
{
    const QString mark = locale_.decimalPoint();
    // The next double after 31.5: the step between 16 and 32 is 2^-48, about 3.6e-15. Rounding to
    // 15 digits would turn it back into 31.5.
    const QString typed = QStringLiteral("31") + mark + QStringLiteral("500000000000004");
    Type("focalLengthEdit", QStringLiteral("10"));
    Type("lampLumensEdit", QStringLiteral("1000"));
    Type("lensScreenEdit", typed);
    prompts_->filesToSave.push_back(PathOf("edge.skarvelplan"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Stored("lens_screen_cm"), 31.500000000000004);
    SaveAndReopen();
    EXPECT_EQ(Text("lensScreenEdit"), typed);
    EXPECT_NE(Message("lensScreenEdit"), planner::TextErrorText(planner::TextError::NotANumber));

    QFile file(PathOf("edge.skarvelplan"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    const QByteArray lamp = "\"lamp_lumens\": 1000";
    // Guards the replacements below, which would otherwise change nothing if the file wrote the
    // lamp differently.
    ASSERT_TRUE(good.contains(lamp)) << good.toStdString();
    // Counts up to give an f-number of 2, 3 and so on, a real change in each round, so that there
    // is something to save.
    int saves = 1;
    // Among these are the smallest positive double, which 4.94065645841e-324 rounds to, the
    // largest one, and 0.1, which has no exact binary form.
    for (const char* stored : {"1e+20", "4.94065645841e-324", "1e-300", "1e+300", "1.7976931348623157e+308",
                               "31.500000000000004", "0.1"}) {
        double value = 0.0;
        // Reads the same text without regard to the locale, which gives the double that the field
        // and the file are measured against.
        std::from_chars(stored, stored + std::strlen(stored), value);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(good).replace(lamp, "\"lamp_lumens\": " + QByteArray(stored)));
        file.close();
        ASSERT_TRUE(window_->OpenPath(file.fileName())) << stored;
        const QString shown = Text("lampLumensEdit");
        EXPECT_FALSE(shown.contains(QLatin1Char('e'))) << shown.toStdString();
        // The shown text may use a decimal comma; what counts is that reading it back gives the
        // identical double.
        EXPECT_EQ(planner::ReadTyped(shown).value, value) << shown.toStdString();
        EXPECT_EQ(Message("lampLumensEdit"), QString());
        // Another value changed and the plan saved: the lamp stays the same double.
        Type("fNumberEdit", QString::number(++saves));
        SaveAndReopen();
        EXPECT_EQ(Stored("lamp_lumens"), value) << stored;
        EXPECT_EQ(Text("lampLumensEdit"), shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ExtremeValues, testing::Values(QLocale::English, QLocale::German),
                         [](const testing::TestParamInfo<QLocale::Language>& row) {
                             // Test names may hold letters, digits and underscores, which these
                             // one-word language names satisfy.
                             return QLocale::languageToString(row.param).toStdString();
                         });

// What is expected for one answer: whether the window goes away and whether a file is written.
// Discard closes without saving, so the two differ.
struct UnsavedCase {
    const char* name;
    UnsavedChoice choice;
    bool closes;
    bool saves;
};

class UnsavedChanges : public PlanFilesTest, public testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedChanges, AreAskedAboutOnClose)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    prompts_->unsavedChoices.push_back(GetParam().choice);
    // A name is queued just for the row that saves, as the plan has no file yet and saving has to
    // ask for one.
    if (GetParam().saves)
        prompts_->filesToSave.push_back(PathOf("plan.skarvelplan"));
    QTest::keyClick(Edit("focalLengthEdit"), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(prompts_->unsavedQuestions, 1);
    EXPECT_EQ(window_->isVisible(), !GetParam().closes);
    EXPECT_EQ(QFile::exists(PathOf("plan.skarvelplan")), GetParam().saves);
    // Discarding closes the window but does not clear the modified mark; saving does.
    EXPECT_EQ(window_->isWindowModified(), !GetParam().saves);
}

INSTANTIATE_TEST_SUITE_P(Files, UnsavedChanges,
                         testing::Values(UnsavedCase{"Save", UnsavedChoice::Save, true, true},
                                         UnsavedCase{"Discard", UnsavedChoice::Discard, true, false},
                                         UnsavedCase{"Cancel", UnsavedChoice::Cancel, false, false}),
                         [](const testing::TestParamInfo<UnsavedCase>& row) {
                             return std::string(row.param.name);
                         });

// A new window and New start alike: the two given fields empty, asking for
// a value without being marked as wrong, and nothing of an earlier plan on view.
TEST_F(PlanFilesTest, ANewPlanAsksForItsGivensWithoutMarkingThemWrong)
{
    // Run on a fresh window and again after New, so both starts are held to the same list.
    const auto startsNew = [this] {
        for (const planner::InputRow& row : planner::InputRows)
            EXPECT_EQ(Message(row.objectName), QString()) << row.objectName;
        EXPECT_FALSE(Find<QLabel>("givensMessage")->isVisible());
        for (const char* const given : {"focalLengthEdit", "lensScreenEdit"}) {
            EXPECT_EQ(Text(given), QString());
            EXPECT_EQ(Edit(given)->placeholderText(), QStringLiteral("required")) << given;
            EXPECT_TRUE(Edit(given)->accessibleDescription().contains(QStringLiteral("Required"))) << given;
        }
        // This distance is not one of the two givens, so it does not ask for a value.
        EXPECT_EQ(Edit("panelLensEdit")->placeholderText(), QString());
        EXPECT_FALSE(window_->findChild<planner::SideView*>()->Plan().has_value());
        EXPECT_FALSE(window_->findChild<planner::PlanChart*>()->Plan().has_value());
        EXPECT_EQ(Find<QLabel>("throwRatioResult")->text(), QStringLiteral("—"));
    };
    {
        // Names the run in a failure message, since both runs fail at the same lines; the braces
        // end the trace before the next one.
        SCOPED_TRACE("new window");
        startsNew();
    }

    TypeWorkedCase();
    // Results have to be on view first, or their absence after New would prove nothing.
    ASSERT_NE(Find<QLabel>("throwRatioResult")->text(), QStringLiteral("—"));
    prompts_->unsavedChoices.push_back(UnsavedChoice::Discard);
    Press(Qt::Key_N);
    {
        SCOPED_TRACE("after New");
        startsNew();
    }

    // Typed and emptied again, a field is marked; its hint is gone.
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("focalLengthEdit", QString());
    EXPECT_EQ(Message("focalLengthEdit"), QStringLiteral("the value is empty"));
    EXPECT_EQ(Edit("focalLengthEdit")->placeholderText(), QString());
    // Only the field the user emptied is marked; the other given, not touched since New, stays
    // unmarked though it is empty too.
    EXPECT_EQ(Message("lensScreenEdit"), QString());
    // A solvable plan asks for nothing more.
    Type("lensScreenEdit", QStringLiteral("335"));
    Type("focalLengthEdit", QStringLiteral("31.5"));
    EXPECT_EQ(Edit("lensScreenEdit")->placeholderText(), QString());
    EXPECT_TRUE(window_->findChild<planner::SideView*>()->Plan().has_value());
}

// New starts the whole plan afresh, the choice between two answers too: the
// next plan with two answers opens on the enlarging one and is saved so.
TEST_F(PlanFilesTest, NewForgetsTheChoiceOfTheReducingAnswer)
{
    const auto typeFocalLengthAndPanelToScreen = [this] {
        Type("focalLengthEdit", QStringLiteral("31.5"));
        Type("panelScreenEdit", QStringLiteral("369.77"));
    };
    typeFocalLengthAndPanelToScreen();
    QTest::mouseClick(Find<QRadioButton>("reducingSolution"), Qt::LeftButton);
    // The two distances add up to 369.77 and multiply to 31.5 × 369.77 ≈ 11648, which gives 335.00
    // and 34.77. The reducing answer puts the shorter one towards the screen, the enlarging one
    // the longer.
    ASSERT_EQ(Text("lensScreenEdit"), QStringLiteral("34.77"));

    prompts_->unsavedChoices.push_back(UnsavedChoice::Discard);
    Press(Qt::Key_N);
    // With nothing given there are no two answers, so the choice is hidden until both values are
    // typed again.
    EXPECT_FALSE(Find<QWidget>("solutionChoice")->isVisible());
    typeFocalLengthAndPanelToScreen();
    EXPECT_TRUE(Find<QRadioButton>("enlargingSolution")->isChecked());
    EXPECT_EQ(Text("lensScreenEdit"), QStringLiteral("335.00"));
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("34.77"));

    prompts_->filesToSave.push_back(PathOf("neu.skarvelplan"));
    Press(Qt::Key_S);
    QFile saved(PathOf("neu.skarvelplan"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The fallback of -1 keeps a missing key from passing as 0, the enlarging answer.
    EXPECT_EQ(QJsonDocument::fromJson(saved.readAll()).object().value(QStringLiteral("solution")).toInt(-1),
              0);
}

TEST_F(PlanFilesTest, NewAsksOnlyWhenThereAreUnsavedChanges)
{
    Press(Qt::Key_N);
    EXPECT_EQ(prompts_->unsavedQuestions, 0);
    Type("focalLengthEdit", QStringLiteral("31.5"));
    // Cancel has to leave the plan alone, which the field's text below confirms.
    prompts_->unsavedChoices.push_back(UnsavedChoice::Cancel);
    Press(Qt::Key_N);
    EXPECT_EQ(prompts_->unsavedQuestions, 1);
    EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("31.5"));
}

// The lamp's kind chosen in its box and the mirrors in their list are saved
// with the plan, in the command's words, and open as they were.
TEST_F(PlanFilesTest, TheLampKindAndTheMirrorsOpenAsSaved)
{
    Type("panelDiagonalEdit", QStringLiteral("38.1"));
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    auto* const box = Find<QGroupBox>("lightEngineGroup");
    box->setFocus();
    // Space works the group box from the keyboard before the lamp's kind inside it is chosen.
    QTest::keyClick(box, Qt::Key_Space);
    auto* const kind = Find<QComboBox>("lampKindCombo");
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Down);
    auto* const add = Find<QToolButton>("mirrorAddButton");
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Space);
    // The cell's text as the table's editor commits it; typing into the
    // cells is the results' tests' to show.
    auto* const table = Find<QTableWidget>("mirrorTable");
    table->item(0, 0)->setText(QStringLiteral("20"));
    prompts_->filesToSave.push_back(PathOf("engine"));
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(prompts_->errors.empty());
    QFile file(PathOf("engine.skarvelplan"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject values = QJsonDocument::fromJson(file.readAll()).object()["values"].toObject();
    EXPECT_EQ(values["lamp_kind"].toString(), QStringLiteral("led"));
    // The typed 20 comes first; 45 and 0.97 are what the added row held already, as nothing else
    // was typed into it.
    EXPECT_EQ(values["mirrors"].toString(), QStringLiteral("20:45:0.97"));

    Press(Qt::Key_N);
    // The table and box found earlier are used again after New and Open, so the test relies on the
    // window keeping its widgets and changing only their contents.
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(kind->currentText(), QStringLiteral("Arc lamp"));
    prompts_->filesToOpen.push_back(file.fileName());
    Press(Qt::Key_O);
    EXPECT_EQ(kind->currentText(), QStringLiteral("Flat LED"));
    // Without a row, item(0, 0) would be null and the next line would crash instead of failing.
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("20"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("0.97"));
}

} // namespace
} // namespace skarvel::test
