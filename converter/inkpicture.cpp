#include "inkpicture.h"

#include <array>
#include <string>

#include "palmdb/bytewriter.h"

#include "numbercodecs.h"

namespace converter {

namespace {

constexpr std::size_t kBmpWidthOffset = 18;
constexpr std::size_t kBmpHeightOffset = 22;
constexpr std::size_t kBmpPaletteOffset = 54;
constexpr std::uint32_t kPixelsPerMeter = 3780; // 96 dots per inch

struct HeaderField {
    int size;
    std::uint32_t value;
};

void writeFields(palmdb::ByteWriter& out, std::span<const HeaderField> fields)
{
    for (const HeaderField& f : fields) {
        if (f.size == 1)
            out.writeU8(static_cast<std::uint8_t>(f.value));
        else if (f.size == 2)
            out.writeU16(static_cast<std::uint16_t>(f.value));
        else
            out.writeU32(f.value);
    }
}

// Palm bitmap version 1, one bit per pixel, no further depths.
void writeInkHeader(palmdb::ByteWriter& out, int width, int height)
{
    const std::array<HeaderField, 8> fields{{
        {2, std::uint32_t(width)},
        {2, std::uint32_t(height)},
        {2, std::uint32_t(RowLength(ImageType::Ink, width))},
        {2, 0}, // flags
        {1, 1}, // pixelSize
        {1, 1}, // version
        {2, 0}, // nextDepthOffset
        {4, 0}, // reserved
    }};
    writeFields(out, fields);
}

// A Windows BMP of one bit per pixel with a black and a white palette entry.
void writeBmpHeader(palmdb::ByteWriter& out, int width, int height)
{
    const std::uint32_t imageSize = std::uint32_t(RowLength(ImageType::Bmp, width) * std::size_t(height));
    const std::array<HeaderField, 17> fields{{
        {2, 0x4D42}, // "BM"
        {4, std::uint32_t(kBmpHeaderSize) + imageSize},
        {4, 0}, // reserved
        {4, std::uint32_t(kBmpHeaderSize)},
        {4, 40}, // size of the information header
        {4, std::uint32_t(width)},
        {4, std::uint32_t(height)}, // positive: bottom row first
        {2, 1}, // planes
        {2, 1}, // bits per pixel
        {4, 0}, // no compression
        {4, imageSize},
        {4, kPixelsPerMeter},
        {4, kPixelsPerMeter},
        {4, 0}, // colours used: all
        {4, 0}, // important colours: all
        {4, 0x00000000}, // palette entry 0: black
        {4, 0x00FFFFFF}, // palette entry 1: white, stored FF FF FF 00
    }};
    writeFields(out, fields);
}

// Which bit value draws ink: the one whose palette entry is the darker. The BMP files this
// utility writes put black at entry 0; most editors put white there. Equal entries keep 0.
int InkBitOf(std::span<const std::uint8_t> bmpFile)
{
    const auto brightness = [&](std::size_t entry) {
        const std::size_t at = kBmpPaletteOffset + 4 * entry; // blue, green, red, reserved
        return 114 * bmpFile[at] + 587 * bmpFile[at + 1] + 299 * bmpFile[at + 2];
    };
    return brightness(1) < brightness(0) ? 1 : 0;
}

} // namespace

std::size_t RowLength(ImageType imageType, int width)
{
    const std::size_t bytes = (std::size_t(width) + 7) / 8;
    const std::size_t unit = imageType == ImageType::Ink ? 2 : 4;
    return (bytes + unit - 1) / unit * unit;
}

Bytes SetImageString(ImageType imageType, int dinkWidth, int dinkHeight)
{
    return Bytes(RowLength(imageType, dinkWidth) * std::size_t(dinkHeight),
                 imageType == ImageType::Ink ? 0x00 : 0xFF);
}

BitLocation LocateBitByte(ImageType imageType, int dinkWidth, int xx, int yy)
{
    return {std::size_t(xx + 7) / 8 + RowLength(imageType, dinkWidth) * std::size_t(yy - 1), 7 - (xx - 1) % 8};
}

int GetPoint(ImageType imageType, int dinkWidth, int xx, int yy, std::span<const std::uint8_t> picString)
{
    const BitLocation at = LocateBitByte(imageType, dinkWidth, xx, yy);
    if (at.byte2Change > picString.size())
        return 0;
    return (picString[at.byte2Change - 1] >> at.bit2Change) & 1;
}

void SetPoint(ImageType imageType, int dinkWidth, int xx, int yy, Bytes& imageString)
{
    const BitLocation at = LocateBitByte(imageType, dinkWidth, xx, yy);
    std::uint8_t& byte = imageString.at(at.byte2Change - 1);
    const auto mask = static_cast<std::uint8_t>(1u << at.bit2Change);
    byte = imageType == ImageType::Ink ? std::uint8_t(byte | mask) : std::uint8_t(byte & ~mask);
}

palmdb::Result<Bytes> InkFromBmp(std::span<const std::uint8_t> bmpFile)
{
    if (bmpFile.size() <= kBmpHeaderSize)
        return Bytes{};
    const int width = bmpFile[kBmpWidthOffset];
    const int height = bmpFile[kBmpHeightOffset];
    const std::span<const std::uint8_t> rows = bmpFile.subspan(kBmpHeaderSize);
    // The top row is stored last; its last byte that holds a pixel must be there.
    if (width > 0 && height > 0) {
        const std::size_t needed = RowLength(ImageType::Bmp, width) * std::size_t(height - 1) + (width + 7) / 8;
        if (rows.size() < needed)
            return palmdb::Result<Bytes>::failure("The picture is too short for its " + std::to_string(width) + " by "
                                                  + std::to_string(height) + " pixels.");
    }
    const int inkBit = InkBitOf(bmpFile);
    Bytes ink = SetImageString(ImageType::Ink, width, height);
    for (int i = 1; i <= height; ++i)
        for (int j = 1; j <= width; ++j)
            if (GetPoint(ImageType::Bmp, width, j, height - i + 1, rows) == inkBit)
                SetPoint(ImageType::Ink, width, j, i, ink);

    palmdb::ByteWriter out(palmdb::ByteOrder::BigEndian);
    writeInkHeader(out, width, height);
    out.writeBytes(ink);
    return out.take();
}

InkSize InkPictureSize(std::span<const std::uint8_t> dinkString)
{
    return {Asc2(dinkString), Asc2(dinkString.size() > 2 ? dinkString.subspan(2) : std::span<const std::uint8_t>())};
}

std::size_t BmpFileSize(InkSize size)
{
    return kBmpHeaderSize + RowLength(ImageType::Bmp, size.width) * std::size_t(size.height);
}

Bytes BmpFromInk(std::span<const std::uint8_t> dinkString)
{
    const auto [width, height] = InkPictureSize(dinkString);
    const std::span<const std::uint8_t> rows =
        dinkString.size() > kInkHeaderSize ? dinkString.subspan(kInkHeaderSize) : std::span<const std::uint8_t>();
    Bytes bmp = SetImageString(ImageType::Bmp, width, height);
    const std::size_t inkRowLength = RowLength(ImageType::Ink, width);
    // Rows past the end of the value hold no ink: only the rows present are looked at.
    for (int i = 1; i <= height && inkRowLength * std::size_t(i - 1) < rows.size(); ++i)
        for (int j = 1; j <= width; ++j)
            if (GetPoint(ImageType::Ink, width, j, i, rows) == 1)
                SetPoint(ImageType::Bmp, width, j, height - i + 1, bmp);

    palmdb::ByteWriter out(palmdb::ByteOrder::LittleEndian);
    writeBmpHeader(out, width, height);
    out.writeBytes(bmp);
    return out.take();
}

} // namespace converter
