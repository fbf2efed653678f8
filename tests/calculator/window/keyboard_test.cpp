#include "tests/calculator/window/window_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace skarvel::test {
namespace {

using Keyboard = WindowTest;

const std::vector<const char*> TabOrder{"Edit1",   "Edit2",   "Edit3",     "Button1",   "TrackBar1", "Edit4",
                                        "Button2", "Button3", "ComboBox1", "TrackBar2", "TrackBar3"};

const char* const FloatError = "'' is not a valid floating point value.";

TEST_F(Keyboard, TabAndShiftTabGoRoundInTabOrder)
{
    ASSERT_EQ(QApplication::focusWidget(), form->panelDiagonalEdit);
    for (std::size_t step = 1; step <= TabOrder.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form->Control(TabOrder[step % TabOrder.size()]))
            << "step " << step;
    }
    for (std::size_t step = TabOrder.size(); step > 0; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), form->Control(TabOrder[step - 1]))
            << "back to " << TabOrder[step - 1];
    }
}

TEST_F(Keyboard, EnteringAnEditWithTheKeyboardSelectsItsText)
{
    QTest::keyClick(form->panelDiagonalEdit, Qt::Key_Tab);
    EXPECT_EQ(form->focalLengthEdit->selectedText(), "31.5");
    QTest::keyClicks(form->focalLengthEdit, "4");
    EXPECT_EQ(form->focalLengthEdit->Text(), "4");
}

TEST_F(Keyboard, AltBClicksBerechnenFromEveryControlWithoutMovingTheFocus)
{
    Write(form->focalLengthEdit, "");
    for (const char* name : TabOrder) {
        QWidget* const control = form->Control(name);
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_B, Qt::AltModifier);
        EXPECT_EQ(boxes.Take(), std::vector<std::string>{FloatError}) << name;
        EXPECT_EQ(QApplication::focusWidget(), control) << name;
    }
    EXPECT_EQ(form->panelDiagonalEdit->Text(), "25.40");
    EXPECT_EQ(form->formatCombo->Text(), "4:3");
}

TEST_F(Keyboard, BAloneClicksOnButtonsAndSlidersAndIsTypedElsewhere)
{
    struct Case {
        const char* control;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::string> boxes;
        const char* typedInto; // the control whose text becomes "b", if any
    };
    const Case cases[] = {
        {"Button1", {}, {FloatError}, nullptr},
        {"Button2", {}, {FloatError}, nullptr},
        {"Button3", Qt::ShiftModifier, {FloatError}, nullptr},
        {"TrackBar1", {}, {FloatError}, nullptr},
        {"TrackBar2", Qt::ShiftModifier, {FloatError}, nullptr},
        {"TrackBar3", {}, {FloatError}, nullptr},
        {"Edit1", {}, {}, "Edit1"},
        {"Edit4", {}, {}, "Edit4"},
        {"Edit3", {}, {"'b' is not a valid integer value."}, "Edit3"},
        {"ComboBox1", {}, {}, "ComboBox1"},
    };
    for (const Case& c : cases) {
        OpenWindow();
        Write(form->focalLengthEdit, "");
        QWidget* const control = form->Control(c.control);
        control->setFocus(Qt::TabFocusReason);
        const QString key = c.modifiers.testFlag(Qt::ShiftModifier) ? "B" : "b";
        QTest::keyClick(control, Qt::Key_B, c.modifiers);
        EXPECT_EQ(boxes.Take(), c.boxes) << c.control;
        if (c.typedInto != nullptr) {
            const auto* const edit = dynamic_cast<EditControl*>(form->Control(c.typedInto));
            const std::string text = edit != nullptr ? edit->Text() : form->formatCombo->Text();
            EXPECT_EQ(text, key.toStdString()) << c.control;
        }
    }
}

TEST_F(Keyboard, SpaceAndEnterClickTheFocusedButtonOnly)
{
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        Write(form->panelDiagonalEdit, "2.54");
        Write(form->panelInchesEdit, "x");
        form->cmToInchesButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->cmToInchesButton, key);
        EXPECT_EQ(form->panelInchesEdit->Text(), "1.00") << "key " << key;
    }
    // No default and no cancel button: Enter and Esc in an edit click nothing.
    Write(form->focalLengthEdit, "");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        form->panelDiagonalEdit->setFocus();
        QTest::keyClick(form->panelDiagonalEdit, key);
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(Keyboard, ArrowKeysOnAButtonMoveAmongItsSiblingsInTabOrder)
{
    struct Case {
        const char* button;
        Qt::Key key;
        const char* focus;
    };
    const Case cases[] = {
        {"Button1", Qt::Key_Right, "TrackBar1"}, {"Button1", Qt::Key_Down, "TrackBar1"},
        {"Button1", Qt::Key_Left, "Edit3"},      {"Button1", Qt::Key_Up, "Edit3"},
        {"Button2", Qt::Key_Right, "Button3"},   {"Button2", Qt::Key_Left, "Edit4"},
        {"Button3", Qt::Key_Down, "ComboBox1"},  {"Button3", Qt::Key_Up, "Button2"},
    };
    for (const Case& c : cases) {
        QWidget* const button = form->Control(c.button);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, c.key);
        EXPECT_EQ(QApplication::focusWidget(), form->Control(c.focus)) << c.button << " key " << c.key;
    }
    // Entering an edit this way selects its text, as Tab does.
    EXPECT_EQ(form->panelInchesEdit->selectedText(), "");
    form->inchesToCmButton->setFocus();
    QTest::keyClick(form->inchesToCmButton, Qt::Key_Left);
    EXPECT_EQ(form->panelInchesEdit->selectedText(), "10");
    EXPECT_TRUE(boxes.boxes.empty());
}

// The key that moved the focus onto a slider is released there: that release
// ends no key press of the slider's, so nothing is written or computed.
TEST_F(Keyboard, ReleaseOfTheKeyThatMovedTheFocusOntoASliderMovesNothing)
{
    Write(form->panelDiagonalEdit, "30");
    form->computeButton->setFocus(Qt::TabFocusReason);
    QTest::keyPress(form->computeButton, Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), form->panelDiagonalSlider);
    QTest::keyRelease(form->panelDiagonalSlider, Qt::Key_Right);
    EXPECT_EQ(form->panelDiagonalEdit->Text(), "30");
    EXPECT_EQ(Figures(), FigureTexts{});

    // A key pressed on the slider itself still ends with one more notification.
    QTest::keyClick(form->panelDiagonalSlider, Qt::Key_Right);
    EXPECT_EQ(form->panelDiagonalSlider->Position(), 255);
    EXPECT_EQ(form->panelDiagonalEdit->Text(), "25.5");
}

} // namespace
} // namespace skarvel::test
