#include "textencoding.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>

namespace converter {

namespace {

// The characters of the Windows-1252 bytes 80 to 9F; A0 to FF are the characters of the same
// number. The undefined 81, 8D, 8F, 90 and 9D stand for the control characters of their number.
constexpr std::array<char32_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char32_t characterOf(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t(byte);
}

std::optional<char> byteOf(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return char(character);
    const auto found = std::find(kHighControls.begin(), kHighControls.end(), character);
    if (found == kHighControls.end())
        return std::nullopt;
    return char(0x80 + (found - kHighControls.begin()));
}

void appendUtf8(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// One UTF-8 character from `at` on: its code point and length, or nothing when the bytes
// there are not the shortest form of a character.
std::optional<std::pair<char32_t, qsizetype>> readUtf8(QByteArrayView text, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const qsizetype length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || at + length > text.size())
        return std::nullopt;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return std::pair{c, length};
}

QString describe(char32_t c)
{
    const QString shown = c >= 0x20 ? QString::fromUcs4(&c, 1) : QString();
    const QString number = QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("\"%1\" (U+%2)").arg(shown, number);
}

} // namespace

void AppendAsText(QByteArrayView palmBytes, TextEncoding encoding, std::string& text)
{
    if (encoding == TextEncoding::SingleByte || isAscii(palmBytes)) {
        text.append(palmBytes.data(), std::size_t(palmBytes.size()));
        return;
    }
    for (const char byte : palmBytes)
        appendUtf8(characterOf(static_cast<unsigned char>(byte)), text);
}

palmdb::Result<QByteArray> PalmBytesOf(QByteArrayView text, TextEncoding encoding)
{
    using R = palmdb::Result<QByteArray>;
    if (encoding == TextEncoding::SingleByte || isAscii(text))
        return text.toByteArray();
    QByteArray palm;
    palm.reserve(text.size());
    for (qsizetype at = 0, number = 1; at < text.size(); ++number) {
        const auto character = readUtf8(text, at);
        if (!character)
            return R::failure(QStringLiteral("Character %1 of the value is not UTF-8 text (it starts with the byte %2); "
                                             "is the text file in UTF-8?")
                                  .arg(number)
                                  .arg(uint(static_cast<unsigned char>(text[at])), 2, 16, QLatin1Char('0'))
                                  .toStdString());
        const std::optional<char> byte = byteOf(character->first);
        if (!byte)
            return R::failure(QStringLiteral("Character %1 of the value, %2, cannot be stored: a Palm record holds "
                                             "only the characters of Windows-1252.")
                                  .arg(number)
                                  .arg(describe(character->first))
                                  .toStdString());
        palm += *byte;
        at += character->second;
    }
    return palm;
}

} // namespace converter
