// The light engine's figures in the results, as the user reads them, against
// the model's solve of the same plan.
#include "tests/planner/window/window_fixture.h"

#include "planner/model/plan.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

namespace skarvel::test {
namespace {

class LightEngineResultsTest : public PlannerWindowTest {
  protected:
    void OpenLightEngine() const
    {
        auto* const box = Find<QGroupBox>("lightEngineGroup");
        if (box->isChecked())
            return;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        ASSERT_TRUE(box->isChecked());
    }

    // Picks the kind in its box with the keyboard, as the user does.
    void ChooseLampKind(const QString& kind) const
    {
        auto* const combo = Find<QComboBox>("lampKindCombo");
        combo->setFocus();
        QTest::keyClick(combo, kind == QStringLiteral("led") ? Qt::Key_Down : Qt::Key_Up);
    }

    // Presses the button with the keyboard, as Tab reaches it.
    void Press(const char* name) const
    {
        auto* const button = Find<QToolButton>(name);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    }

    // Adds a mirror with its button and types its distance and reflectance
    // into the new row's cells, keeping the 45° it comes with.
    void AddMirror(const QString& distance, const QString& reflectance) const
    {
        Press("mirrorAddButton");
        auto* const table = Find<QTableWidget>("mirrorTable");
        const int row = table->rowCount() - 1;
        table->setFocus();
        for (const auto& [column, text] : {std::pair{0, distance}, std::pair{2, reflectance}}) {
            table->setCurrentCell(row, column);
            QTest::keyClick(table, Qt::Key_F2);
            QWidget* const editor = QApplication::focusWidget();
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
        }
    }

    // The worked 15" panel behind a 22 cm collimator and a 33 cm field Fresnel.
    void TypeWorkedEngine(const QString& kind) const
    {
        Type("panelDiagonalEdit", QStringLiteral("38.1"));
        Type("fNumberEdit", QStringLiteral("4"));
        Type("focalLengthEdit", QStringLiteral("31.5"));
        Type("lensScreenEdit", QStringLiteral("335"));
        Type("lampLumensEdit", QStringLiteral("8000"));
        OpenLightEngine();
        Type("lampSizeEdit", QStringLiteral("2"));
        ChooseLampKind(kind);
        Type("lampWattsEdit", QStringLiteral("100"));
        Type("collimatorFresnelEdit", QStringLiteral("22"));
        Type("fieldFresnelEdit", QStringLiteral("33"));
        Type("lampFresnelEdit", QStringLiteral("22"));
        if (Find<QTableWidget>("mirrorTable")->rowCount() == 0)
            AddMirror(QStringLiteral("20"), QStringLiteral("0.8"));
        Type("ambientLuxEdit", QStringLiteral("5"));
        Type("panelContrastEdit", QStringLiteral("500"));
    }

    static planner::PlanInput WorkedInput(planner::LampKind kind)
    {
        planner::PlanInput input;
        input.panelDiagonal = 38.1;
        input.fNumber = 4.0;
        input.Give(planner::Field::FocalLength, 31.5);
        input.Give(planner::Field::LensScreen, 335.0);
        input.lampLumens = 8000.0;
        planner::LightEngineInput& e = input.lightEngine;
        e.lampSize = 2.0;
        e.lampKind = kind;
        e.lampWatts = 100.0;
        e.collimatorFresnel = 22.0;
        e.fieldFresnel = 33.0;
        e.lampFresnel = 22.0;
        // A thin lens: its glass stands at its principal planes.
        e.mirrors = {planner::Mirror{20.0, 45.0, 0.8}};
        e.ambientLux = 5.0;
        e.panelContrast = 500.0;
        return input;
    }

    QLabel* Result(const char* name) const
    {
        auto* const label = window_->findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_TRUE(label && label->isVisible()) << name;
        return label;
    }

    // The figure's leading number, as the English window writes it.
    double NumberOf(const char* name) const
    {
        QLabel* const label = Result(name);
        if (!label)
            return std::nan("");
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^[0-9,]+(\\.[0-9]+)?")).match(label->text());
        EXPECT_TRUE(match.hasMatch()) << name << ": " << label->text().toStdString();
        return match.captured(0).remove(QLatin1Char(',')).toDouble();
    }

    // The text a screen reader reads for the figure: its name and its value.
    static std::pair<QString, QString> Spoken(QLabel* label)
    {
        QAccessibleInterface* const a = QAccessible::queryAccessibleInterface(label);
        return {a->text(QAccessible::Name), a->text(QAccessible::Description)};
    }

    QStringList Notes() const
    {
        QStringList notes;
        for (QLabel* const label : window_->findChildren<QLabel*>(QStringLiteral("lightEngineNote")))
            if (label->isVisible())
                notes << label->text();
        return notes;
    }
};

// Each figure is written to its shown digits: it lies within half a unit of
// its last digit from the model's.
TEST_F(LightEngineResultsTest, TheFiguresAreTheModelsForAnLedAndAnArc)
{
    for (const auto& [text, kind] : {std::pair{QStringLiteral("led"), planner::LampKind::FlatLed},
                                     std::pair{QStringLiteral("arc"), planner::LampKind::Arc}}) {
        SCOPED_TRACE(text.toStdString());
        TypeWorkedEngine(text);
        const planner::PlanResult result = planner::Solve(WorkedInput(kind));
        ASSERT_TRUE(result.Solved());
        const planner::Solution& s = result.Solutions()[0];
        ASSERT_TRUE(s.lightEngine && s.lightEngine->condenser);
        const planner::LightEngineFigures& e = *s.lightEngine;
        const planner::CondenserFigures& c = *e.condenser;

        EXPECT_NEAR(NumberOf("lampFresnelResult"), *c.lampDistance, 0.005);
        EXPECT_NEAR(NumberOf("lampImageResult"), c.image->distance, 0.005);
        EXPECT_NEAR(NumberOf("lampImageDiameterResult"), *c.imageDiameter, 0.005);
        EXPECT_NEAR(NumberOf("lensPupilDiameterResult"), *e.pupilDiameter, 0.005);
        EXPECT_NEAR(NumberOf("lightIntoLensResult"), *c.shareIntoLens * 100.0, 0.5);
        EXPECT_NEAR(NumberOf("condenserCornerResult"), *c.cornerBrightness * 100.0, 0.5);
        // With a condenser the picture's corner is the condenser's, not the lens's cos⁴.
        EXPECT_NEAR(NumberOf("cornerFallOffResult"), *c.cornerBrightness * 100.0, 0.5);
        EXPECT_NEAR(NumberOf("contrastOnScreenResult"), *e.contrastOnScreen, 0.5);
        EXPECT_NEAR(NumberOf("airflowResult"), e.airflow->cubicMetresPerHour, 0.05);
        EXPECT_TRUE(Result("airflowResult")
                        ->text()
                        .contains(QStringLiteral("%1 CFM").arg(e.airflow->cubicFeetPerMinute, 0, 'f', 1)));

        const QStringList notes = Notes();
        const planner::MirrorSize& m = e.mirrors[0];
        EXPECT_TRUE(
            notes.contains(QStringLiteral("Mirror 1: at least %1 × %2 cm (width × height along the fold), "
                                          "%3 cm of it beyond the axis")
                               .arg(m.acrossFold, 0, 'f', 2)
                               .arg(m.alongFold, 0, 'f', 2)
                               .arg(m.farPart, 0, 'f', 2)))
            << notes.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(notes.contains(
            QStringLiteral("Mirror 1 is an ordinary mirror: its front glass shows a ghost picture.")));
        EXPECT_TRUE(
            notes.contains(QStringLiteral("An odd number of mirrors: mirror the picture on the panel.")));
        EXPECT_TRUE(notes.filter(QStringLiteral("upper bound")).size() == 1);

        if (kind == planner::LampKind::FlatLed) {
            // cos⁴(atan(19.05/22)) = 0.33.
            EXPECT_NEAR(*c.cornerBrightness, 0.33, 0.005);
            EXPECT_NEAR(NumberOf("etendueRatioResult"), *e.etendueRatio, 0.005);
            EXPECT_NEAR(NumberOf("lumensCeilingResult"), *e.lumens->ceiling, 0.5);
        } else {
            // cos³(atan(19.05/22)) = 0.43.
            EXPECT_NEAR(*c.cornerBrightness, 0.43, 0.005);
            const QString reason = QStringLiteral("— (not for an arc lamp: it depends on the reflector)");
            EXPECT_EQ(Result("etendueRatioResult")->text(), reason);
            EXPECT_EQ(Result("lumensCeilingResult")->text(), reason);
        }
        const auto [name, description] = Spoken(Result("lampImageResult"));
        EXPECT_EQ(name, QStringLiteral("Lamp image beyond the panel"));
        EXPECT_EQ(description, Result("lampImageResult")->text());
    }
}

// Without the f-number the pupil, the share and the étendue are left out,
// each saying so in the command's words.
TEST_F(LightEngineResultsTest, AFigureLeftOutSaysWhy)
{
    TypeWorkedEngine(QStringLiteral("led"));
    Type("fNumberEdit", QString());
    EXPECT_EQ(Result("lensPupilDiameterResult")->text(), QStringLiteral("— (needs the f-number)"));
    EXPECT_EQ(Result("lightIntoLensResult")->text(), QStringLiteral("— (needs the f-number)"));
    EXPECT_EQ(Result("etendueRatioResult")->text(),
              QStringLiteral("— (needs the lamp size and the f-number)"));
    EXPECT_TRUE(Notes().contains(
        QStringLiteral("The mirror sizes leave out the pupil's width (needs the f-number).")));
}

// A plan without the light engine shows none of its lines.
TEST_F(LightEngineResultsTest, APlanWithoutTheLightEngineShowsNoneOfItsLines)
{
    TypeWorkedEngine(QStringLiteral("led"));
    for (const char* name : {"lampSizeEdit", "lampWattsEdit", "collimatorFresnelEdit", "fieldFresnelEdit",
                             "lampFresnelEdit", "ambientLuxEdit", "panelContrastEdit"})
        Type(name, QString());
    Press("mirrorRemoveButton");
    auto* const heading = window_->findChild<QLabel*>(QStringLiteral("lightEngineResultsHeading"));
    ASSERT_NE(heading, nullptr);
    EXPECT_FALSE(heading->isVisible());
    for (QLabel* const value : window_->findChildren<QLabel*>())
        EXPECT_FALSE(value->isVisible() && value->objectName() == QStringLiteral("lightEngineNote"));
}

// The lamp's kind is a choice in its box; the plan keeps the command's word
// for it, and undo takes the choice back.
TEST_F(LightEngineResultsTest, TheLampKindIsChosenInItsBoxAndUndone)
{
    TypeWorkedEngine(QStringLiteral("led"));
    auto* const combo = Find<QComboBox>("lampKindCombo");
    EXPECT_EQ(combo->currentData().toString(), QStringLiteral("led"));
    // The condenser's corner: cos⁴ for the LED, cos³ for the arc.
    EXPECT_EQ(NumberOf("condenserCornerResult"), 33.0);
    ChooseLampKind(QStringLiteral("arc"));
    EXPECT_EQ(NumberOf("condenserCornerResult"), 43.0);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Arc lamp"));
    QTest::keyClick(combo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(NumberOf("condenserCornerResult"), 33.0);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Flat LED"));
    QAccessibleInterface* const a = QAccessible::queryAccessibleInterface(combo);
    // Qt's combo box reads its current item as its name; the field's name is
    // the widget's own, and the description says what the two kinds mean.
    EXPECT_EQ(combo->accessibleName(), QStringLiteral("Lamp kind"));
    EXPECT_TRUE(a->text(QAccessible::Description).contains(QStringLiteral("cos⁴")));
    EXPECT_FALSE(combo->toolTip().isEmpty());
}

// The mirrors' list: added, edited and removed with its buttons and cells,
// each edit reaching the plan (the results' mirror lines) and undone in one
// step; an ordinary mirror warns of its ghost picture at the list; no more
// than four.
TEST_F(LightEngineResultsTest, TheMirrorListsEditsReachThePlan)
{
    TypeWorkedEngine(QStringLiteral("led"));
    const auto mirrorLines = [this] { return Notes().filter(QStringLiteral("at least")).size(); };
    EXPECT_EQ(mirrorLines(), 1);
    auto* const warning = Find<QLabel>("mirrorWarning");
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->text(),
              QStringLiteral("Mirror 1 is an ordinary mirror: its front glass shows a ghost picture."));
    AddMirror(QStringLiteral("40"), QStringLiteral("0.97"));
    EXPECT_EQ(mirrorLines(), 2);
    // Two mirrors: the picture is the right way round.
    EXPECT_FALSE(
        Notes().contains(QStringLiteral("An odd number of mirrors: mirror the picture on the panel.")));
    auto* const table = Find<QTableWidget>("mirrorTable");
    // The history keeps one field's edits in a row as one step: adding the
    // mirror and typing its distance go back together.
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(mirrorLines(), 1);
    AddMirror(QStringLiteral("40"), QStringLiteral("0.97"));
    AddMirror(QStringLiteral("60"), QStringLiteral("0.97"));
    AddMirror(QStringLiteral("80"), QStringLiteral("0.97"));
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_FALSE(Find<QToolButton>("mirrorAddButton")->isEnabled());
    table->setFocus();
    table->setCurrentCell(0, 0);
    Press("mirrorRemoveButton");
    EXPECT_FALSE(warning->isVisible()) << "the ordinary mirror was the first";
    ASSERT_NE(table->item(0, 0), nullptr);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("40"));
    EXPECT_EQ(mirrorLines(), 3);
}

} // namespace
} // namespace skarvel::test
