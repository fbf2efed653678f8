/*
 * Places a label diagonally off the pointer, switching sides separately on each axis where it
 * would overrun the parent.
 */
#include "planner/window/chart_readout.h"

#include <algorithm>

namespace skarvel::planner {
namespace {

// How far the read-out keeps from the pointer, in pixels.
constexpr int Offset = 12;

} // namespace

ChartReadout::ChartReadout(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("chartReadout"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(2);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void ChartReadout::ShowBeside(const QPoint& pointer, const QString& text)
{
    setText(text);
    // The edge tests below use width() and height(), which must already fit the new text.
    adjustSize();
    const QSize room = parentWidget()->size();
    QPoint at = pointer + QPoint(Offset, Offset);
    if (at.x() + width() > room.width())
        at.setX(pointer.x() - Offset - width());
    if (at.y() + height() > room.height())
        at.setY(pointer.y() - Offset - height());
    // When neither side fits, the left or top edge wins: pointer x 50, label 60 wide, parent 100
    // gives -22, so 0.
    move(std::max(at.x(), 0), std::max(at.y(), 0));
    show();
    raise();
}

} // namespace skarvel::planner
