#pragma once

#include <QPushButton>

#include <functional>

namespace skarvel {

// A push button with the window's rules: a mouse click, Space, Enter or its
// Alt shortcut runs the click handler at once (no delayed, animated click and
// no focus change); the arrow keys move the focus to the next or previous
// control of the same parent in tab order, going round at the ends.
class ButtonControl : public QPushButton {
  public:
    explicit ButtonControl(QWidget* parent);

    void SetClickHandler(std::function<void()> handler);

    // Runs the click handler inside its own delivery.
    void Click();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FocusSibling(bool forward);

    std::function<void()> onClick_;
};

} // namespace skarvel
