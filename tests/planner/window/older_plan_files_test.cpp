// Plans saved by the previous release (format 1, written out here as that
// release wrote them) open with the figures of the same plan typed in.

#include "tests/planner/window/window_fixture.h"

#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

namespace skarvel::test {
namespace {

// Declared ahead of OlderPlan because the two need each other: a plan's typing function takes the
// fixture by reference, while the fixture's parameter type is OlderPlan.
class OlderPlanFilesTest;

// The rows are plain aggregates: string literals that outlive the tests, and lambdas without
// captures, which convert to the function pointer. A lambda that captured something would not
// compile here.
struct OlderPlan {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters and digits.
    const char* name;
    const char* file;
    // Types the same plan into a new window.
    void (*type)(const OlderPlanFilesTest& test);
    // Whether the plan has a solution; a text that could not be read leaves it unsolved.
    bool solves = true;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would show the row as
// raw bytes.
void PrintTo(const OlderPlan& plan, std::ostream* out)
{
    *out << plan.name;
}

// The using-declarations make Find and Type public here, because the typing lambdas in the table
// are not members of the fixture and reach it from outside.
class OlderPlanFilesTest : public PlannerWindowTest, public testing::WithParamInterface<OlderPlan> {
  public:
    using PlannerWindowTest::Find;
    using PlannerWindowTest::Type;

  protected:
    // Every figure the window shows: fields, results and messages, choices.
    QStringList Figures() const
    {
        // Reads whatever window window_ points to at the time of the call. The lists are compared
        // entry by entry, so order matters too: it follows the widget tree, which is the same for
        // two windows built alike.
        QStringList shown;
        for (const QLineEdit* edit : window_->findChildren<QLineEdit*>())
            shown << edit->objectName() + QLatin1Char('=') + edit->text();
        // A message that shows in just one of the two windows makes the lists differ in length.
        // Labels without an object name are left out.
        for (const QLabel* label : window_->findChildren<QLabel*>()) {
            if (!label->objectName().isEmpty() && label->isVisible())
                shown << label->objectName() + QLatin1Char(':') + label->text();
        }
        // Covers radio buttons as well, so the choice between two solutions is part of the
        // comparison; a button that cannot be checked reads as off.
        for (const QAbstractButton* button : window_->findChildren<QAbstractButton*>())
            shown << button->objectName() +
                         (button->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
        // The index is recorded rather than the text, so this entry tells which unit or option is
        // chosen whatever its wording.
        for (const QComboBox* combo : window_->findChildren<QComboBox*>())
            shown << combo->objectName() + QLatin1Char('#') + QString::number(combo->currentIndex());
        return shown;
    }

    // GoogleTest builds a new fixture for each row, so no row sees another's file; the directory
    // is removed with the fixture.
    QTemporaryDir directory_;
};

// Takes a snapshot of the window that opened the file, then types the same plan into a new one and
// compares the two. The snapshot has to come before Open, as Figures and Result read the current
// window.
TEST_P(OlderPlanFilesTest, OpensWithTheFiguresOfThePlanTypedIn)
{
    const QString path = directory_.filePath(QStringLiteral("older.skarvelplan"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().file);
    // Closing flushes the buffered bytes to disk; without it OpenPath could read an empty or
    // partial file.
    file.close();
    // Holds for the UnreadableText row too: a value that is no number still lets the file open
    // without an error prompt, and shows up as an unsolved plan instead.
    ASSERT_TRUE(window_->OpenPath(path));
    EXPECT_TRUE(prompts_->errors.empty());
    const QStringList opened = Figures();
    const planner::PlanResult openedResult = window_->Result();
    EXPECT_EQ(openedResult.Solved(), GetParam().solves);

    // Leaves the first window with no unsaved changes before the second takes its place.
    window_->setWindowModified(false);
    // The rows type decimal points, as in 25.4, so the locale must be one that reads a point as
    // the decimal separator. The shown texts are compared as well, so number formatting counts.
    Open(QLocale(QLocale::English, QLocale::UnitedKingdom));
    GetParam().type(*this);
    EXPECT_EQ(opened, Figures());
    const planner::PlanResult typedResult = window_->Result();
    EXPECT_EQ(openedResult.problems.size(), typedResult.problems.size());
    // Stops the test on a mismatch, since the loop below uses one count to index both results.
    ASSERT_EQ(openedResult.solutionCount, typedResult.solutionCount);
    for (std::size_t index = 0; index < typedResult.solutionCount; ++index) {
        const planner::Solution& fromFile = openedResult.Solutions()[index];
        const planner::Solution& typed = typedResult.Solutions()[index];
        // Exact equality, without a tolerance: centimetres read from the file and lengths typed in
        // another unit must end in the same double.
        EXPECT_EQ(fromFile.focalLength, typed.focalLength);
        EXPECT_EQ(fromFile.panelLens, typed.panelLens);
        EXPECT_EQ(fromFile.lensScreen, typed.lensScreen);
        EXPECT_EQ(fromFile.magnification, typed.magnification);
        // For light and room just their presence is compared here; what the window displays of
        // them is already covered by Figures.
        EXPECT_EQ(fromFile.light.has_value(), typed.light.has_value());
        EXPECT_EQ(fromFile.room.has_value(), typed.room.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Format1, OlderPlanFilesTest,
    testing::Values(OlderPlan{"WorkedCase", R"({
    "format": "skarvel-plan",
    "givens": [
        "focal_length_cm",
        "lens_screen_cm"
    ],
    "panel_diagonal_unit": "cm",
    "solution": 0,
    "unit": "cm",
    "values": {
        "focal_length_cm": 31.5,
        "lens_screen_cm": 335,
        "lens_transmission": 0.9,
        "optics_transmission": 0.5,
        "panel_aspect": "4:3",
        "panel_diagonal_cm": 25.4,
        "panel_transmission": 0.06,
        "screen_gain": 1
    },
    "version": 1
}
)",
                              [](const OlderPlanFilesTest& test) {
                                  // The aspect, the transmissions and the gain in the file are not
                                  // typed, so the figures match only while a new window starts
                                  // with these same values: 4:3, 0.9, 0.5, 0.06 and 1.
                                  test.Type("panelDiagonalEdit", QStringLiteral("25.4"));
                                  test.Type("focalLengthEdit", QStringLiteral("31.5"));
                                  test.Type("lensScreenEdit", QStringLiteral("335"));
                              }},
                    OlderPlan{"ReducingSolution", R"({
    "format": "skarvel-plan",
    "givens": [
        "focal_length_cm",
        "panel_screen_cm"
    ],
    "panel_diagonal_unit": "cm",
    "solution": 1,
    "unit": "cm",
    "values": {
        "focal_length_cm": 31.5,
        "lens_transmission": 0.9,
        "optics_transmission": 0.5,
        "panel_aspect": "4:3",
        "panel_diagonal_cm": 25.4,
        "panel_screen_cm": 400,
        "panel_transmission": 0.06,
        "screen_gain": 1
    },
    "version": 1
}
)",
                              [](const OlderPlanFilesTest& test) {
                                  test.Type("panelDiagonalEdit", QStringLiteral("25.4"));
                                  test.Type("focalLengthEdit", QStringLiteral("31.5"));
                                  test.Type("panelScreenEdit", QStringLiteral("400"));
                                  // Matches "solution": 1 in the file. With f = 31.5 and 400 from
                                  // panel to screen, the lens can stand about 365.5 or 34.5 from
                                  // the screen; the second gives a magnification near 0.09, a
                                  // reduced picture.
                                  QTest::mouseClick(test.Find<QRadioButton>("reducingSolution"),
                                                    Qt::LeftButton);
                              }},
                    OlderPlan{"InchesWithRoomAndLight", R"({
    "format": "skarvel-plan",
    "givens": [
        "focal_length_cm",
        "lens_screen_cm"
    ],
    "panel_diagonal_unit": "in",
    "solution": 0,
    "unit": "in",
    "values": {
        "focal_length_cm": 30.48,
        "lamp_lumens": 10000,
        "lens_screen_cm": 304.8,
        "lens_transmission": 0.9,
        "optics_transmission": 0.5,
        "panel_aspect": "4:3",
        "panel_diagonal_cm": 25.4,
        "panel_transmission": 0.06,
        "room_far_cm": 406.4,
        "room_near_cm": 254,
        "screen_gain": 1,
        "target_luminance": 40
    },
    "version": 1
}
)",
                              [](const OlderPlanFilesTest& test) {
                                  // From centimetres down past metres to inches.
                                  QTest::keyClick(test.Find<QComboBox>("unitCombo"), Qt::Key_Down);
                                  QTest::keyClick(test.Find<QComboBox>("unitCombo"), Qt::Key_Down);
                                  // The panel's diagonal has a unit of its own, one step away from
                                  // centimetres. Both units are set before the numbers, so these
                                  // are entered as inches.
                                  QTest::keyClick(test.Find<QComboBox>("panelDiagonalUnitCombo"),
                                                  Qt::Key_Down);
                                  // The typed inches are the file's centimetres divided by 2.54:
                                  // 10 is 25.4, 12 is 30.48, 120 is 304.8, and the room's 100 and
                                  // 160 are 254 and 406.4.
                                  test.Type("panelDiagonalEdit", QStringLiteral("10"));
                                  test.Type("focalLengthEdit", QStringLiteral("12"));
                                  test.Type("lensScreenEdit", QStringLiteral("120"));
                                  test.Type("roomNearEdit", QStringLiteral("100"));
                                  test.Type("roomFarEdit", QStringLiteral("160"));
                                  test.Type("lampLumensEdit", QStringLiteral("10000"));
                                  test.Type("targetLuminanceEdit", QStringLiteral("40"));
                              }},
                    OlderPlan{"UnreadableText", R"({
    "format": "skarvel-plan",
    "givens": [
        "focal_length_cm",
        "lens_screen_cm"
    ],
    "panel_diagonal_unit": "cm",
    "solution": 0,
    "unit": "cm",
    "values": {
        "focal_length_cm": "3l.5",
        "lens_screen_cm": 335,
        "lens_transmission": 0.9,
        "optics_transmission": 0.5,
        "panel_aspect": "4:3",
        "panel_diagonal_cm": 25.4,
        "panel_transmission": 0.06,
        "screen_gain": 1
    },
    "version": 1
}
)",
                              [](const OlderPlanFilesTest& test) {
                                  test.Type("panelDiagonalEdit", QStringLiteral("25.4"));
                                  // A letter l stands where a digit 1 would. The field opened from
                                  // the file must show this same text, and the plan must stay
                                  // unsolved, hence the false that ends the row.
                                  test.Type("focalLengthEdit", QStringLiteral("3l.5"));
                                  test.Type("lensScreenEdit", QStringLiteral("335"));
                              },
                              false}),
    [](const testing::TestParamInfo<OlderPlan>& plan) { return std::string(plan.param.name); });

} // namespace
} // namespace skarvel::test
