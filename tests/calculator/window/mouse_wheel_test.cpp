// The mouse wheel over the sliders and the format box: one movement per
// notch of 120 units, the small steps of touchpads and high-resolution wheels
// adding up to one, and one handler run for each movement.

#include "tests/calculator/window/window_fixture.h"

#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace skarvel::test {
namespace {

using test::WindowTest;

using MouseWheel = WindowTest;

// One wheel event over the control's centre; positive is away from the user.
void Turn(QWidget* control, int angle)
{
    const QPointF centre = QRectF(control->rect()).center();
    QWheelEvent event(centre, control->mapToGlobal(centre), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(control, &event);
}

std::vector<int> Repeated(int times, int angle)
{
    return std::vector<int>(static_cast<std::size_t>(times), angle);
}

struct WheelCase {
    const char* name;
    std::vector<int> angles; // one wheel event each
    int lines;               // the movement in lines, negative toward the minimum
    int runs;                // handler runs
};

const WheelCase WheelCases[] = {
    {"one notch away from the user", {120}, -1, 1},
    {"one notch toward the user", {-120}, 1, 1},
    {"eight small touchpad steps make one notch", Repeated(8, 15), -1, 1},
    {"seven small steps are no notch yet", Repeated(7, -15), 0, 0},
    {"high-resolution steps carry their remainder", {100, 100, 40}, -2, 2},
    {"two notches in one event are one movement", {-240}, 2, 1},
    {"a turn back starts afresh", {90, -120}, 1, 1},
    {"back and forth never adds up", {60, -60, 60, -60, 60, -60, 90, -90}, 0, 0},
};

TEST_F(MouseWheel, SlidersMoveOneLinePerNotchWithOneHandlerRunEach)
{
    struct Slider {
        const char* name;
        void (CalculatorWindow::*handler)();
    };
    const Slider sliders[] = {
        {"TrackBar1", &CalculatorWindow::OnPanelDiagonalSliderMoved},
        {"TrackBar2", &CalculatorWindow::OnFocalLengthSliderMoved},
        {"TrackBar3", &CalculatorWindow::OnDistanceSliderMoved},
    };
    for (const Slider& s : sliders) {
        for (const WheelCase& c : WheelCases) {
            OpenWindow();
            auto* const slider = dynamic_cast<SliderControl*>(form_->Control(s.name));
            int runs = 0;
            slider->SetChangeHandler([&] {
                ++runs;
                (form_.get()->*s.handler)();
            });
            const int start = slider->Position();
            for (const int angle : c.angles)
                Turn(slider, angle);
            EXPECT_EQ(slider->Position(), start + c.lines * slider->singleStep()) << s.name << ": " << c.name;
            EXPECT_EQ(slider->value(), slider->Position()) << s.name << ": " << c.name;
            EXPECT_EQ(runs, c.runs) << s.name << ": " << c.name;
            if (c.runs > 0) {
                EXPECT_EQ(Figures(), Expected(0)) << s.name << ": " << c.name;
            }
        }
    }
}

TEST_F(MouseWheel, OneNotchAtAnErrorPositionIsOneBox)
{
    // The focal length equal to the distance one line below the slider.
    Write(form_->focalLengthEdit, "334");
    Turn(form_->distanceSlider, 120);
    EXPECT_EQ(form_->distanceSlider->Position(), 334);
    EXPECT_EQ(boxes_.Take(), std::vector<std::string>{"Floating point division by zero."});
}

TEST_F(MouseWheel, TheFormatBoxStepsOneItemPerNotch)
{
    for (const WheelCase& c : WheelCases) {
        OpenWindow();
        ComboControl* const combo = form_->formatCombo;
        combo->SetItemIndex(c.lines < 0 ? 1 : 0);
        const int start = combo->ItemIndex();
        for (const int angle : c.angles)
            Turn(combo, angle);
        const int expected = std::clamp(start + c.lines, 0, combo->count() - 1);
        EXPECT_EQ(combo->ItemIndex(), expected) << c.name;
        EXPECT_EQ(combo->Text(), combo->itemText(expected).toStdString()) << c.name;
    }
    // With no item selected, a notch either way chooses the first item; small
    // steps choose nothing before they add up to a notch.
    OpenWindow();
    Paste(form_->formatCombo, "5");
    for (const int angle : Repeated(7, -15))
        Turn(form_->formatCombo, angle);
    EXPECT_EQ(form_->formatCombo->ItemIndex(), -1);
    Turn(form_->formatCombo, -15);
    EXPECT_EQ(form_->formatCombo->ItemIndex(), 0);
    EXPECT_TRUE(boxes_.boxes.empty());
}

} // namespace
} // namespace skarvel::test
