#include "windowplacement.h"

#include <algorithm>
#include <array>

namespace framework {

namespace {

// A little space between the two windows, so that their edges stay apart.
constexpr int kGap = 8;

enum class Side { Right, Left, Below, Above };
constexpr std::array kSides{Side::Right, Side::Left, Side::Below, Side::Above};

// The room a side of the anchor leaves on the screen.
QSize RoomAt(Side side, const QRect& anchor, const QRect& available)
{
    switch (side) {
    case Side::Right: return {available.right() - anchor.right() - kGap, available.height()};
    case Side::Left: return {anchor.left() - available.left() - kGap, available.height()};
    case Side::Below: return {available.width(), available.bottom() - anchor.bottom() - kGap};
    case Side::Above: return {available.width(), anchor.top() - available.top() - kGap};
    }
    return {};
}

// The window at that side, lined up with the anchor's top or left edge; then moved onto the
// screen where it would stick out.
QRect PlaceAt(Side side, const QRect& anchor, QSize size, const QRect& available)
{
    QRect placed(anchor.topLeft(), size);
    switch (side) {
    case Side::Right: placed.moveLeft(anchor.right() + 1 + kGap); break;
    case Side::Left: placed.moveRight(anchor.left() - 1 - kGap); break;
    case Side::Below: placed.moveTop(anchor.bottom() + 1 + kGap); break;
    case Side::Above: placed.moveBottom(anchor.top() - 1 - kGap); break;
    }
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() + 1 - size.width()));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() + 1 - size.height()));
    return placed;
}

bool Holds(QSize room, QSize size) { return room.width() >= size.width() && room.height() >= size.height(); }

} // namespace

QRect PlaceBeside(const QRect& anchor, QSize size, const QRect& available, QSize minimum)
{
    size = size.boundedTo(available.size());
    // Whole where a side holds it; else smaller, side by side in preference, so a page keeps
    // its full height to read.
    for (const QSize needed : {size, minimum})
        for (const Side side : kSides)
            if (const QSize room = RoomAt(side, anchor, available); Holds(room, needed))
                return PlaceAt(side, anchor, size.boundedTo(room), available);
    // Nowhere without covering some of the anchor: on the side with more room across.
    const bool right = RoomAt(Side::Right, anchor, available).width() >= RoomAt(Side::Left, anchor, available).width();
    return PlaceAt(right ? Side::Right : Side::Left, anchor, size, available);
}

} // namespace framework
