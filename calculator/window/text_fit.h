#pragma once

#include <QFont>
#include <QString>

namespace skarvel {

// The narrowest stretch a text may be condensed to before it would read as
// another face.
inline constexpr int MinimumStretch = 80;

// `font` condensed just enough that `text` fits in `room` pixels: the widest
// stretch, from the face's own width down to MinimumStretch, at which the
// text's advance (rounded up) is at most `room`. Where the face's own width
// fits, the font is returned unchanged.
QFont FittedFont(const QFont& font, const QString& text, int room);

} // namespace skarvel
