/*
 * Finds free spots for a view's texts, first come, first served, so the order of the calls decides
 * which text wins a contested spot.
 */
#include "planner/window/side_view_labels.h"

#include <algorithm>

namespace skarvel::planner {

LabelPlacer::LabelPlacer(const QFontMetricsF& metrics, const QRectF& inside)
    : metrics_(metrics), inside_(inside)
{
}

bool LabelPlacer::Place(const QString& text, std::initializer_list<QPointF> starts)
{
    const double width = metrics_.horizontalAdvance(text);
    for (const QPointF& start : starts) {
        // The inner max keeps the clamp's bounds in order when the text is wider than the view;
        // the contains test then turns it down. In a view from 0 to 100, a text 30 wide that
        // starts at 85 moves to 70.
        const double left =
            std::clamp(start.x(), inside_.left(), std::max(inside_.left(), inside_.right() - width));
        const QRectF box(left, start.y() - metrics_.ascent(), width, metrics_.height());
        if (!inside_.contains(box))
            continue;
        if (std::any_of(labels_.cbegin(), labels_.cend(),
                        [&](const PlacedLabel& placed) { return placed.box.intersects(box); }))
            continue;
        // QRectF finds no overlap with a box of zero width or height, so a reserved line needs
        // some thickness.
        if (std::any_of(reserved_.cbegin(), reserved_.cend(),
                        [&](const QRectF& kept) { return kept.intersects(box); }))
            continue;
        labels_.push_back({text, QPointF(left, start.y()), box});
        return true;
    }
    return false;
}

} // namespace skarvel::planner
