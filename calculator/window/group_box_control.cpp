#include "calculator/window/group_box_control.h"

#include <QFontMetrics>
#include <QPainter>

namespace skarvel {

namespace {
constexpr int CaptionIndent = 8;
// The classic shadow is two thirds as bright as the face; the highlight is white.
constexpr int ShadowDarkness = 150;
} // namespace

GroupBoxControl::GroupBoxControl(const QString& caption, int captionHeight, QWidget* parent)
    : QGroupBox(caption, parent), captionHeight_(captionHeight)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

int GroupBoxControl::FrameTop() const
{
    return captionHeight_ / 2;
}

QRect GroupBoxControl::CaptionRect() const
{
    const int width = title().isEmpty() ? 0 : QFontMetrics(font()).horizontalAdvance(title());
    return {CaptionIndent, 0, width, captionHeight_};
}

void GroupBoxControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor face = palette().color(QPalette::Window);
    const QRect caption = CaptionRect();
    const int top = FrameTop();
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Each outline is drawn as filled one-pixel strips so that it lands on
    // whole pixels at every scale; the highlight first, the shadow over it.
    const auto outline = [&](QColor colour, int left, int upper, int rightEdge, int lower) {
        painter.fillRect(QRect(QPoint(left, upper), QPoint(caption.left() - 1, upper)), colour);
        painter.fillRect(QRect(QPoint(caption.right() + 1, upper), QPoint(rightEdge, upper)), colour);
        painter.fillRect(QRect(QPoint(left, lower), QPoint(rightEdge, lower)), colour);
        painter.fillRect(QRect(QPoint(left, upper), QPoint(left, lower)), colour);
        painter.fillRect(QRect(QPoint(rightEdge, upper), QPoint(rightEdge, lower)), colour);
    };
    outline(Qt::white, 1, top + 1, right, bottom);
    outline(face.darker(ShadowDarkness), 0, top, right - 1, bottom - 1);
    if (caption.width() > 0) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
    }
}

} // namespace skarvel
