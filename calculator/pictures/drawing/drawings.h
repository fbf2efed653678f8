#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace skarvel::drawing {

// The face colour the pictures are drawn on; the window uses the same.
inline const QColor PictureBackground(236, 233, 216);

// The pictures are drawn at `scale` times their size (any scale from 1 up):
// the same design, every line and word drawn at that resolution.

// The set-up sketch: projector, light rays and screen, 362 x 286.
QImage DrawSetupSketch(double scale);

// The format diagram: a dimensioned 16:9 rectangle above a dimensioned 4:3
// rectangle, 500 x 600. The gaps of its dimension lines are left blank for
// the result labels.
QImage DrawFormatDiagram(double scale);

// The program icon: red triangles on transparent, 32 x 32 in 16 colours.
QImage DrawProgramIcon();

// The icon's design for the desktop's icon theme: `size` x `size`, smoothed,
// in full colour with transparency.
QImage DrawThemeIcon(int size);

// The icon's design as a scalable SVG document.
QByteArray ThemeIconSvg();

} // namespace skarvel::drawing
