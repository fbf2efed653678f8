#pragma once

#include <QLineEdit>

#include <functional>
#include <string>
#include <string_view>

namespace skarvel {

// An edit with the window's rules: a program write that changes the text runs
// the change handler at once, inside its own delivery; every change the user
// makes (typing, Backspace, Delete, cut, paste, undo, redo, drop) runs it once.
class EditControl : public QLineEdit {
  public:
    explicit EditControl(QWidget* parent);

    std::string Text() const; // UTF-8

    // Compares exactly; when the text differs, replaces it and runs the change
    // handler before returning. An error in the handler is reported there.
    void SetText(std::string_view text);

    void SetChangeHandler(std::function<void()> handler);

  private:
    void RunChangeHandler();

    std::function<void()> onChange_;
};

} // namespace skarvel
