/*
 * Appends to a growing byte vector. Every multi-byte number goes through storeUnsigned, which
 * writes it in order_ at a given offset, so appends and patches share one encoder.
 */
#include "bytewriter.h"

#include <algorithm>
#include <cassert>

namespace palmdb {

void ByteWriter::storeUnsigned(std::size_t offset, std::uint32_t value, std::size_t width)
{
    assert(offset + width <= bytes_.size());
    for (std::size_t i = 0; i < width; ++i) {
        // Bits above width bytes are dropped; 0x1234 with width 2, big-endian, stores 12 then 34.
        const std::size_t shift = 8 * (order_ == ByteOrder::BigEndian ? width - 1 - i : i);
        bytes_[offset + i] = static_cast<std::uint8_t>(value >> shift);
    }
}

void ByteWriter::writeUnsigned(std::uint32_t value, std::size_t width)
{
    bytes_.resize(bytes_.size() + width);
    storeUnsigned(bytes_.size() - width, value, width);
}

void ByteWriter::writeFixedString(std::string_view text, std::size_t size)
{
    const std::size_t used = std::min(text.size(), size);
    bytes_.insert(bytes_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(used));
    // "abc" at size 5 gives abc plus two zeros; at size 2 only ab.
    writeZeros(size - used);
}

void ByteWriter::writeCString(std::string_view text)
{
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
}

void ByteWriter::patchU16(std::size_t offset, std::uint16_t value) { storeUnsigned(offset, value, 2); }

} // namespace palmdb
