#include "calculator/window/window_placement.h"

namespace skarvel {

QPoint CentredPosition(QSize screen, QSize outerWindow)
{
    // C++ integer division truncates toward zero: -67 / 2 is -33.
    return {(screen.width() - outerWindow.width()) / 2, (screen.height() - outerWindow.height()) / 2};
}

} // namespace skarvel
