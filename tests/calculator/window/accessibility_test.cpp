// What assistive technology reads from the window, through Qt's accessibility
// interfaces: a German name for every control, each result label named after
// its figure with the figure as its value, the sliders' values.

#include "tests/calculator/window/window_fixture.h"

#include "calculator/window/layout_table.h"
#include "core/units.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

#include <gtest/gtest.h>

namespace skarvel::test {
namespace {

using Accessibility = WindowTest;

QAccessibleInterface* InterfaceOf(QWidget* control)
{
    QAccessibleInterface* const found = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(found, nullptr) << control->objectName().toStdString();
    return found;
}

TEST_F(Accessibility, EveryControlHasAGermanName)
{
    struct Named {
        const char* control;
        const char* name;
        QAccessible::Role role;
    };
    const Named named[] = {
        {"Edit1", "Diagonale in cm", QAccessible::EditableText},
        {"Edit4", "Diagonale in Zoll", QAccessible::EditableText},
        {"Edit2", "Objektivbrennweite in cm", QAccessible::EditableText},
        {"Edit3", "Projektionsabstand in cm", QAccessible::EditableText},
        {"TrackBar1", "Diagonale in mm", QAccessible::Slider},
        {"TrackBar2", "Objektivbrennweite in mm", QAccessible::Slider},
        {"TrackBar3", "Projektionsabstand in cm", QAccessible::Slider},
        {"Button1", "Berechnen", QAccessible::Button},
        {"Button2", "Zoll in cm umrechnen", QAccessible::Button},
        {"Button3", "cm in Zoll umrechnen", QAccessible::Button},
        {"GroupBox1", "LCD Panel oder TFT Monitor", QAccessible::Grouping},
        {"GroupBox2", "Objektivbrennweite", QAccessible::Grouping},
        {"GroupBox3", "Projektionsabstand", QAccessible::Grouping},
        {"Label8", "Bilddiagonale", QAccessible::StaticText},
        {"Label10", "Objektweite", QAccessible::StaticText},
        {"Label12", "Vergrößerung", QAccessible::StaticText},
        {"Label13", "Breite 16:9", QAccessible::StaticText},
        {"Label14", "Höhe 16:9", QAccessible::StaticText},
        {"Label15", "Höhe 4:3", QAccessible::StaticText},
        {"Label16", "Breite 4:3", QAccessible::StaticText},
        {"Label17", "Diagonale 16:9", QAccessible::StaticText},
        {"Label18", "Diagonale 4:3", QAccessible::StaticText},
        {"Label9", "Objektweite :", QAccessible::StaticText}, // a caption names itself
        {"Label19", "cm", QAccessible::StaticText},
        {"Image1", "Aufbauskizze", QAccessible::Graphic},
        {"Image2", "Formatdiagramm", QAccessible::Graphic},
    };
    for (const Named& expected : named) {
        QAccessibleInterface* const control = InterfaceOf(form_->Control(expected.control));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->text(QAccessible::Name), QString::fromUtf8(expected.name)) << expected.control;
        EXPECT_EQ(control->role(), expected.role) << expected.control;
    }
    // Qt names a combo box by its text on this system and leaves its name to
    // the caption label beside it, "Format :", which labels it; elsewhere the
    // combo's own name, "Format", is read.
    QWidget* const combo = form_->Control("ComboBox1");
    EXPECT_EQ(combo->accessibleName(), "Format");
    const auto labelled = InterfaceOf(form_->Control("Label3"))->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.front().first, InterfaceOf(combo));

    // And no control of the window goes without a name.
    for (const ControlRow& row : CalculatorLayout) {
        QAccessibleInterface* const control = InterfaceOf(form_->Control(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(control->text(QAccessible::Name).trimmed().isEmpty()) << row.name;
    }
}

TEST_F(Accessibility, AResultLabelGivesItsFigureAsValueAndDescription)
{
    LabelControl* const label = form_->Label(ResultLabel::ObjectDistance);
    QAccessibleInterface* const control = InterfaceOf(label);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(QAccessible::Value), "");

    form_->computeButton->Click();
    const FigureTexts figures = Figures();
    ASSERT_EQ(figures, Expected(0));
    for (std::size_t index = 0; index < ResultLabelCount; ++index) {
        QAccessibleInterface* const result = InterfaceOf(form_->Label(static_cast<ResultLabel>(index)));
        ASSERT_NE(result, nullptr);
        const QString figure = QString::fromStdString(figures.texts[index]);
        EXPECT_FALSE(figure.isEmpty()) << index;
        EXPECT_EQ(result->text(QAccessible::Value), figure) << index;
        EXPECT_EQ(result->text(QAccessible::Description), figure) << index;
    }
    // The name stays the figure's, whatever the label shows.
    EXPECT_EQ(control->text(QAccessible::Name), "Objektweite");
    // A caption has no separate value.
    QAccessibleInterface* const caption = InterfaceOf(form_->Control("Label9"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(QAccessible::Value), "");
}

TEST_F(Accessibility, SlidersExposeTheirValueAndTakeNewOnes)
{
    struct Slider {
        SliderControl* slider;
        int min, max, start;
    };
    const Slider sliders[] = {
        {form_->panelDiagonalSlider, 1, 500, 254},
        {form_->focalLengthSlider, 1, 500, 315},
        {form_->distanceSlider, 51, 1000, 335},
    };
    for (const Slider& expected : sliders) {
        QAccessibleInterface* const control = InterfaceOf(expected.slider);
        ASSERT_NE(control, nullptr);
        QAccessibleValueInterface* const value = control->valueInterface();
        ASSERT_NE(value, nullptr) << expected.slider->objectName().toStdString();
        EXPECT_EQ(value->currentValue().toInt(), expected.start);
        EXPECT_EQ(value->minimumValue().toInt(), expected.min);
        EXPECT_EQ(value->maximumValue().toInt(), expected.max);
    }

    // A key press moves the value that is read.
    QAccessibleValueInterface* const diagonal = InterfaceOf(form_->panelDiagonalSlider)->valueInterface();
    form_->panelDiagonalSlider->setFocus();
    QTest::keyClick(form_->panelDiagonalSlider, Qt::Key_Right);
    EXPECT_EQ(diagonal->currentValue().toInt(), 255);

    // A value set by assistive technology moves the slider as the user would:
    // the edit follows and the figures are computed.
    diagonal->setCurrentValue(300);
    EXPECT_EQ(form_->panelDiagonalSlider->Position(), 300);
    EXPECT_EQ(form_->panelDiagonalEdit->Text(), MillimetreSliderText(300));
    EXPECT_EQ(Figures(), Expected(0));
}

} // namespace
} // namespace skarvel::test
