/*
 * Converts a stored BitmapPicture into an IndexedPicture with FreeImage. ToDib copies the stored
 * rows into a FreeImage picture of the same depth, flipping them into FreeImage's bottom-up order,
 * and for 8 bits it installs the system palette. Reduce takes 16- and 32-bit pictures to 24 bits
 * and quantises 24-bit ones. ReadIndexed copies the palette and pixels back out, top row first.
 * Each FreeImage picture is held in a Dib, so it is unloaded on every return path.
 */
#include "colourreduction.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace kib {

namespace {

struct DibDeleter {
    void operator()(FIBITMAP* dib) const { FreeImage_Unload(dib); }
};
using Dib = std::unique_ptr<FIBITMAP, DibDeleter>;

bool IsFreeImageDepth(int bitsPerPixel)
{
    return bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
}

// Geometry and rows agree, for the depths a FreeImage picture can have.
bool IsComplete(const BitmapPicture& picture)
{
    if (picture.width <= 0 || picture.height <= 0 || picture.rowBytes <= 0 || !IsFreeImageDepth(picture.bitsPerPixel))
        return false;
    // Bytes a row needs, rounded up: 10 pixels at 4 bits need (40+7)/8 = 5. The 64-bit product
    // keeps large widths from overflowing.
    const auto needed = (static_cast<std::int64_t>(picture.width) * picture.bitsPerPixel + 7) / 8;
    return picture.rowBytes >= needed &&
           picture.rows.size() == static_cast<std::size_t>(picture.rowBytes) * static_cast<std::size_t>(picture.height);
}

// One stored row into a FreeImage scan line of the same depth. Colour bytes go through
// FreeImage's own colour order; 16-bit pixels are x-5-5-5 words stored low byte first.
void CopyRow(const BitmapPicture& picture, const std::uint8_t* row, BYTE* line)
{
    const int width = picture.width;
    switch (picture.bitsPerPixel) {
    case 16:
        for (int x = 0; x < width; ++x) {
            // The word is built from the two stored bytes and then copied as a native WORD, so the
            // low-byte-first order is read the same way on any host.
            const WORD pixel = static_cast<WORD>(row[2 * x] | row[2 * x + 1] << 8);
            std::memcpy(line + 2 * x, &pixel, sizeof pixel);
        }
        break;
    case 24:
    case 32: {
        const int step = picture.bitsPerPixel / 8;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* in = row + x * step;
            BYTE* out = line + x * step;
            // The stored bytes are taken as blue, green, red; the FI_RGBA indices put each one
            // where FreeImage expects it.
            out[FI_RGBA_BLUE] = in[0];
            out[FI_RGBA_GREEN] = in[1];
            out[FI_RGBA_RED] = in[2];
            if (step == 4)
                out[FI_RGBA_ALPHA] = 0xFF;
        }
        break;
    }
    // 4- and 8-bit rows are copied as they are; IsComplete has already shown that rowBytes covers
    // this many bytes.
    default: std::memcpy(line, row, static_cast<std::size_t>((width * picture.bitsPerPixel + 7) / 8));
    }
}

// The stored picture as a FreeImage picture of the same depth; none when it is incomplete.
Dib ToDib(const BitmapPicture& picture)
{
    if (!IsComplete(picture))
        return nullptr;
    const bool fiveFiveFive = picture.bitsPerPixel == 16;
    Dib dib(FreeImage_Allocate(picture.width, picture.height, picture.bitsPerPixel,
                               fiveFiveFive ? FI16_555_RED_MASK : 0, fiveFiveFive ? FI16_555_GREEN_MASK : 0,
                               fiveFiveFive ? FI16_555_BLUE_MASK : 0));
    if (!dib)
        return nullptr;
    // FreeImage keeps the bottom row first.
    for (int y = 0; y < picture.height; ++y)
        CopyRow(picture, picture.rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.rowBytes),
                FreeImage_GetScanLine(dib.get(), picture.height - 1 - y));
    // A 4-bit picture gets no palette here; it leaves Reduce still at 4 bits and is reported as
    // NotEightBits.
    if (picture.bitsPerPixel == 8) {
        RGBQUAD* palette = FreeImage_GetPalette(dib.get());
        const auto& system = SystemPalette();
        for (std::size_t i = 0; i < system.size(); ++i) {
            palette[i].rgbRed = static_cast<BYTE>(qRed(system[i]));
            palette[i].rgbGreen = static_cast<BYTE>(qGreen(system[i]));
            palette[i].rgbBlue = static_cast<BYTE>(qBlue(system[i]));
            palette[i].rgbReserved = 0;
        }
    }
    return dib;
}

Dib Reduce(Dib dib)
{
    const unsigned depth = FreeImage_GetBPP(dib.get());
    // The conversion reads the old picture before reset unloads it. A failed conversion leaves dib
    // null, and the next check passes that through.
    if (depth == 16 || depth == 32)
        dib.reset(FreeImage_ConvertTo24Bits(dib.get()));
    // 8-bit pictures pass through both steps untouched and keep the system palette that ToDib set.
    if (dib && FreeImage_GetBPP(dib.get()) == 24)
        dib.reset(FreeImage_ColorQuantize(dib.get(), FIQ_WUQUANT));
    return dib;
}

IndexedPicture ReadIndexed(FIBITMAP* dib)
{
    IndexedPicture indexed;
    indexed.width = static_cast<int>(FreeImage_GetWidth(dib));
    indexed.height = static_cast<int>(FreeImage_GetHeight(dib));
    const RGBQUAD* palette = FreeImage_GetPalette(dib);
    // Capped at 256 to fit the array; palette entries past the used count stay black.
    const unsigned used = std::min(FreeImage_GetColorsUsed(dib), 256u);
    for (unsigned i = 0; i < used; ++i)
        indexed.palette[i] = {palette[i].rgbRed, palette[i].rgbGreen, palette[i].rgbBlue};
    const auto width = static_cast<std::size_t>(indexed.width);
    indexed.pixels.reserve(width * static_cast<std::size_t>(indexed.height));
    for (int y = 0; y < indexed.height; ++y) {
        const BYTE* line = FreeImage_GetScanLine(dib, indexed.height - 1 - y);
        // Takes width bytes per line as one index per pixel, which holds because
        // ReduceTo256Colours only calls this for 8-bit pictures; lines are fetched from the bottom
        // index up to return to top-first order.
        indexed.pixels.insert(indexed.pixels.end(), line, line + width);
    }
    return indexed;
}

} // namespace

std::variant<IndexedPicture, ColourReductionFailure> ReduceTo256Colours(const BitmapPicture& picture)
{
    Dib dib = ToDib(picture);
    if (!dib)
        return ColourReductionFailure::Conversion;
    dib = Reduce(std::move(dib));
    // A null result from either Reduce step also ends here, not only a picture that stayed at 4
    // bits.
    if (!dib || FreeImage_GetBPP(dib.get()) != 8)
        return ColourReductionFailure::NotEightBits;
    return ReadIndexed(dib.get());
}

} // namespace kib
