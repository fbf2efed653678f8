#pragma once

#include "calculator/window/button_control.h"
#include "calculator/window/combo_control.h"
#include "calculator/window/edit_control.h"
#include "calculator/window/label_control.h"
#include "calculator/window/slider_control.h"

#include "core/projection.h"

#include <QWidget>

#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace skarvel {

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

    // Any control by its name, or null.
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
    template <class Kind> Kind* Find(std::string_view name) const;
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
