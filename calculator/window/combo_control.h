#pragma once

#include "calculator/window/wheel_steps.h"

#include <QComboBox>

#include <span>
#include <string>
#include <string_view>

namespace skarvel {

// A drop-down list with an editable field whose ItemIndex we keep ourselves:
// the item's index when the item was chosen from the list, with Up/Down, by
// the program or by completion; -1 after any other change of the text (also
// when it reads like an item, and also when the change came from outside our
// code, such as assistive technology) and after every Backspace. An item
// chosen from outside (setCurrentIndex) is selected. Typed text is never
// added to the list. The wheel steps through the items, one per notch.
class ComboControl : public QComboBox {
  public:
    explicit ComboControl(QWidget* parent);

    void SetItems(std::span<const std::string_view> items);
    void SetStartText(std::string_view text); // no item selected

    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    std::string Text() const; // UTF-8, the field's text

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void Select(int index);
    void Step(int items);
    // Completion of a typed character; false when no item begins with it.
    bool Complete(const QString& typed);

    int itemIndex_ = -1;
    bool writing_ = false; // the field's text is ours: it keeps our index
    WheelSteps wheel_;
};

} // namespace skarvel
