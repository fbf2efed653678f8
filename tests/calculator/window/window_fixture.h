#pragma once

#include "tests/calculator/window/box_recorder.h"

#include "calculator/window/calculator_window.h"
#include "core/float_unit.h"
#include "core/projection.h"
#include "core/regional_settings.h"

#include <QApplication>
#include <QClipboard>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace skarvel::test {

// A freshly built calculator window, shown and active, with "." as the
// decimal mark and every box recorded.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override { OpenWindow(); }

    // A new window in its start state (for tables of cases that each need one).
    void OpenWindow()
    {
        ResetFloatUnit();
        SetRegionalDecimalMark('.');
        form = std::make_unique<CalculatorWindow>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override { SetRegionalDecimalMark('.'); }

    FigureTexts Figures() const
    {
        FigureTexts figures;
        for (std::size_t index = 0; index < ResultLabelCount; ++index)
            figures.texts[index] = form->Label(static_cast<ResultLabel>(index))->Text();
        return figures;
    }

    // The figures the core gives for the window's current edits and format.
    FigureTexts Expected(int format) const
    {
        return Project(form->panelDiagonalEdit->Text(), form->focalLengthEdit->Text(),
                       form->distanceEdit->Text(), format)
            .figures;
    }

    // Replaces the whole text of an edit (or the combo's field) in one user
    // change: select all, then paste.
    static void Paste(QWidget* control, const QString& text)
    {
        control->setFocus(Qt::MouseFocusReason);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    }

    // Gives an edit a text as the program would (running its change handler).
    static void Write(EditControl* edit, const std::string& text) { edit->SetText(text); }

    static QStyleOptionSlider SliderOption(const QSlider* slider)
    {
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.subControls = QStyle::SC_None;
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.singleStep = slider->singleStep();
        option.pageStep = slider->pageStep();
        option.tickPosition = slider->tickPosition();
        option.tickInterval = slider->tickInterval();
        return option;
    }
    static QRect HandleRect(const QSlider* slider)
    {
        const QStyleOptionSlider option = SliderOption(slider);
        return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    }
    static QRect GrooveRect(const QSlider* slider)
    {
        const QStyleOptionSlider option = SliderOption(slider);
        return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    }

    BoxRecorder boxes;
    std::unique_ptr<CalculatorWindow> form;
};

} // namespace skarvel::test
