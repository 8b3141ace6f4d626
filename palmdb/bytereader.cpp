/*
 * Decodes fixed-width numbers and fields from the span held by ByteReader. Each public read checks
 * remaining() before touching the bytes, then calls readUnsigned or readBytes, which advance
 * offset_. The signed reads reinterpret the unsigned result.
 */
#include "bytereader.h"

namespace palmdb {

// Does no bounds check; callers make sure width bytes remain. Bytes 12 34 give 0x1234 big-endian;
// little-endian reads index 1 first, giving 0x3412.
std::uint32_t ByteReader::readUnsigned(std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const std::size_t index = order_ == ByteOrder::BigEndian ? i : width - 1 - i;
        value = (value << 8) | bytes_[offset_ + index];
    }
    offset_ += width;
    return value;
}

bool ByteReader::readU8(std::uint8_t& out)
{
    if (remaining() < 1)
        return false;
    out = static_cast<std::uint8_t>(readUnsigned(1));
    return true;
}

bool ByteReader::readU16(std::uint16_t& out)
{
    if (remaining() < 2)
        return false;
    out = static_cast<std::uint16_t>(readUnsigned(2));
    return true;
}

bool ByteReader::readU32(std::uint32_t& out)
{
    if (remaining() < 4)
        return false;
    out = readUnsigned(4);
    return true;
}

bool ByteReader::readI16(std::int16_t& out)
{
    std::uint16_t raw = 0;
    if (!readU16(raw))
        return false;
    // Two's-complement reinterpretation: 0xFFFF becomes -1.
    out = static_cast<std::int16_t>(raw);
    return true;
}

bool ByteReader::readI32(std::int32_t& out)
{
    std::uint32_t raw = 0;
    if (!readU32(raw))
        return false;
    out = static_cast<std::int32_t>(raw);
    return true;
}

bool ByteReader::readBytes(std::size_t count, std::span<const std::uint8_t>& out)
{
    if (remaining() < count)
        return false;
    out = bytes_.subspan(offset_, count);
    offset_ += count;
    return true;
}

bool ByteReader::readFixedString(std::size_t count, std::string& out)
{
    std::span<const std::uint8_t> field;
    if (!readBytes(count, field))
        return false;
    // Without a NUL the whole field is the string; either way the cursor moves past all count
    // bytes.
    std::size_t length = 0;
    while (length < field.size() && field[length] != 0)
        ++length;
    out.assign(reinterpret_cast<const char*>(field.data()), length);
    return true;
}

bool ByteReader::skip(std::size_t count)
{
    if (remaining() < count)
        return false;
    offset_ += count;
    return true;
}

bool ByteReader::seek(std::size_t offset)
{
    // An offset equal to the size is allowed and leaves the reader at its end.
    if (offset > bytes_.size())
        return false;
    offset_ = offset;
    return true;
}

} // namespace palmdb
