#pragma once

#include <QLabel>

#include <string>
#include <string_view>

namespace skarvel {

// An opaque label that sizes itself to its text; a write of the same text
// does nothing.
class LabelControl : public QLabel {
  public:
    explicit LabelControl(QWidget* parent);

    std::string Text() const; // UTF-8
    void SetText(std::string_view text);

    // The size the label takes for a text: its advance and the font's height.
    // An empty text is measured as one blank, so an empty label keeps a width.
    static QSize SizeFor(const QString& text, const QFont& font);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FitToText();
};

} // namespace skarvel
