#pragma once

#include <QProxyStyle>

namespace skarvel::planner {

// The application's style, with each line edit's frame and background drawn
// once per size, state and palette and then copied: the style draws them as
// antialiased rounded rectangles, which was the largest part of painting
// the form. The pixels are the style's own.
class FieldFrameStyle : public QProxyStyle {
    Q_OBJECT

  public:
    FieldFrameStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace skarvel::planner
