#pragma once

#include <QLabel>

#include <string>
#include <string_view>

namespace skarvel {

// An opaque label that sizes itself to its text; a write of the same text
// does nothing. Its height is the designed line height of its font, whatever
// the height of the face that stands in for it.
class LabelControl : public QLabel {
  public:
    LabelControl(QWidget* parent, int lineHeight);

    std::string Text() const; // UTF-8
    void SetText(std::string_view text);

    // The size the label takes for a text: the text's advance in the label's
    // font, and the line height. An empty text is measured as one blank, so
    // an empty label keeps a width.
    QSize SizeFor(const QString& text) const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FitToText();

    int lineHeight_;
};

} // namespace skarvel
