/*
 * Checks that CentredPosition halves screen minus window on each axis by itself, giving negative
 * coordinates when the window is larger by two pixels or more.
 */
#include "calculator/window/window_placement.h"

#include <gtest/gtest.h>

namespace skarvel::test {
namespace {

TEST(CentredPosition, HalvesTheDifferenceTruncatingTowardZero)
{
    struct Case {
        QSize screen, window;
        QPoint expected;
    };
    // First row: 1024 - 867 = 157 and 157 / 2 = 78; 768 - 697 = 71 and 71 / 2 = 35.
    const Case cases[] = {
        {{1024, 768}, {867, 697}, {78, 35}},
        {{800, 600}, {867, 697}, {-33, -48}}, // -67 / 2 is -33, -97 / 2 is -48: no clamping
        {{867, 697}, {867, 697}, {0, 0}},
        {{1920, 1080}, {867, 697}, {526, 191}},
        {{866, 696}, {867, 697}, {0, 0}}, // -1 / 2 truncates to 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CentredPosition(c.screen, c.window), c.expected)
            << "screen " << c.screen.width() << "x" << c.screen.height() << ", window " << c.window.width()
            << "x" << c.window.height();
    }
}

} // namespace
} // namespace skarvel::test
