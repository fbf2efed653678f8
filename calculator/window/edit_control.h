#pragma once

#include <QLineEdit>

#include <functional>
#include <string>
#include <string_view>

namespace skarvel {

// An edit with the window's rules: a program write that changes the text runs
// the change handler at once, inside its own delivery; every change the user
// makes (typing, Backspace, Delete, cut, paste, undo, redo, drop) runs it once,
// and so does every change from outside our code (assistive technology, any
// setText or insert). An edit that leaves the text as it was runs nothing.
// A text a little too wide for the edit is shown condensed rather than
// scrolled, so that a number the sliders give or a user types stays whole.
class EditControl : public QLineEdit {
  public:
    explicit EditControl(QWidget* parent);

    std::string Text() const; // UTF-8

    // Compares exactly; when the text differs, replaces it and runs the change
    // handler before returning. An error in the handler is reported there.
    void SetText(std::string_view text);

    void SetChangeHandler(std::function<void()> handler);

  protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void RunChangeHandler();
    // The width in which Qt lays out the text.
    int TextRoom() const;
    void FitText();

    std::function<void()> onChange_;
    QString knownText_; // the text the last change left
    int stretch_ = QFont::Unstretched;
};

} // namespace skarvel
