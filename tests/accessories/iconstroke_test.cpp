/*
 * Tests the icon editor's stroke rules on the 32 by 32 icon: where strokes may start, how view
 * points map to cells, and which cells each tool leaves black. drag replays a stroke as the editor
 * does. blackCells and box turn an icon or a rectangle into a set of (column, row) cells for
 * comparison.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "designer/accessories/iconstroke.h"

using namespace kib;

namespace {

using Cells = std::set<std::pair<int, int>>;

Cells blackCells(const IconBytes& icon)
{
    Cells cells;
    for (int c = 0; c < kIconSize; ++c)
        for (int r = 0; r < kIconSize; ++r)
            if (IconPixel(icon, c, r))
                cells.insert({c, r});
    return cells;
}

Cells box(int c0, int r0, int c1, int r1)
{
    Cells cells;
    for (int c = c0; c <= c1; ++c)
        for (int r = r0; r <= r1; ++r)
            cells.insert({c, r});
    return cells;
}

// Drags `tool` from `start` through `moves` on a white icon, as the editor does.
IconBytes drag(IconTool tool, IconCell start, std::initializer_list<IconCell> moves, std::uint8_t value = kIconBlack)
{
    IconBytes icon{};
    const IconBytes base = icon;
    // This first call, with the start as the current cell, stands for the press. Every later move
    // is applied from the same start against the unchanged base, so a shape is redrawn rather than
    // added to. That is how "rectangle shrinks" ends with only the 2 by 2 box.
    ApplyStrokeMove(tool, start, start, value, base, icon);
    for (IconCell move : moves)
        ApplyStrokeMove(tool, start, move, value, base, icon);
    return icon;
}

} // namespace

TEST(IconStroke, StrokesStartOnlyInsideThePicture)
{
    EXPECT_FALSE(CanStartStroke(CellAt(325, 5)));
    EXPECT_FALSE(CanStartStroke(CellAt(5, 225)));
    EXPECT_TRUE(CanStartStroke(CellAt(319, 219)));
    // Points map to cells by tens: (37, 12) lies in column 3, row 1.
    EXPECT_EQ(CellAt(37, 12), (IconCell{3, 1}));
}

TEST(IconStroke, PencilKeepsEveryCellPassed)
{
    EXPECT_EQ(blackCells(drag(IconTool::Pencil, {3, 3}, {{4, 3}, {5, 3}, {6, 3}})), box(3, 3, 6, 3));
    IconBytes black;
    black.fill(kIconBlack);
    const IconBytes base = black;
    for (int c = 3; c <= 6; ++c)
        ApplyStrokeMove(IconTool::Pencil, {3, 3}, {c, 3}, kIconWhite, base, black);
    EXPECT_EQ(blackCells(black).size(), 1024u - 4);
}

TEST(IconStroke, ShapesFromTheWorkedExamples)
{
    struct Case {
        const char* what;
        IconTool tool;
        IconCell start;
        std::initializer_list<IconCell> moves;
        Cells expected;
    };
    // The line from (0,0) to (3,1) takes cells (0,0), (1,0), (2,0) and (3,1). A centred rectangle
    // from centre (2,5) dragged to (4,6) spans columns 0 to 4 and rows 4 to 6. A move that would
    // push it past column 0 keeps the last shape. A rectangle dragged to column 33 vanishes and
    // comes back when dragged home; column 32 keeps the previous shape.
    const Case cases[] = {
        {"rectangle", IconTool::Rectangle, {2, 2}, {{5, 4}}, box(2, 2, 5, 4)},
        {"rectangle shrinks", IconTool::Rectangle, {2, 2}, {{5, 4}, {3, 3}}, box(2, 2, 3, 3)},
        {"line", IconTool::Line, {0, 0}, {{3, 1}}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
        {"vertical line upwards", IconTool::Line, {4, 6}, {{4, 2}}, box(4, 2, 4, 6)},
        {"centred rectangle", IconTool::CenteredRectangle, {2, 5}, {{4, 6}}, box(0, 4, 4, 6)},
        {"centred rectangle refused", IconTool::CenteredRectangle, {2, 5}, {{4, 6}, {5, 6}}, box(0, 4, 4, 6)},
        {"rectangle dragged away", IconTool::Rectangle, {2, 2}, {{5, 4}, {33, 4}}, {}},
        {"rectangle dragged back", IconTool::Rectangle, {2, 2}, {{5, 4}, {33, 4}, {5, 4}}, box(2, 2, 5, 4)},
        {"rectangle at 32 stays", IconTool::Rectangle, {2, 2}, {{5, 4}, {32, 4}}, box(2, 2, 5, 4)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(blackCells(drag(c.tool, c.start, c.moves)), c.expected) << c.what;
}

TEST(IconStroke, CircleKeepsToItsLimitAndBox)
{
    const Cells circle = blackCells(drag(IconTool::Circle, {10, 10}, {{14, 14}}));
    EXPECT_TRUE(circle.count({12, 10}));  // distance 2
    EXPECT_FALSE(circle.count({11, 10})); // distance 2.236
    EXPECT_FALSE(circle.count({10, 10}));
    EXPECT_TRUE(circle.count({12, 12}));
    // A flat box clips the circle to its rows.
    for (const auto& [c, r] : blackCells(drag(IconTool::Circle, {10, 10}, {{16, 11}})))
        EXPECT_TRUE(r >= 10 && r <= 11 && c >= 10 && c <= 16);
}
