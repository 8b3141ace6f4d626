#pragma once

#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>
#include <vector>

namespace kib {

// A picture as the designer holds it: rows top to bottom, each padded to `rowBytes`, with
// 1 (set bit = white, leftmost pixel in the high bit), 8 (index into SystemPalette),
// 16 (x-5-5-5 red, green, blue, low byte first), 24 (blue, green, red) or
// 32 (blue, green, red, unused) bits per pixel.
struct BitmapPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t rowBytes = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 0;
    std::vector<std::uint8_t> rows;

    // Geometry and rows agree: a known depth, rows long enough for the width, all rows there.
    bool IsUsable() const;
    // The picture in colour, for drawing and for the Palm export.
    QImage ToImage() const;
    // A picture taken in the format of a true-colour display: 32 bits per pixel.
    static BitmapPicture FromImage(const QImage& image);

    bool operator==(const BitmapPicture&) const = default;
};

// The colours of 8-bit pictures: the twenty fixed colours of the classic desktop palette at
// 0 to 9 and 246 to 255 (0 black, 255 white), a 6 by 6 by 6 colour cube at 10 to 225 and a
// grey ramp at 226 to 245.
const std::array<QRgb, 256>& SystemPalette();

} // namespace kib
