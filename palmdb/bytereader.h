#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace palmdb {

enum class ByteOrder { BigEndian, LittleEndian };

// A cursor over a block of bytes whose byte order is fixed when it is made. Every read
// checks the bounds first and reports a short buffer through its result; a failed read
// leaves the cursor where it was.
class ByteReader {
public:
    ByteReader(std::span<const std::uint8_t> bytes, ByteOrder order) : bytes_(bytes), order_(order) {}

    [[nodiscard]] bool readU8(std::uint8_t& out);
    [[nodiscard]] bool readU16(std::uint16_t& out);
    [[nodiscard]] bool readU32(std::uint32_t& out);
    [[nodiscard]] bool readI16(std::int16_t& out);
    [[nodiscard]] bool readI32(std::int32_t& out);
    // A view of the next `count` bytes; the cursor moves past them.
    [[nodiscard]] bool readBytes(std::size_t count, std::span<const std::uint8_t>& out);
    // A fixed-size text field: the characters up to the first NUL within `count` bytes.
    [[nodiscard]] bool readFixedString(std::size_t count, std::string& out);
    [[nodiscard]] bool skip(std::size_t count);
    [[nodiscard]] bool seek(std::size_t offset);

    std::size_t offset() const { return offset_; }
    std::size_t size() const { return bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    bool atEnd() const { return offset_ == bytes_.size(); }
    ByteOrder order() const { return order_; }

private:
    std::uint32_t readUnsigned(std::size_t width);

    std::span<const std::uint8_t> bytes_;
    ByteOrder order_;
    std::size_t offset_ = 0;
};

} // namespace palmdb
