#pragma once

#include <cstdint>

#include "designer/document/projectdata.h"

namespace kib {

inline constexpr int kIconSize = 32;
inline constexpr int kIconEditableRows = 22; // the 32 by 22 picture of a Palm icon
inline constexpr std::uint8_t kIconBlack = 0xFF;
inline constexpr std::uint8_t kIconWhite = 0;

// The icon editor's tools, by their command numbers.
enum class IconTool {
    None = 0,
    Pencil = 32774,
    Rectangle = 32775,
    Circle = 32817,
    Line = 32818,
    CenteredRectangle = 32819,
};

struct IconCell {
    int column = 0;
    int row = 0;
    bool operator==(const IconCell&) const = default;
};

inline std::uint8_t& IconPixel(IconBytes& icon, int column, int row) { return icon[column * kIconSize + row]; }
inline std::uint8_t IconPixel(const IconBytes& icon, int column, int row) { return icon[column * kIconSize + row]; }

// The cell under a view pixel: ten pixels a cell, division truncating towards zero.
IconCell CellAt(int x, int y);

// A stroke starts only inside the editable picture.
bool CanStartStroke(IconCell cell);

// One mouse move of a stroke begun at `start` with `base` the icon as it was then: draws the
// tool's shape up to `current` into `icon` with `value`. Returns whether `icon` may have changed.
bool ApplyStrokeMove(IconTool tool, IconCell start, IconCell current, std::uint8_t value, const IconBytes& base,
                     IconBytes& icon);

} // namespace kib
