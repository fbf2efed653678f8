#pragma once

#include <QColor>
#include <QImage>

namespace skarvel::drawing {

// The face colour the pictures are drawn on; the window uses the same.
inline const QColor kPictureBackground(236, 233, 216);

// The set-up sketch: projector, light rays and screen, 362 x 286.
QImage DrawSetupSketch();

// The format diagram: a dimensioned 16:9 rectangle above a dimensioned 4:3
// rectangle, 500 x 600. The gaps of its dimension lines are left blank for
// the result labels.
QImage DrawFormatDiagram();

// The program icon: red triangles on transparent, 32 x 32 in 16 colours.
QImage DrawProgramIcon();

} // namespace skarvel::drawing
