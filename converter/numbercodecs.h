#pragma once

#include <cstdint>
#include <span>

#include "palmdb/bytewriter.h"

namespace converter {

// Big-endian number fields of a record. The writers append to `out` and return false,
// appending nothing, when the number is not a whole number within their range; the
// readers count missing bytes as zero.

// 0 to 65535 as 2 bytes.
[[nodiscard]] bool Hex2(double num, palmdb::ByteWriter& out);
std::uint16_t Asc2(std::span<const std::uint8_t> hx2);

// 0 to 16777215 as 4 bytes whose first is 0; the reader ignores that first byte.
[[nodiscard]] bool Hex4(double num, palmdb::ByteWriter& out);
std::uint32_t Asc4(std::span<const std::uint8_t> hx4);

// 0 to 4294967295 as 4 bytes.
[[nodiscard]] bool Hex44(double numBig, palmdb::ByteWriter& out);
std::uint32_t Asc44(std::span<const std::uint8_t> hx4);

} // namespace converter
