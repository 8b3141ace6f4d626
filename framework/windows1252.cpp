/*
 * Converts between single bytes and QString characters through one table for bytes 0x80..0x9F;
 * every other byte maps to the character of the same value. CharacterOf decodes one byte, and
 * ByteOf encodes one character or reports that it has none. The public functions apply these to
 * whole strings, and ToWindows1252 and KeepWindows1252 drop any character that has no byte.
 */
#include "windows1252.h"

#include <algorithm>
#include <array>
#include <optional>

namespace framework {

namespace {

// The characters of bytes 0x80..0x9F; a zero marks a byte the set leaves undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr unsigned char kFirstHigh = 0x80;

char16_t CharacterOf(unsigned char byte)
{
    // Bytes below 0x80 and from 0xA0 up are their own character, as are the table's zero slots, so
    // every byte decodes to something.
    if (byte < kFirstHigh || byte >= kFirstHigh + kHighControls.size())
        return byte;
    const char16_t mapped = kHighControls[byte - kFirstHigh];
    return mapped != 0 ? mapped : byte;
}

std::optional<unsigned char> ByteOf(QChar c)
{
    const char16_t code = c.unicode();
    const auto found = std::find(kHighControls.begin(), kHighControls.end(), code);
    // Without the zero test, U+0000 would match an undefined slot and encode to a byte in
    // 0x80..0x9F instead of falling through to byte 0.
    if (found != kHighControls.end() && code != 0)
        return static_cast<unsigned char>(kFirstHigh + (found - kHighControls.begin()));
    if (code > 0xFF)
        return std::nullopt;
    // A character in 0x80..0x9F keeps its own byte only where its table slot is zero; U+0081
    // encodes to 0x81, matching how CharacterOf decodes that byte.
    const bool inHighRange = code >= kFirstHigh && code < kFirstHigh + kHighControls.size();
    // Bytes 0x80..0x9F stand for other characters, except where the set leaves them undefined.
    if (inHighRange && kHighControls[code - kFirstHigh] != 0)
        return std::nullopt;
    return static_cast<unsigned char>(code);
}

} // namespace

QString FromWindows1252(std::string_view bytes)
{
    QString text;
    // One byte gives one UTF-16 unit, so the input size is the result size.
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes)
        text.append(QChar(CharacterOf(static_cast<unsigned char>(byte))));
    return text;
}

std::string ToWindows1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text)
        if (const std::optional<unsigned char> byte = ByteOf(c))
            bytes.push_back(static_cast<char>(*byte));
    return bytes;
}

bool FitsWindows1252(QChar c) { return ByteOf(c).has_value(); }

bool FitsWindows1252(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return FitsWindows1252(c); });
}

QString KeepWindows1252(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if (FitsWindows1252(c))
            kept.append(c);
    return kept;
}

} // namespace framework
