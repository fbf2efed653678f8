#pragma once

#include "calculator/window/button_control.h"
#include "calculator/window/combo_control.h"
#include "calculator/window/edit_control.h"
#include "calculator/window/label_control.h"
#include "calculator/window/layout_table.h"
#include "calculator/window/slider_control.h"

#include "core/projection.h"

#include <QWidget>

#include <array>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace skarvel {

// The row kind a control class the window looks up is built from.
template <class Control> consteval ControlKind KindOf()
{
    if constexpr (std::is_same_v<Control, LabelControl>)
        return ControlKind::Label;
    else if constexpr (std::is_same_v<Control, EditControl>)
        return ControlKind::Edit;
    else if constexpr (std::is_same_v<Control, ButtonControl>)
        return ControlKind::Button;
    else if constexpr (std::is_same_v<Control, SliderControl>)
        return ControlKind::Slider;
    else if constexpr (std::is_same_v<Control, ComboControl>)
        return ControlKind::ComboBox;
    else
        static_assert(sizeof(Control) == 0, "the window looks up no control of this class");
}

// The name of a control of the class Kind: a name without a row of that kind
// in the layout table does not compile.
template <class Kind> class ControlName {
  public:
    consteval ControlName(const char* name) : name_(name)
    {
        if (!HasRow(CalculatorLayout, name_, KindOf<Kind>()))
            throw "no row of this name and kind in the layout table";
    }
    constexpr std::string_view Name() const { return name_; }

  private:
    std::string_view name_;
};

// The calculator window, Form1. Built from the layout table; its handlers
// keep no state: each reads the controls it needs and writes results back.
class CalculatorWindow : public QWidget {
  public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

  private:
    // Read by event(), which runs while the controls are being built.
    bool centringPending_ = false;
    // Every control, by name, built before the fields below.
    std::vector<std::pair<std::string_view, QWidget*>> controls_;

  public:
    // The controls the handlers use. The window owns them.
    EditControl* const panelDiagonalEdit;
    EditControl* const focalLengthEdit;
    EditControl* const distanceEdit;
    EditControl* const panelInchesEdit;
    SliderControl* const panelDiagonalSlider;
    SliderControl* const focalLengthSlider;
    SliderControl* const distanceSlider;
    ComboControl* const formatCombo;
    ButtonControl* const computeButton;
    ButtonControl* const inchesToCmButton;
    ButtonControl* const cmToInchesButton;

    // Any control by its name, which must be in the layout table.
    QWidget* Control(std::string_view name) const;
    LabelControl* Label(ResultLabel label) const;

    // The handlers.
    void OnPanelDiagonalSliderMoved();
    void OnFocalLengthSliderMoved();
    void OnDistanceSliderMoved();
    void OnDistanceEdited();
    void OnComputeClicked();
    void OnInchesToCmClicked();
    void OnCmToInchesClicked();
    void OnShown();
    void OnClosed();
    void ComputeAndShowFigures();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    template <class Kind> Kind* Find(ControlName<Kind> name) const;
    void BindHandlers();
    void SetTabOrder();
    // Some window systems (X11) frame a window only once it is mapped, after
    // OnShown has centred it by its client size: as soon as the frame is
    // known, and at the latest at the first activation, the centring is
    // redone with the real outer size.
    void CompleteCentring(bool activated);

    std::array<LabelControl*, ResultLabelCount> resultLabels_{};
};

} // namespace skarvel
