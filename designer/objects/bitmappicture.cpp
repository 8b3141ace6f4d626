/*
 * Defines the 256-colour palette of 8-bit pictures and converts BitmapPicture rows to and from
 * QImage. ToImage is guarded by IsUsable and gives a null image otherwise. FromImage produces
 * 32-bit rows with no padding. The palette is built once, on the first call, and shared by every
 * caller.
 */
#include "bitmappicture.h"

#include <cstddef>

namespace kib {

namespace {

std::array<QRgb, 256> BuildSystemPalette()
{
    static constexpr QRgb low[10] = {qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),     qRgb(128, 128, 0),
                                     qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128),   qRgb(192, 192, 192),
                                     qRgb(192, 220, 192), qRgb(166, 202, 240)};
    static constexpr QRgb high[10] = {qRgb(255, 251, 240), qRgb(160, 160, 164), qRgb(128, 128, 128),
                                      qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(255, 255, 0),
                                      qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),
                                      qRgb(255, 255, 255)};
    std::array<QRgb, 256> palette{};
    for (int i = 0; i < 10; ++i) {
        palette[static_cast<std::size_t>(i)] = low[i];
        palette[static_cast<std::size_t>(246 + i)] = high[i];
    }
    for (int i = 0; i < 216; ++i)
        palette[static_cast<std::size_t>(10 + i)] = qRgb(i / 36 * 51, i / 6 % 6 * 51, i % 6 * 51);
    for (int i = 0; i < 20; ++i) {
        // Twenty greys strictly between black and white: i = 0 gives 12, and i = 19 gives 242.
        const int grey = (i + 1) * 255 / 21;
        palette[static_cast<std::size_t>(226 + i)] = qRgb(grey, grey, grey);
    }
    return palette;
}

// Widens a 5-bit channel to 8 bits by repeating its top bits in the low ones: 31 gives 255, 16
// gives 132, 0 gives 0.
std::uint8_t Expand5(int value) { return static_cast<std::uint8_t>(value << 3 | value >> 2); }

} // namespace

const std::array<QRgb, 256>& SystemPalette()
{
    // A function-local static, initialised once on the first call.
    static const std::array<QRgb, 256> palette = BuildSystemPalette();
    return palette;
}

bool BitmapPicture::IsUsable() const
{
    if (width <= 0 || height <= 0 || rowBytes <= 0)
        return false;
    if (bitsPerPixel != 1 && bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return false;
    // Bytes needed for one row, rounded up: width 10 at 1 bit needs 2. It is computed in 64 bits
    // so that a wide picture cannot overflow.
    const auto needed = (static_cast<std::int64_t>(width) * bitsPerPixel + 7) / 8;
    // The rows must match the geometry exactly, not merely be long enough.
    return rowBytes >= needed && rows.size() == static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(height);
}

QImage BitmapPicture::ToImage() const
{
    if (!IsUsable())
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    const auto& palette = SystemPalette();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(rowBytes);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            switch (bitsPerPixel) {
            // The leftmost pixel is in the high bit; a set bit is white.
            case 1: out[x] = (row[x / 8] & (0x80 >> (x % 8))) ? qRgb(255, 255, 255) : qRgb(0, 0, 0); break;
            case 8: out[x] = palette[row[x]]; break;
            case 16: {
                // Low byte first; bit 15 is ignored.
                const int pixel = row[2 * x] | row[2 * x + 1] << 8;
                out[x] = qRgb(Expand5(pixel >> 10 & 31), Expand5(pixel >> 5 & 31), Expand5(pixel & 31));
                break;
            }
            // Only depths 24 and 32 reach here after IsUsable. Both start with blue, green, red,
            // and the fourth byte of a 32-bit pixel is ignored.
            default: {
                const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * (bitsPerPixel / 8);
                out[x] = qRgb(p[2], p[1], p[0]);
            }
            }
        }
    }
    return image;
}

BitmapPicture BitmapPicture::FromImage(const QImage& image)
{
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    // Four bytes per pixel with no padding, one plane, depth 32.
    BitmapPicture picture{source.width(), source.height(), source.width() * 4, 1, 32, {}};
    picture.rows.reserve(static_cast<std::size_t>(picture.rowBytes) * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x)
            picture.rows.insert(picture.rows.end(), {static_cast<std::uint8_t>(qBlue(in[x])),
                                                     static_cast<std::uint8_t>(qGreen(in[x])),
                                                     static_cast<std::uint8_t>(qRed(in[x])), 0});
    }
    return picture;
}

} // namespace kib
