#pragma once

#include "calculator/window/wheel_steps.h"

#include <QBasicTimer>
#include <QSlider>

#include <functional>

namespace skarvel {

// A horizontal slider with the window's rules. It keeps its own position:
// - a program write clamps to the range and, when the value differs from the
//   stored position, stores it, moves the thumb and calls the change handler
//   as a plain call (an error in it ends the writer too);
// - each user notification (every position passed while dragging, every key
//   step, every step of a click in the track, and once more at the end of a
//   drag, key press or click) stores the position shown and runs the handler
//   inside its own delivery, also when the position did not change.
// Keys: Left/Up one line toward the minimum, Right/Down one line toward the
// maximum, Page Up/Page Down one page, Home/End the ends. The wheel moves one
// line per notch the same ways, in one notification per wheel event.
class SliderControl : public QSlider {
  public:
    explicit SliderControl(QWidget* parent);

    void SetRange(int min, int max);
    void SetLineSize(int lineSize);
    void SetStartPosition(int position); // while the window is built: no handler

    int Position() const { return position_; }
    void SetPosition(int position);

    void SetChangeHandler(std::function<void()> handler);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    // The target of a navigation key from the current position, or false for
    // a key that is no slider key.
    bool KeyTarget(const QKeyEvent& event, int& target) const;
    int ValueAtPixel(int x) const;
    QRect HandleRect() const;
    void ShowThumb(int position);
    void Notify(int position);
    void PageTowardClick();
    void EndInteraction(bool notify);

    int position_ = 0;
    // A navigation key went down on this slider: its release ends the key
    // press. A release whose press moved the focus here is no end of ours.
    bool keyHeld_ = false;
    int lineSize_ = 1;
    std::function<void()> onChange_;

    enum class Interaction { None, Drag, TrackClick };
    Interaction interaction_ = Interaction::None;
    int dragOffset_ = 0; // from the thumb's left edge to the pointer
    int clickValue_ = 0; // the value under the pointer of a track click
    int clickDirection_ = 0;
    QBasicTimer repeat_; // repeats the page steps of a held track click
    WheelSteps wheel_;
};

} // namespace skarvel
