#pragma once

#include "tests/calculator/window/box_recorder.h"
#include "tests/calculator/window/slider_parts.h"

#include "calculator/window/calculator_window.h"
#include "core/float_unit.h"
#include "core/projection.h"
#include "core/regional_settings.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace skarvel::test {

// Replaces the whole text of an edit (or the combo's field) in one user
// change: select all, then paste.
inline void Paste(QWidget* control, const QString& text)
{
    control->setFocus(Qt::MouseFocusReason);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
}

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
        form_ = std::make_unique<CalculatorWindow>();
        form_->show();
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    }
    void TearDown() override { SetRegionalDecimalMark('.'); }

    FigureTexts Figures() const
    {
        FigureTexts figures;
        for (std::size_t index = 0; index < ResultLabelCount; ++index)
            figures.texts[index] = form_->Label(static_cast<ResultLabel>(index))->Text();
        return figures;
    }

    // The figures the core gives for the window's current edits and format.
    FigureTexts Expected(int format) const
    {
        return Project(form_->panelDiagonalEdit->Text(), form_->focalLengthEdit->Text(),
                       form_->distanceEdit->Text(), format)
            .figures;
    }

    // Gives an edit a text as the program would (running its change handler).
    static void Write(EditControl* edit, const std::string& text) { edit->SetText(text); }

    static QRect HandleRect(const QSlider* slider) { return SliderPart(*slider, QStyle::SC_SliderHandle); }
    static QRect GrooveRect(const QSlider* slider) { return SliderPart(*slider, QStyle::SC_SliderGroove); }

    BoxRecorder boxes_;
    std::unique_ptr<CalculatorWindow> form_;
};

} // namespace skarvel::test
