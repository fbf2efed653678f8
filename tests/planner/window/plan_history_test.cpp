// Undo and redo for the whole plan, through the keys a user presses: a value
// typed key by key comes back whole, one typed again is no step, the unit,
// the givens and the choice of answer come back too, undoing to the saved
// plan clears the changed mark, and a new or opened plan has nothing to undo.
#include "tests/planner/window/window_fixture.h"

#include <QAction>
#include <QRadioButton>
#include <QTemporaryDir>

namespace skarvel::test {
namespace {

class PlanHistoryTest : public PlannerWindowTest {
  protected:
    // The keys go where the user's focus is, a field as often as not.
    QWidget* Focus() const
    {
        QWidget* const focus = QApplication::focusWidget();
        return focus ? focus : window_.get();
    }
    void Undo() const { QTest::keyClick(Focus(), Qt::Key_Z, Qt::ControlModifier); }
    void Redo(Qt::KeyboardModifiers modifiers = Qt::ControlModifier | Qt::ShiftModifier,
              Qt::Key key = Qt::Key_Z) const
    {
        QTest::keyClick(Focus(), key, modifiers);
    }
};

// Ctrl+Z in a field undoes the plan's last change, not only that field's,
// and each value typed is one step however many keys it took.
TEST_F(PlanHistoryTest, EachValueTypedIsOneStepBackAndForth)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    ASSERT_EQ(Text("panelLensEdit"), QStringLiteral("34.77"));

    Undo();
    EXPECT_EQ(Text("lensScreenEdit"), QString());
    EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("31.5"));
    EXPECT_TRUE(Find<QAction>("redoAction")->isEnabled());
    Undo();
    EXPECT_EQ(Text("focalLengthEdit"), QString());
    EXPECT_FALSE(Find<QAction>("undoAction")->isEnabled());

    Redo();
    EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("31.5"));
    Redo(Qt::ControlModifier, Qt::Key_Y);
    EXPECT_EQ(Text("lensScreenEdit"), QStringLiteral("335"));
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("34.77"));
    EXPECT_FALSE(Find<QAction>("redoAction")->isEnabled());

    // Moving in the field ends a step of typing: the next key is a step of its own.
    QLineEdit* const lens = Edit("lensScreenEdit");
    QTest::keyClick(lens, Qt::Key_End);
    QTest::keyClick(lens, Qt::Key_0);
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("31.80"));
    Undo();
    EXPECT_EQ(lens->text(), QStringLiteral("335"));
    EXPECT_EQ(Text("panelLensEdit"), QStringLiteral("34.77"));
}

// A value selected and typed again leaves the plan as it was: no step.
TEST_F(PlanHistoryTest, AValueTypedAgainIsNoStep)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    Type("lensScreenEdit", QStringLiteral("335"));
    Undo();
    EXPECT_EQ(Text("lensScreenEdit"), QString());
    EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("31.5"));
}

TEST_F(PlanHistoryTest, UnitGivenAndChoiceOfAnswerComeBack)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));

    auto* const unit = Find<QComboBox>("unitCombo");
    QTest::keyClick(unit, Qt::Key_Down);
    ASSERT_EQ(Text("focalLengthEdit"), QStringLiteral("0.315"));
    Undo();
    EXPECT_EQ(unit->currentIndex(), 1);
    EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("31.5"));

    QTest::mouseClick(Find<QAbstractButton>("panelLensLock"), Qt::LeftButton);
    ASSERT_TRUE(Locked("panelLensEdit"));
    ASSERT_FALSE(Locked("focalLengthEdit"));
    Undo();
    EXPECT_FALSE(Locked("panelLensEdit"));
    EXPECT_TRUE(Locked("focalLengthEdit"));
    EXPECT_TRUE(Locked("lensScreenEdit"));

    // Focal length and panel to screen: two answers.
    Type("panelScreenEdit", QStringLiteral("369.77"));
    Type("focalLengthEdit", QStringLiteral("31.5"));
    auto* const reducing = Find<QRadioButton>("reducingSolution");
    ASSERT_TRUE(reducing->isVisible());
    QTest::mouseClick(reducing, Qt::LeftButton);
    ASSERT_TRUE(reducing->isChecked());
    Undo();
    EXPECT_TRUE(Find<QRadioButton>("enlargingSolution")->isChecked());
    Redo();
    EXPECT_TRUE(reducing->isChecked());
}

// The title's changed mark follows undo: back at the saved plan it goes,
// a step forward brings it again.
TEST_F(PlanHistoryTest, UndoToTheSavedPlanClearsTheChangedMark)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    const QTemporaryDir directory;
    prompts_->filesToSave.push_back(directory.filePath(QStringLiteral("plan.skarvelplan")));
    QTest::keyClick(Edit("lensScreenEdit"), Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(window_->isWindowModified());

    Type("lensScreenEdit", QStringLiteral("400"));
    EXPECT_TRUE(window_->isWindowModified());
    Undo();
    EXPECT_EQ(Text("lensScreenEdit"), QStringLiteral("335"));
    EXPECT_FALSE(window_->isWindowModified());
    Undo();
    EXPECT_TRUE(window_->isWindowModified());
    Redo();
    EXPECT_FALSE(window_->isWindowModified());
    EXPECT_EQ(window_->Path(), directory.filePath(QStringLiteral("plan.skarvelplan")));
}

TEST_F(PlanHistoryTest, NewAndOpenedPlansHaveNothingToUndo)
{
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QStringLiteral("335"));
    const QTemporaryDir directory;
    const QString path = directory.filePath(QStringLiteral("plan.skarvelplan"));
    prompts_->filesToSave.push_back(path);
    ASSERT_TRUE(window_->Save());
    Type("lensScreenEdit", QStringLiteral("400"));
    prompts_->unsavedChoices.push_back(UnsavedChoice::Discard);
    ASSERT_TRUE(window_->OpenPath(path));
    auto* const undo = Find<QAction>("undoAction");
    EXPECT_FALSE(undo->isEnabled());
    Undo();
    EXPECT_EQ(Text("lensScreenEdit"), QStringLiteral("335"));

    Type("lensScreenEdit", QStringLiteral("400"));
    prompts_->unsavedChoices.push_back(UnsavedChoice::Discard);
    QTest::keyClick(Edit("lensScreenEdit"), Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(undo->isEnabled());
    Undo();
    EXPECT_EQ(Text("lensScreenEdit"), QString());
    EXPECT_FALSE(window_->isWindowModified());
}

} // namespace
} // namespace skarvel::test
