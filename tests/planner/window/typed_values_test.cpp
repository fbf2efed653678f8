// What the user typed stays typed: lengths keep their number and unit through
// every change of the window's unit and through a file, a length may be typed
// with its own unit, the two givens show as such to eyes and to assistive
// tools, and a pinned focal length stays given.

#include "planner/output/unit_choice.h"
#include "tests/planner/window/window_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

#include <ostream>
#include <string>

namespace skarvel::test {
namespace {

using planner::UnitChoice;

class TypedValuesTest : public PlannerWindowTest {
  protected:
    QString PathOf(const char* name) const { return directory_.filePath(QString::fromLatin1(name)); }

    // Chooses the window's unit by keyboard, as a user steps through the list.
    void ChooseUnit(UnitChoice unit) const
    {
        auto* const combo = Find<QComboBox>("unitCombo");
        const int to = static_cast<int>(unit);
        while (combo->currentIndex() != to)
            QTest::keyClick(combo, combo->currentIndex() < to ? Qt::Key_Down : Qt::Key_Up);
    }

    QJsonObject SavedPlan(const char* name) const
    {
        prompts_->filesToSave.push_back(PathOf(name));
        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QFile file(PathOf(name) + QStringLiteral(".skarvelplan"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    void TypeWorkedCase() const
    {
        Type("panelDiagonalEdit", QStringLiteral("25.4"));
        Type("focalLengthEdit", QStringLiteral("31.5"));
        Type("lensScreenEdit", QStringLiteral("335"));
    }

    QTemporaryDir directory_;
};

struct UnitStep {
    UnitChoice unit;
    const char* focalLength;
    const char* lensScreen;
    const char* panelLens;
};

// The worked case's givens through a round of units: each unit shows them
// with its decimals, and the unit they were typed in shows them as typed.
// Saved from inches, the file holds what was typed, not the centimetres of
// inches rounded.
TEST_F(TypedValuesTest, GivenValuesShowAsTypedAfterARoundOfUnitsAndSaveAsTyped)
{
    TypeWorkedCase();
    const UnitStep round[] = {
        {UnitChoice::Inch, "12.4", "131.89", "13.69"},
        {UnitChoice::Millimetre, "315", "3350", "347.7"},
        {UnitChoice::Metre, "0.315", "3.35", "0.3477"},
        {UnitChoice::Centimetre, "31.5", "335", "34.77"},
    };
    for (const UnitStep& step : round) {
        ChooseUnit(step.unit);
        SCOPED_TRACE(planner::RowOf(step.unit).fileKey.data());
        EXPECT_EQ(Text("focalLengthEdit"), QString::fromLatin1(step.focalLength));
        EXPECT_EQ(Text("lensScreenEdit"), QString::fromLatin1(step.lensScreen));
        EXPECT_EQ(Text("panelLensEdit"), QString::fromLatin1(step.panelLens));
    }
    ChooseUnit(UnitChoice::Inch);
    const QJsonObject plan = SavedPlan("inches");
    EXPECT_EQ(plan.value("unit").toString(), QStringLiteral("in"));
    EXPECT_EQ(plan.value("values").toObject().value("focal_length_cm").toDouble(), 31.5);
    const QJsonObject typed = plan.value("typed").toObject().value("focal_length_cm").toObject();
    EXPECT_EQ(typed.value("number").toDouble(), 31.5);
    EXPECT_EQ(typed.value("unit").toString(), QStringLiteral("cm"));

    QTest::keyClick(window_.get(), Qt::Key_N, Qt::ControlModifier);
    prompts_->filesToOpen.push_back(PathOf("inches.skarvelplan"));
    QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("12.4"));
    ChooseUnit(UnitChoice::Centimetre);
    EXPECT_EQ(Text("focalLengthEdit"), QStringLiteral("31.5"));
    EXPECT_EQ(Text("lensScreenEdit"), QStringLiteral("335"));
}

struct LengthWithUnit {
    const char* name;
    QLocale locale;
    const char* typed;
    // Panel to lens for f = 31.5 cm and the typed distance to the screen.
    const char* panelLens;
};

void PrintTo(const LengthWithUnit& c, std::ostream* out)
{
    *out << c.name;
}

class LengthsWithUnits : public TypedValuesTest, public testing::WithParamInterface<LengthWithUnit> {
  protected:
    void SetUp() override { Open(GetParam().locale); }
};

// A length typed with its own unit is read in that unit, as the command
// reads it, and keeps showing as typed whatever the window's unit; the
// field's unit says that a unit may be typed.
TEST_P(LengthsWithUnits, AreReadInTheirUnitAndShownAsTyped)
{
    Type("panelDiagonalEdit", QStringLiteral("25.4"));
    Type("focalLengthEdit", QStringLiteral("31.5"));
    Type("lensScreenEdit", QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(Message("lensScreenEdit"), QString());
    EXPECT_EQ(Text("panelLensEdit"), QString::fromUtf8(GetParam().panelLens));
    ChooseUnit(UnitChoice::Inch);
    EXPECT_EQ(Text("lensScreenEdit"), QString::fromUtf8(GetParam().typed));
    EXPECT_TRUE(Edit("lensScreenEdit")->toolTip().contains(QStringLiteral("3.5 m")))
        << Edit("lensScreenEdit")->toolTip().toStdString();
}

// 31.5 · 350 / (350 − 31.5) = 34.615… cm; 31.5 · 304.8 / 273.3 = 35.130… cm.
INSTANTIATE_TEST_SUITE_P(
    Typed, LengthsWithUnits,
    testing::Values(LengthWithUnit{"Metres", QLocale(QLocale::English), "3.5 m", "34.62"},
                    LengthWithUnit{"Millimetres", QLocale(QLocale::English), "3500mm", "34.62"},
                    LengthWithUnit{"Inches", QLocale(QLocale::English), "120 in", "35.13"},
                    LengthWithUnit{"GermanMetres", QLocale(QLocale::German), "3,5 m", "34,62"},
                    LengthWithUnit{"GermanInches", QLocale(QLocale::German), "120 Zoll", "35,13"}),
    [](const testing::TestParamInfo<LengthWithUnit>& row) { return std::string(row.param.name); });

// The givens' locks differ in more than a shade: a shut padlock on a framed
// button for the two givens, an open one on a flat button for the others;
// assistive tools read each lock as a checkable button that is checked when
// its value is given.
TEST_F(TypedValuesTest, TheLocksShowWhichTwoAreGiven)
{
    TypeWorkedCase();
    int given = 0;
    for (QToolButton* const lock : window_->findChildren<QToolButton*>()) {
        if (!lock->objectName().endsWith(QStringLiteral("Lock")))
            continue;
        SCOPED_TRACE(lock->objectName().toStdString());
        given += lock->isChecked() ? 1 : 0;
        QAccessibleInterface* const access = QAccessible::queryAccessibleInterface(lock);
        ASSERT_NE(access, nullptr);
        EXPECT_TRUE(access->state().checkable);
        EXPECT_EQ(access->state().checked, lock->isChecked());
        EXPECT_TRUE(access->text(QAccessible::Name).endsWith(QStringLiteral(" given")));
        EXPECT_TRUE(lock->autoRaise());
        const QIcon icon = lock->icon();
        ASSERT_FALSE(icon.isNull());
        const QSize size = lock->iconSize();
        EXPECT_NE(icon.pixmap(size, QIcon::Normal, QIcon::On).toImage(),
                  icon.pixmap(size, QIcon::Normal, QIcon::Off).toImage());
    }
    EXPECT_EQ(given, 2);
    EXPECT_TRUE(Locked("focalLengthEdit"));
    EXPECT_TRUE(Locked("lensScreenEdit"));
}

// Pinned, the focal length stays given while other values are typed: each
// takes the place of the other given. The pin is a checked button to
// assistive tools.
TEST_F(TypedValuesTest, APinnedFocalLengthStaysGiven)
{
    TypeWorkedCase();
    auto* const pin = Find<QToolButton>("focalLengthPin");
    QTest::mouseClick(pin, Qt::LeftButton);
    QAccessibleInterface* const access = QAccessible::queryAccessibleInterface(pin);
    ASSERT_NE(access, nullptr);
    EXPECT_TRUE(access->state().checked);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Pin the focal length"));

    Type("pictureWidthEdit", QStringLiteral("200"));
    EXPECT_TRUE(Locked("focalLengthEdit"));
    EXPECT_TRUE(Locked("pictureWidthEdit"));
    EXPECT_FALSE(Locked("lensScreenEdit"));
    // Without the pin the focal length, given longest ago, would give way here.
    Type("panelLensEdit", QStringLiteral("34"));
    EXPECT_TRUE(Locked("focalLengthEdit"));
    EXPECT_TRUE(Locked("panelLensEdit"));
    EXPECT_FALSE(Locked("pictureWidthEdit"));

    QTest::mouseClick(pin, Qt::LeftButton);
    EXPECT_FALSE(access->state().checked);
    Type("lensScreenEdit", QStringLiteral("335"));
    EXPECT_FALSE(Locked("focalLengthEdit"));
}

// The pin, the order of the givens and the workshop table's step go into the
// plan's file and come back with it: the next value typed after opening
// replaces the same given as before saving.
TEST_F(TypedValuesTest, ThePinTheGivensOrderAndTheStepAreSaved)
{
    TypeWorkedCase();
    Type("pictureWidthEdit", QStringLiteral("2 m"));
    ASSERT_TRUE(Locked("lensScreenEdit"));
    auto* const menu = Find<QMenu>("workshopStepMenu");
    QAction* step25 = nullptr;
    for (QAction* const action : menu->actions()) {
        if (action->data().toDouble() == 25.0)
            step25 = action;
    }
    ASSERT_NE(step25, nullptr);
    EXPECT_EQ(step25->text(), QStringLiteral("25\u00a0cm"));
    step25->trigger();
    QTest::mouseClick(Find<QToolButton>("focalLengthPin"), Qt::LeftButton);
    ASSERT_TRUE(Locked("focalLengthEdit"));
    ASSERT_TRUE(Locked("pictureWidthEdit"));

    const QJsonObject plan = SavedPlan("pinned");
    EXPECT_TRUE(plan.value("focal_length_pinned").toBool());
    EXPECT_EQ(plan.value("workshop_step_cm").toDouble(), 25.0);

    QTest::keyClick(window_.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(Find<QToolButton>("focalLengthPin")->isChecked());
    prompts_->filesToOpen.push_back(PathOf("pinned.skarvelplan"));
    QTest::keyClick(window_.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(Find<QToolButton>("focalLengthPin")->isChecked());
    EXPECT_EQ(Text("pictureWidthEdit"), QStringLiteral("2 m"));
    for (QAction* const action : menu->actions())
        EXPECT_EQ(action->isChecked(), action->data().toDouble() == 25.0) << action->text().toStdString();
    Type("lensScreenEdit", QStringLiteral("335"));
    EXPECT_TRUE(Locked("focalLengthEdit"));
    EXPECT_FALSE(Locked("pictureWidthEdit"));
}

} // namespace
} // namespace skarvel::test
