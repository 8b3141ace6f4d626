/*
 * Computes, hit-tests and draws the eight resize handles of a selected object, and derives the new
 * bounds when one is dragged or snapped. EdgesOf reduces each handle to the edges it moves. Rect
 * places the handle from those edges in screen pixels scaled by zoom_. Dragged and Snapped change
 * only those edges, in Palm view pixels, then pass the result through KeptRightSideOut so that
 * right stays above left and bottom above top.
 */
#include "resizehandles.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace kib {

namespace {

struct Edges {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

Edges EdgesOf(ResizeHandle handle)
{
    switch (handle) {
    case ResizeHandle::BottomRight: return {false, false, true, true};
    case ResizeHandle::TopLeft: return {true, true, false, false};
    case ResizeHandle::Top: return {false, true, false, false};
    case ResizeHandle::TopRight: return {false, true, true, false};
    case ResizeHandle::Right: return {false, false, true, false};
    case ResizeHandle::Bottom: return {false, false, false, true};
    case ResizeHandle::BottomLeft: return {true, false, false, true};
    case ResizeHandle::Left: return {true, false, false, false};
    }
    // Reached only for a value outside the enumerators; no edge moves.
    return {};
}

// An edge moved onto or past its opposite one: the object is left 2 pixels across.
Bounds KeptRightSideOut(Bounds rect, Edges moved)
{
    // Example: dragging the top handle of top 10, bottom 20 by dy = 15 gives top 25; top moved, so
    // it becomes 18, 2 pixels above the fixed bottom.
    if (rect.top >= rect.bottom) {
        if (moved.top)
            rect.top = rect.bottom - 2;
        else
            rect.bottom = rect.top + 2;
    }
    if (rect.left >= rect.right) {
        if (moved.left)
            rect.left = rect.right - 2;
        else
            rect.right = rect.left + 2;
    }
    return rect;
}

} // namespace

// Example: zoom 1 or 2 gives 5, zoom 3 gives 7, and zoom 4 gives 9.
int ResizeHandles::Size() const { return std::max(5, 2 * zoom_ + 1); }

bool ResizeHandles::Shown(const Bounds& bounds, ResizeHandle handle) const
{
    // A side's middle handle only where it leaves room between the corner ones.
    const Edges edges = EdgesOf(handle);
    // These are the Top and Bottom handles, whose room depends on width. Example: at zoom 2 with
    // size 5, width 8 gives 16 >= 15 and is shown, while width 7 gives 14 and is not.
    if (edges.left == edges.right && edges.top != edges.bottom)
        return bounds.Width() * zoom_ >= 3 * Size();
    if (edges.top == edges.bottom && edges.left != edges.right)
        return bounds.Height() * zoom_ >= 3 * Size();
    return true;
}

QRect ResizeHandles::Rect(const Bounds& bounds, ResizeHandle handle) const
{
    const int size = Size();
    const QRect object(bounds.left * zoom_, bounds.top * zoom_, bounds.Width() * zoom_, bounds.Height() * zoom_);
    const Edges edges = EdgesOf(handle);
    // QRect::right() is the last pixel, so right + 1 - size ends the square on the object's last
    // column. Example: left 10, width 20 at zoom 1 puts x at 25, covering 25 to 29.
    const int x = edges.left ? object.left() : edges.right ? object.right() + 1 - size : object.center().x() - size / 2;
    const int y = edges.top ? object.top() : edges.bottom ? object.bottom() + 1 - size : object.center().y() - size / 2;
    return {x, y, size, size};
}

std::optional<ResizeHandle> ResizeHandles::At(const Bounds& bounds, QPoint screenPoint, bool onlyCorner) const
{
    // Following kAll's order gives the bottom-right handle priority where squares overlap. With
    // onlyCorner, the loop stops after that first entry.
    for (ResizeHandle handle : kAll) {
        if (Shown(bounds, handle) && Rect(bounds, handle).contains(screenPoint))
            return handle;
        if (onlyCorner)
            break;
    }
    return std::nullopt;
}

void ResizeHandles::Paint(QPainter& painter, const Bounds& bounds, bool onlyCorner) const
{
    for (ResizeHandle handle : kAll) {
        if (Shown(bounds, handle)) {
            const QRect rect = Rect(bounds, handle);
            painter.fillRect(rect, QColor(kEdgeColour));
            // The fill is inset by one pixel, leaving a one-pixel edge-coloured ring.
            painter.fillRect(rect.adjusted(1, 1, -1, -1), QColor(kFillColour));
        }
        if (onlyCorner)
            break;
    }
}

Bounds ResizeHandles::Dragged(Bounds rect, ResizeHandle handle, int dx, int dy)
{
    const Edges edges = EdgesOf(handle);
    rect.left += edges.left ? dx : 0;
    rect.right += edges.right ? dx : 0;
    rect.top += edges.top ? dy : 0;
    rect.bottom += edges.bottom ? dy : 0;
    return KeptRightSideOut(rect, edges);
}

int ResizeHandles::NearestStep(int value, int step)
{
    const int below = FloorDiv(value, step) * step;
    // With `below` the multiple at or under `value`, (step + 1) / 2 decides rounding. Example:
    // step 4 sends 13 to 12 and 14 to 16; step 5 sends 12 to 10 and 13 to 15.
    return value - below >= (step + 1) / 2 ? below + step : below;
}

Bounds ResizeHandles::Snapped(Bounds rect, ResizeHandle handle, int step)
{
    const Edges edges = EdgesOf(handle);
    // The pointers address the local copy, so the writes land in the returned rectangle.
    for (auto [moves, edge] : {std::pair{edges.left, &rect.left}, std::pair{edges.right, &rect.right},
                               std::pair{edges.top, &rect.top}, std::pair{edges.bottom, &rect.bottom}})
        if (moves)
            *edge = NearestStep(*edge, step);
    // Snapping can collapse a small object. Example: step 8 on the right handle of left 10, right
    // 11 moves right to 8, and it becomes 12.
    return KeptRightSideOut(rect, edges);
}

} // namespace kib
