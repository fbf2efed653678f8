/*
 * Condenses a font one percent at a time, from 99 down, measuring the text again at each stretch.
 */
#include "calculator/window/text_fit.h"

#include <QFontMetricsF>

#include <cmath>

namespace skarvel {

namespace {
bool Fits(const QFont& font, const QString& text, int room)
{
    return std::ceil(QFontMetricsF(font).horizontalAdvance(text)) <= room;
}
} // namespace

QFont FittedFont(const QFont& font, const QString& text, int room)
{
    if (Fits(font, text, room))
        return font;
    QFont fitted = font;
    for (int stretch = QFont::Unstretched - 1; stretch > MinimumStretch; --stretch) {
        fitted.setStretch(stretch);
        if (Fits(fitted, text, room))
            return fitted;
    }
    // The limit is returned unmeasured, so the text may still be wider than the room.
    fitted.setStretch(MinimumStretch);
    return fitted;
}

} // namespace skarvel
