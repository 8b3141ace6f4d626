#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace palmdb {

// A four-character Palm code as a number whose most significant byte is the first
// character, which is also its big-endian file form: "tAIN" is 0x7441494E.
constexpr std::uint32_t FourCharCode(std::string_view text)
{
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < 4; ++i)
        code = (code << 8) | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return code;
}

inline std::string FourCharText(std::uint32_t code)
{
    std::string text(4, '\0');
    for (int i = 0; i < 4; ++i)
        text[static_cast<std::size_t>(i)] = static_cast<char>((code >> (24 - 8 * i)) & 0xFF);
    return text;
}

} // namespace palmdb
