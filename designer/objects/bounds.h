#pragma once

#include <QRect>

#include <algorithm>
#include <cstdint>

namespace kib {

// Integer division rounding down, also for points left of or above the origin.
constexpr int FloorDiv(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// An object's rectangle in designer-view pixels (the Palm screen starts at 20, 20).
// Right and bottom are exclusive.
struct Bounds {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool Intersects(const Bounds& other) const
    {
        return std::max(left, other.left) < std::min(right, other.right) &&
               std::max(top, other.top) < std::min(bottom, other.bottom);
    }
    Bounds Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // The pixels the rectangle covers.
    QRect ToQRect() const { return QRect(left, top, Width(), Height()); }

    bool operator==(const Bounds&) const = default;
};

} // namespace kib
