/*
 * Sends synthetic key events to the calculator window and checks where the focus goes, what the
 * edits then hold and which message boxes appear. TabOrder is the reference for the focus round
 * and for the Alt+B test. Several tests first empty the focal length, so that a calculation shows
 * an error box; the recorded boxes then tell whether a key clicked something. Focus is mostly set
 * with the Tab reason, because entering an edit that way selects its text.
 */
#include "tests/calculator/window/window_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace skarvel::test {
namespace {

using Keyboard = WindowTest;

// A ring: Tab on the last entry leads back to the first, which must be the control focused when
// the window opens.
const std::vector<const char*> TabOrder{"Edit1",   "Edit2",   "Edit3",     "Button1",   "TrackBar1", "Edit4",
                                        "Button2", "Button3", "ComboBox1", "TrackBar2", "TrackBar3"};

// The quotes are empty because the message quotes the text of the emptied edit.
const char* const FloatError = "'' is not a valid floating point value.";

TEST_F(Keyboard, TabAndShiftTabGoRoundInTabOrder)
{
    ASSERT_EQ(QApplication::focusWidget(), form_->panelDiagonalEdit);
    // The modulo closes the ring: with 11 entries, step 1 expects Edit2 and step 11 expects entry
    // 11 % 11 = 0, Edit1 again.
    for (std::size_t step = 1; step <= TabOrder.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form_->Control(TabOrder[step % TabOrder.size()]))
            << "step " << step;
    }
    // Starts on Edit1, where the first loop ended, so step 11 expects entry 10, TrackBar3, and
    // step 1 expects Edit1. Counting down to 1 and indexing with step - 1 keeps the unsigned
    // counter from wrapping below zero.
    for (std::size_t step = TabOrder.size(); step > 0; --step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), form_->Control(TabOrder[step - 1]))
            << "back to " << TabOrder[step - 1];
    }
}

TEST_F(Keyboard, EnteringAnEditWithTheKeyboardSelectsItsText)
{
    QTest::keyClick(form_->panelDiagonalEdit, Qt::Key_Tab);
    EXPECT_EQ(form_->focalLengthEdit->selectedText(), "31.5");
    // The typed digit replaces the selected 31.5; without the selection it would be added to the
    // old text.
    QTest::keyClicks(form_->focalLengthEdit, "4");
    EXPECT_EQ(form_->focalLengthEdit->Text(), "4");
}

TEST_F(Keyboard, AltBClicksBerechnenFromEveryControlWithoutMovingTheFocus)
{
    Write(form_->focalLengthEdit, "");
    for (const char* name : TabOrder) {
        QWidget* const control = form_->Control(name);
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_B, Qt::AltModifier);
        // Comparing the whole list rejects a missing click as well as a double one.
        EXPECT_EQ(boxes_.Take(), std::vector<std::string>{FloatError}) << name;
        EXPECT_EQ(QApplication::focusWidget(), control) << name;
    }
    // Both texts are unchanged, so Alt+B typed no letter into the controls that accept typing.
    EXPECT_EQ(form_->panelDiagonalEdit->Text(), "25.40");
    EXPECT_EQ(form_->formatCombo->Text(), "4:3");
}

TEST_F(Keyboard, BAloneClicksOnButtonsAndSlidersAndIsTypedElsewhere)
{
    struct Case {
        const char* control;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::string> boxes;
        const char* typedInto; // the control whose text becomes "b", if any
    };
    // Edit3 is the one row with both outcomes: the letter is typed, and the new text is then
    // rejected as an integer. The Shift rows check that a capital B clicks too.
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
        Write(form_->focalLengthEdit, "");
        QWidget* const control = form_->Control(c.control);
        // The Tab reason selects the old text, so the letter replaces it and the result is exactly
        // "b", not "b" joined to the former number.
        control->setFocus(Qt::TabFocusReason);
        const QString key = c.modifiers.testFlag(Qt::ShiftModifier) ? "B" : "b";
        QTest::keyClick(control, Qt::Key_B, c.modifiers);
        EXPECT_EQ(boxes_.Take(), c.boxes) << c.control;
        if (c.typedInto != nullptr) {
            // The cast yields null for the combo box, which is no EditControl; its text is then
            // read through formatCombo.
            const auto* const edit = dynamic_cast<EditControl*>(form_->Control(c.typedInto));
            const std::string text = edit != nullptr ? edit->Text() : form_->formatCombo->Text();
            EXPECT_EQ(text, key.toStdString()) << c.control;
        }
    }
}

TEST_F(Keyboard, SpaceAndEnterClickTheFocusedButtonOnly)
{
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        Write(form_->panelDiagonalEdit, "2.54");
        // Overwrites the previous round's result; otherwise a key that clicks nothing would still
        // find 1.00 there. The expected value is 2.54 cm / 2.54 = 1.00 inch.
        Write(form_->panelInchesEdit, "x");
        form_->cmToInchesButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form_->cmToInchesButton, key);
        EXPECT_EQ(form_->panelInchesEdit->Text(), "1.00") << "key " << key;
    }
    // No default and no cancel button: Enter and Esc in an edit click nothing.
    Write(form_->focalLengthEdit, "");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        form_->panelDiagonalEdit->setFocus();
        QTest::keyClick(form_->panelDiagonalEdit, key);
    }
    EXPECT_TRUE(boxes_.boxes.empty());
}

TEST_F(Keyboard, ArrowKeysOnAButtonMoveAmongItsSiblingsInTabOrder)
{
    struct Case {
        const char* button;
        Qt::Key key;
        const char* focus;
    };
    // The expected neighbours are those in TabOrder: Right and Down go one entry on, Left and Up
    // one back, so Button1 leads to TrackBar1 or Edit3.
    const Case cases[] = {
        {"Button1", Qt::Key_Right, "TrackBar1"}, {"Button1", Qt::Key_Down, "TrackBar1"},
        {"Button1", Qt::Key_Left, "Edit3"},      {"Button1", Qt::Key_Up, "Edit3"},
        {"Button2", Qt::Key_Right, "Button3"},   {"Button2", Qt::Key_Left, "Edit4"},
        {"Button3", Qt::Key_Down, "ComboBox1"},  {"Button3", Qt::Key_Up, "Button2"},
    };
    for (const Case& c : cases) {
        QWidget* const button = form_->Control(c.button);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, c.key);
        EXPECT_EQ(QApplication::focusWidget(), form_->Control(c.focus)) << c.button << " key " << c.key;
    }
    // Entering an edit this way selects its text, as Tab does.
    EXPECT_EQ(form_->panelInchesEdit->selectedText(), "");
    form_->inchesToCmButton->setFocus();
    QTest::keyClick(form_->inchesToCmButton, Qt::Key_Left);
    EXPECT_EQ(form_->panelInchesEdit->selectedText(), "10");
    EXPECT_TRUE(boxes_.boxes.empty());
}

// The key that moved the focus onto a slider is released there: that release
// ends no key press of the slider's, so nothing is written or computed.
TEST_F(Keyboard, ReleaseOfTheKeyThatMovedTheFocusOntoASliderMovesNothing)
{
    // A value the slider does not stand at, so a write by the slider would show as a changed text.
    Write(form_->panelDiagonalEdit, "30");
    form_->computeButton->setFocus(Qt::TabFocusReason);
    // Press and release are sent separately because the focus changes between them; keyClick would
    // deliver both to the button.
    QTest::keyPress(form_->computeButton, Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), form_->panelDiagonalSlider);
    QTest::keyRelease(form_->panelDiagonalSlider, Qt::Key_Right);
    EXPECT_EQ(form_->panelDiagonalEdit->Text(), "30");
    EXPECT_EQ(Figures(), FigureTexts{});

    // A key pressed on the slider itself still ends with one more notification.
    QTest::keyClick(form_->panelDiagonalSlider, Qt::Key_Right);
    // Positions count tenths, so 255 appears in the edit as 25.5.
    EXPECT_EQ(form_->panelDiagonalSlider->Position(), 255);
    EXPECT_EQ(form_->panelDiagonalEdit->Text(), "25.5");
}

} // namespace
} // namespace skarvel::test
