#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "bytereader.h"

namespace palmdb {

// Appends numbers in the byte order fixed when the writer is made, and patches
// values already written (offsets and sizes known only later).
class ByteWriter {
public:
    explicit ByteWriter(ByteOrder order) : order_(order) {}

    void writeU8(std::uint8_t value) { bytes_.push_back(value); }
    void writeU16(std::uint16_t value) { writeUnsigned(value, 2); }
    void writeU32(std::uint32_t value) { writeUnsigned(value, 4); }
    void writeI16(std::int16_t value) { writeU16(static_cast<std::uint16_t>(value)); }
    void writeI32(std::int32_t value) { writeU32(static_cast<std::uint32_t>(value)); }
    void writeBytes(std::span<const std::uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    void writeZeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    // Makes room for `total` bytes at once when the final size is known in advance.
    void reserve(std::size_t total) { bytes_.reserve(total); }
    // `text` cut to `size` bytes and padded with zeros to exactly `size` bytes.
    void writeFixedString(std::string_view text, std::size_t size);
    // `text` followed by one NUL.
    void writeCString(std::string_view text);

    void patchU16(std::size_t offset, std::uint16_t value);

    std::size_t size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    void writeUnsigned(std::uint32_t value, std::size_t width);
    void storeUnsigned(std::size_t offset, std::uint32_t value, std::size_t width);

    ByteOrder order_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace palmdb
