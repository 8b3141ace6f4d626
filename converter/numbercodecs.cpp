/*
 * Writes whole numbers as big-endian fields through ByteWriter after a range check. Reads them
 * back through readPadded, which copies up to four bytes into a zeroed buffer, so short input
 * reads as if padded with zeros at the end.
 */
#include "numbercodecs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace converter {

namespace {

// Rejects negatives, fractions and NaN, since every comparison with NaN is false.
bool wholeWithin(double num, double highest) { return num >= 0 && num <= highest && std::floor(num) == num; }

// The first `width` bytes as a big-endian number, bytes missing at the end counting as zero.
std::uint32_t readPadded(std::span<const std::uint8_t> bytes, std::size_t width)
{
    std::array<std::uint8_t, 4> padded{};
    // Asc2 of the single byte 0x12 reads 12 00, giving 4608.
    std::copy_n(bytes.begin(), std::min(width, bytes.size()), padded.begin());
    palmdb::ByteReader in(std::span<const std::uint8_t>(padded.data(), width), palmdb::ByteOrder::BigEndian);
    std::uint32_t value = 0;
    if (width == 2) {
        std::uint16_t shortValue = 0;
        if (in.readU16(shortValue))
            value = shortValue;
    } else if (!in.readU32(value)) {
        value = 0;
    }
    return value;
}

} // namespace

bool Hex2(double num, palmdb::ByteWriter& out)
{
    if (!wholeWithin(num, 65535))
        return false;
    out.writeU16(static_cast<std::uint16_t>(num));
    return true;
}

std::uint16_t Asc2(std::span<const std::uint8_t> hx2) { return static_cast<std::uint16_t>(readPadded(hx2, 2)); }

bool Hex4(double num, palmdb::ByteWriter& out)
{
    if (!wholeWithin(num, 16777215))
        return false;
    out.writeU32(static_cast<std::uint32_t>(num));
    return true;
}

// The mask discards the first byte, whatever it holds.
std::uint32_t Asc4(std::span<const std::uint8_t> hx4) { return readPadded(hx4, 4) & 0xFFFFFF; }

bool Hex44(double numBig, palmdb::ByteWriter& out)
{
    if (!wholeWithin(numBig, 4294967295.0))
        return false;
    out.writeU32(static_cast<std::uint32_t>(numBig));
    return true;
}

std::uint32_t Asc44(std::span<const std::uint8_t> hx4) { return readPadded(hx4, 4); }

} // namespace converter
