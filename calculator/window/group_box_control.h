#pragma once

#include <QGroupBox>

namespace skarvel {

// A group box with the classic look: an etched frame (a shadow line, and a
// highlight line one pixel right of and below it) whose top runs at half the
// caption's height, broken by the caption, which begins 8 pixels from the
// left. Inside the frame it shows the window colour, like the form around
// it: no panel shade of its own.
class GroupBoxControl : public QGroupBox {
  public:
    // `captionHeight`: the designed height of one line of the caption's font.
    GroupBoxControl(const QString& caption, int captionHeight, QWidget* parent);

    // The row of the frame's top (shadow) line.
    int FrameTop() const;

    // Where the caption stands; the frame's top line is broken there.
    QRect CaptionRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int captionHeight_;
};

} // namespace skarvel
