#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "palmdb/result.h"

namespace converter {

using Bytes = std::vector<std::uint8_t>;

// The two layouts of a 1-bit picture's rows: the Palm ink bitmap's (rows padded to an
// even length, a set bit is ink) and the BMP file's (rows padded to a multiple of 4, a
// clear bit is ink). Both put the leftmost pixel in a byte's most significant bit.
enum class ImageType { Ink = 0, Bmp = 1 };

inline constexpr std::size_t kInkHeaderSize = 16;
inline constexpr std::size_t kBmpHeaderSize = 62;

std::size_t RowLength(ImageType imageType, int width);

// An empty picture: all zero bytes for ink, all 255 (white) for a BMP.
Bytes SetImageString(ImageType imageType, int dinkWidth, int dinkHeight);

// Where pixel (xx, yy), both counted from 1, lies: the byte counted from 1 and the bit
// whose value is 2 to that power.
struct BitLocation {
    std::size_t byte2Change = 0;
    int bit2Change = 0;
};
BitLocation LocateBitByte(ImageType imageType, int dinkWidth, int xx, int yy);

// 1 when the pixel's bit is set; a byte beyond the string counts as 0.
int GetPoint(ImageType imageType, int dinkWidth, int xx, int yy, std::span<const std::uint8_t> picString);

// Marks the pixel as ink: sets its bit in the ink layout, clears it in the BMP layout.
void SetPoint(ImageType imageType, int dinkWidth, int xx, int yy, Bytes& imageString);

// The Palm ink bitmap (16-byte header, then rows) of a 1-bit BMP file's bytes. Only the low
// bytes of the BMP's width and height are read; ink is the bit value whose palette entry is
// the darker (a clear bit when both are alike). A file of 62 bytes or fewer gives an empty
// value; one too short for its pixel rows is refused.
palmdb::Result<Bytes> InkFromBmp(std::span<const std::uint8_t> bmpFile);

// The size an ink value claims: the ink header's first two numbers (0 when missing).
struct InkSize {
    int width = 0;
    int height = 0;
};
InkSize InkPictureSize(std::span<const std::uint8_t> dinkString);

// The size of the BMP file of a picture.
std::size_t BmpFileSize(InkSize size);

// The 1-bit BMP file (black ink on white) of a Palm ink bitmap. The size comes from the
// ink header's first two numbers; missing bytes count as no ink.
Bytes BmpFromInk(std::span<const std::uint8_t> dinkString);

} // namespace converter
