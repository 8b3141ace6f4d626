/*
 * Turns mouse positions in the icon editor into cells and draws each tool's shape into a 32 by 32
 * icon stored column by column. Every move of a shape tool starts again from the icon as it was
 * when the stroke began, so the shape follows the pointer and does not leave trails. The Pencil
 * alone draws straight into the current icon, one cell per move.
 */
#include "iconstroke.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kib {

namespace {

bool inGrid(int value) { return value >= 0 && value < kIconSize; }

// Both corners are included and may be given in any order.
void fillBox(IconBytes& icon, int c0, int r0, int c1, int r1, std::uint8_t value)
{
    for (int c = std::min(c0, c1); c <= std::max(c0, c1); ++c)
        for (int r = std::min(r0, r1); r <= std::max(r0, r1); ++r)
            IconPixel(icon, c, r) = value;
}

// Fills the cells of the two corners' box that lie close enough to its centre. With corners (0,0)
// and (4,4), e is 4 and the centre is (2,2): cell (2,0) at distance 2 gives 2300, not above 2400,
// and is set, while corner (0,0) at about 2.83 gives 3252 and is not.
void drawCircle(IconBytes& icon, IconCell a, IconCell b, std::uint8_t value)
{
    const int e = std::max(std::abs(a.column - b.column), std::abs(a.row - b.row));
    const int c0 = std::min(a.column, b.column), c1 = std::max(a.column, b.column);
    const int r0 = std::min(a.row, b.row), r1 = std::max(a.row, b.row);
    const double cc = c0 + (c1 - c0) / 2.0, cr = r0 + (r1 - r0) / 2.0;
    for (int c = c0; c <= c1; ++c)
        for (int r = r0; r <= r1; ++r) {
            const double d = std::sqrt((c - cc) * (c - cc) + (r - cr) * (r - cr));
            if (std::trunc(1150.0 * d) <= 600.0 * e)
                IconPixel(icon, c, r) = value;
        }
}

void drawLine(IconBytes& icon, IconCell a, IconCell b, std::uint8_t value)
{
    if (a.column == b.column || a.row == b.row) {
        fillBox(icon, a.column, a.row, b.column, b.row, value);
        return;
    }
    // The line is row = h + s * column through both ends. With (0,0) to (4,2), s is 0.5 and h is
    // 0, so columns 0 to 4 get rows 0, 0, 1, 1, 2.
    const double s = double(b.row - a.row) / double(b.column - a.column);
    const double h = b.row - b.column * s;
    // Both ends are set directly, since truncation can miss one of them.
    IconPixel(icon, a.column, a.row) = value;
    IconPixel(icon, b.column, b.row) = value;
    const auto plot = [&](int c, int r) {
        if (inGrid(c) && inGrid(r))
            IconPixel(icon, c, r) = value;
    };
    // Stepping along the longer span plots one cell per step, so the line has no gaps.
    if (std::abs(b.column - a.column) > std::abs(b.row - a.row)) {
        for (int c = std::min(a.column, b.column); c <= std::max(a.column, b.column); ++c)
            plot(c, int(std::trunc(h + s * c)));
    } else {
        for (int r = std::min(a.row, b.row); r <= std::max(a.row, b.row); ++r)
            plot(int(std::trunc((r - h) / s)), r);
    }
}

} // namespace

// Truncation makes x from -9 to 9 all fall in column 0, so a press just left of or above the grid
// still lands in its first cell.
IconCell CellAt(int x, int y) { return {x / 10, y / 10}; }

// Only the start is limited to the first 22 rows; later moves may reach rows 22 to 31.
bool CanStartStroke(IconCell cell)
{
    return cell.column >= 0 && cell.column < kIconSize && cell.row >= 0 && cell.row < kIconEditableRows;
}

bool ApplyStrokeMove(IconTool tool, IconCell start, IconCell current, std::uint8_t value, const IconBytes& base,
                     IconBytes& icon)
{
    const auto beyond = [](int v, int limit) { return v > limit || v < 0; };
    // A cell at 33 or beyond, or below 0, removes the shape, while a cell at exactly 32 fails the
    // next check and leaves the previous shape shown.
    if (tool != IconTool::Pencil && (beyond(current.column, kIconSize) || beyond(current.row, kIconSize))) {
        // The dragged shape disappears while the pointer is away from the grid.
        icon = base;
        return true;
    }
    if (beyond(current.column, kIconSize - 1) || beyond(current.row, kIconSize - 1))
        return false;

    switch (tool) {
    case IconTool::None:
        return false;
    case IconTool::Pencil:
        IconPixel(icon, current.column, current.row) = value;
        return true;
    case IconTool::Rectangle:
        icon = base;
        fillBox(icon, start.column, start.row, current.column, current.row, value);
        return true;
    case IconTool::Circle:
        icon = base;
        drawCircle(icon, start, current, value);
        return true;
    case IconTool::Line:
        icon = base;
        drawLine(icon, start, current, value);
        return true;
    case IconTool::CenteredRectangle: {
        // The corner is mirrored through the start cell: start (10,10) and current (14,12) give
        // (6,8), so the box spans columns 6 to 14 and rows 8 to 12.
        const IconCell mirror{2 * start.column - current.column, 2 * start.row - current.row};
        if (!inGrid(mirror.column) || !inGrid(mirror.row))
            return false; // the rectangle drawn at the previous move stays
        icon = base;
        fillBox(icon, current.column, current.row, mirror.column, mirror.row, value);
        return true;
    }
    }
    return false;
}

} // namespace kib
