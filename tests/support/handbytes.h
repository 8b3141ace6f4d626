#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "designer/objects/bounds.h"
#include "designer/objects/formimage.h"

// Bytes written out by hand in the tests, little-endian unless said otherwise, to compare
// with what the code writes.
class HandBytes {
public:
    HandBytes& i32(std::int32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    HandBytes& u16(std::uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    HandBytes& u16be(std::uint16_t v) { return u8(v >> 8).u8(v & 0xFF); }
    HandBytes& u8(unsigned v)
    {
        bytes.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    // The characters, without a terminator.
    HandBytes& text(const std::string& s)
    {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    HandBytes& cstr(const std::string& s) { return text(s).u8(0); }
    HandBytes& line(const std::string& s) { return text(s).u8(0x0D).u8(0x0A); }
    HandBytes& zeros(std::size_t n)
    {
        bytes.insert(bytes.end(), n, 0);
        return *this;
    }
    HandBytes& append(const std::vector<std::uint8_t>& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }
    HandBytes& zeroTo(std::size_t size) { return zeros(size > bytes.size() ? size - bytes.size() : 0); }

    std::vector<std::uint8_t> bytes;
};

// One storage record: the 48-byte head, the part, zeros up to `length`, padding to even.
inline std::vector<std::uint8_t> Record(std::int32_t kind, std::int32_t length, kib::Bounds b, const std::string& id,
                                        std::int32_t slot, const std::vector<std::uint8_t>& part)
{
    HandBytes r;
    r.i32(kind).i32(length).i32(b.left).i32(b.top).i32(b.right).i32(b.bottom);
    r.text(id).zeroTo(44).i32(slot).append(part).zeroTo(static_cast<std::size_t>(length));
    if (length % 2)
        r.u8(0);
    return r.bytes;
}

// Records followed by the closing zero word.
inline kib::FormImage Image(const std::vector<std::vector<std::uint8_t>>& records)
{
    HandBytes b;
    for (const auto& r : records)
        b.append(r);
    b.i32(0);
    return kib::FormImage(b.bytes);
}
