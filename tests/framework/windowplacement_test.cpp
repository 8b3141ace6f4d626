/*
 * Checks where PlaceBeside puts a help window beside an anchor dialog. The window goes on the
 * first side with room and is kept within the screen, narrowed down to the minimum width or
 * shifted where needed. Failures print rectangles through PrintTo.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "framework/windowplacement.h"

using framework::PlaceBeside;

// PrintTo is defined in Qt's namespace so googletest finds it by argument lookup for QRect.
QT_BEGIN_NAMESPACE
// Readable failures.
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

// On a 1600 by 1000 screen, help of 700 by 600 beside dialogs in different places.
TEST(WindowPlacement, BesideTheAnchorOnTheFirstSideWithRoomAndAlwaysOnTheScreen)
{
    const QRect screen(0, 0, 1600, 1000);
    const QSize minimum(360, 300);
    // Worked examples from the table: the first case's anchor ends at x 500 and the window starts
    // at 508, so the gap is 8. The second starts at 1100 - 8 - 700 = 392. The third is lifted to
    // 1000 - 600 = 400. The sixth gets width 1600 - 1108 = 492, still above the 360 minimum.
    const struct {
        const char* where;
        QRect anchor;
        QSize size;
        QRect expected;
    } cases[] = {
        {"right of it, top edges lined up", {100, 100, 400, 300}, {700, 600}, {508, 100, 700, 600}},
        {"left at the screen's right edge", {1100, 100, 400, 300}, {700, 600}, {392, 100, 700, 600}},
        {"moved up to stay on the screen", {100, 700, 400, 250}, {700, 600}, {508, 400, 700, 600}},
        {"below a wide one", {0, 0, 1600, 300}, {700, 600}, {0, 308, 700, 600}},
        {"above a wide one at the bottom", {0, 600, 1600, 400}, {700, 500}, {0, 92, 700, 500}},
        {"made narrower where no side holds it", {500, 0, 600, 1000}, {700, 600}, {1108, 0, 492, 600}},
        {"narrower beside it rather than a low strip below", {600, 300, 400, 300}, {700, 900}, {1008, 100, 592, 900}},
        {"covering some of it where even that fails", {100, 0, 1400, 1000}, {700, 600}, {900, 0, 700, 600}},
        {"never larger than the screen", {100, 100, 400, 300}, {2000, 2000}, {508, 0, 1092, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const QRect placed = PlaceBeside(c.anchor, c.size, screen, minimum);
        EXPECT_EQ(placed, c.expected);
        // Whatever the case, the result must lie wholly on the screen.
        EXPECT_TRUE(screen.contains(placed));
    }
}
