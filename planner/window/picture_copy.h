#pragma once

#include <QImage>

class QWidget;

namespace skarvel::planner {

// The widget as it is on the screen, at the screen's pixels: its size times
// the device pixel ratio, so that a picture of a sharp drawing stays sharp.
QImage PictureOf(QWidget& widget);

// Puts the widget's picture on the clipboard, where programs take it as PNG.
void CopyPicture(QWidget& widget);

} // namespace skarvel::planner
