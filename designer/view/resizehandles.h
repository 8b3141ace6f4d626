#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>

#include <optional>

#include "designer/objects/bounds.h"

class QPainter;

namespace kib {

// The eight squares by which a selected object is resized. They are drawn in screen pixels
// over the enlarged form, so that they stay easy to grab at every zoom factor; the one in the
// bottom-right corner is at factor 1 the 5 by 5 square inside the object it always was.
enum class ResizeHandle { BottomRight, TopLeft, Top, TopRight, Right, Bottom, BottomLeft, Left };

class ResizeHandles {
public:
    static constexpr ResizeHandle kAll[] = {ResizeHandle::BottomRight, ResizeHandle::TopLeft,  ResizeHandle::Top,
                                            ResizeHandle::TopRight,    ResizeHandle::Right,    ResizeHandle::Bottom,
                                            ResizeHandle::BottomLeft,  ResizeHandle::Left};

    // A saturated blue ringed in white: it stands out from the green screen, from black ink
    // and from the window around the form.
    static constexpr QRgb kFillColour = 0x0050F0;
    static constexpr QRgb kEdgeColour = 0xFFFFFF;

    explicit ResizeHandles(int zoom) : zoom_(zoom) {}

    // The side of a handle's square in screen pixels.
    int Size() const;
    // Whether the object shows the handle: the middle of a side that is too short for three
    // handles has none.
    bool Shown(const Bounds& bounds, ResizeHandle handle) const;
    // The handle's square in screen pixels for an object with `bounds` in Palm view pixels.
    QRect Rect(const Bounds& bounds, ResizeHandle handle) const;
    // The handle under a screen point, the bottom-right one first; with `onlyCorner` that one alone.
    std::optional<ResizeHandle> At(const Bounds& bounds, QPoint screenPoint, bool onlyCorner) const;
    void Paint(QPainter& painter, const Bounds& bounds, bool onlyCorner) const;

    // `original` with the handle's edges moved by (dx, dy). An edge dragged onto or past its
    // opposite one leaves the object 2 pixels across, on the side of the fixed edge.
    static Bounds Dragged(Bounds original, ResizeHandle handle, int dx, int dy);
    // The handle's moving edges put on the nearest multiple of `step`.
    static Bounds Snapped(Bounds bounds, ResizeHandle handle, int step);
    // The multiple of `step` nearest to `value`, halves going up.
    static int NearestStep(int value, int step);

private:
    int zoom_;
};

} // namespace kib
