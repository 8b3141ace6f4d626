#include "palmbitmap.h"

#include "palmformobjects.h"

namespace kib {

namespace {

constexpr std::size_t kBitmapHeaderSize = 16;
constexpr std::uint16_t kHasColourTable = 0x4000;
constexpr std::uint8_t kVersion2 = 2;
constexpr std::uint8_t kNoCompression = 0xFF;
constexpr int kPaletteSize = 256;

std::size_t RowOffset(const BitmapPicture& picture, int y)
{
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.rowBytes);
}

// Whether a stored pixel counts as black in the 1-bit image: white in 8 bits is palette
// index 255; otherwise a pixel is dark when its first stored byte (blue) or, for 16 bits,
// its second byte (mostly red) is low.
bool IsDark(const BitmapPicture& picture, int x, int y)
{
    const std::uint8_t* row = picture.rows.data() + RowOffset(picture, y);
    switch (picture.bitsPerPixel) {
    case 8: return row[x] != 255;
    case 16: return row[2 * x + 1] < 64;
    default: return row[x * (picture.bitsPerPixel / 8)] < 64;
    }
}

// The version 2 header of one bitmap of a family.
void WriteHeader(palmdb::ByteWriter& out, int width, int height, std::size_t rowBytes, std::uint16_t flags,
                 std::uint8_t pixelSize, std::uint16_t nextDepthOffset)
{
    WritePalmWord(out, width);
    WritePalmWord(out, height);
    WritePalmWord(out, static_cast<int>(rowBytes));
    out.writeU16(flags);
    out.writeU8(pixelSize);
    out.writeU8(kVersion2);
    out.writeU16(nextDepthOffset);
    out.writeU8(0); // transparent index
    out.writeU8(kNoCompression);
    out.writeU16(0);
}

void WriteColourBitmap(palmdb::ByteWriter& out, const IndexedPicture& colours)
{
    const std::size_t rowBytes = EvenLength(static_cast<std::size_t>(colours.width));
    WriteHeader(out, colours.width, colours.height, rowBytes, kHasColourTable, 8, 0);
    WritePalmWord(out, kPaletteSize);
    for (int index = 0; index < kPaletteSize; ++index) {
        const IndexedPicture::Colour& colour = colours.palette[static_cast<std::size_t>(index)];
        out.writeU8(static_cast<std::uint8_t>(index));
        out.writeU8(colour.red);
        out.writeU8(colour.green);
        out.writeU8(colour.blue);
    }
    const auto width = static_cast<std::size_t>(colours.width);
    for (int y = 0; y < colours.height; ++y) {
        const auto start = colours.pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * width);
        out.writeBytes(std::span(start, width));
        out.writeZeros(rowBytes - width);
    }
}

// The 1-bit image of the family, black as a set bit, leftmost pixel in the high bit; its
// next-depth offset counts 4-byte words up to the colour bitmap.
void WriteMonochromeBitmap(palmdb::ByteWriter& out, const BitmapPicture& stored)
{
    const std::size_t rowBytes = EvenLength((static_cast<std::size_t>(stored.width) + 7) / 8);
    const std::size_t size = kBitmapHeaderSize + rowBytes * static_cast<std::size_t>(stored.height);
    const std::size_t words = (size + 3) / 4;
    WriteHeader(out, stored.width, stored.height, rowBytes, 0, 1, static_cast<std::uint16_t>(words));
    for (int y = 0; y < stored.height; ++y) {
        std::vector<std::uint8_t> row(rowBytes, 0);
        for (int x = 0; x < stored.width; ++x)
            if (IsDark(stored, x, y))
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.writeBytes(row);
    }
    PadTo(out, 4 * words);
}

} // namespace

std::vector<std::uint8_t> PalmMonochromeBitmap(const BitmapPicture& picture)
{
    palmdb::ByteWriter out = PalmWriter();
    WritePalmWord(out, picture.width);
    WritePalmWord(out, picture.height);
    WritePalmWord(out, picture.rowBytes);
    PadTo(out, kBitmapHeaderSize);
    for (std::uint8_t byte : picture.rows)
        out.writeU8(static_cast<std::uint8_t>(~byte));
    return out.take();
}

std::vector<std::uint8_t> PalmBitmapFamily(const BitmapPicture& stored, const IndexedPicture& colours)
{
    palmdb::ByteWriter out = PalmWriter();
    WriteMonochromeBitmap(out, stored);
    WriteColourBitmap(out, colours);
    return out.take();
}

} // namespace kib
