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
class TForm1 : public QWidget {
  public:
    explicit TForm1(QWidget* parent = nullptr);

  private:
    // Read by event(), which runs while the controls are being built.
    bool centringPending_ = false;
    // Every control, by name, built before the fields below.
    std::vector<std::pair<std::string_view, QWidget*>> controls_;

  public:
    // The controls the handlers use. The window owns them.
    EditControl* const Edit1;
    EditControl* const Edit2;
    EditControl* const Edit3;
    EditControl* const Edit4;
    SliderControl* const TrackBar1;
    SliderControl* const TrackBar2;
    SliderControl* const TrackBar3;
    ComboControl* const ComboBox1;
    ButtonControl* const Button1;
    ButtonControl* const Button2;
    ButtonControl* const Button3;

    // Any control by its name, or null.
    QWidget* Control(std::string_view name) const;
    LabelControl* Label(ResultLabel label) const;

    // The handlers.
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void Edit3Change();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FormShow();
    void FormClose();
    void berechnen();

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
    // FormShow has centred it by its client size: as soon as the frame is
    // known, and at the latest at the first activation, the centring is
    // redone with the real outer size.
    void CompleteCentring(bool activated);

    std::array<LabelControl*, ResultLabelCount> resultLabels_{};
};

} // namespace skarvel
