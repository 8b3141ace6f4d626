/*
 * Converts text between Palm record bytes and the text file's encoding. With SingleByte, or when
 * every byte is ASCII, bytes pass unchanged in both directions. Otherwise, record bytes are read
 * as Windows-1252 and written as UTF-8. Text-file bytes are decoded from UTF-8 one character at a
 * time and mapped back to single Windows-1252 bytes; the first character that is malformed or has
 * no such byte stops the conversion with a message.
 */
#include "textencoding.h"

#include <QString>

#include <algorithm>
#include <optional>

#include "framework/windows1252.h"

namespace converter {

namespace {

bool isAscii(QByteArrayView bytes)
{
    // ASCII bytes mean the same in UTF-8 and Windows-1252, so text made only of them needs no
    // conversion.
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::optional<char> byteOf(char32_t character)
{
    // A character beyond U+FFFF never fits. The rest are checked first, so a fitting character
    // converts to exactly one byte.
    if (character > 0xFFFF || !framework::FitsWindows1252(QChar(char16_t(character))))
        return std::nullopt;
    return framework::ToWindows1252(QString(QChar(char16_t(character)))).front();
}

// One UTF-8 character from `at` on: its code point and length, or nothing when the bytes
// there are not the shortest form of a character.
std::optional<std::pair<char32_t, qsizetype>> readUtf8(QByteArrayView text, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The lead byte gives the length: 00–7F one, C2–DF two, E0–EF three, F0–F4 four. Continuation
    // bytes 80–BF, C0–C1 and F5 upward give 0 and fail.
    const qsizetype length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || at + length > text.size())
        return std::nullopt;
    // Keeps the lead byte's payload bits: 0x7F >> 2 is 0x1F, which keeps 5 bits for a length of 2,
    // then 0x0F for 3 and 0x07 for 4.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return std::nullopt;
        // For C3 A9: (0x03 << 6) | 0x29 = 0xE9, which is é.
        c = (c << 6) | (byte(at + i) & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF, and
    // surrogates.
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return std::pair{c, length};
}

QString describe(char32_t c)
{
    // Control characters are shown only by their number, so a tab reads "" (U+0009).
    const QString shown = c >= 0x20 ? QString::fromUcs4(&c, 1) : QString();
    const QString number = QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return QStringLiteral("\"%1\" (U+%2)").arg(shown, number);
}

} // namespace

void AppendAsText(QByteArrayView palmBytes, TextEncoding encoding, std::string& text)
{
    // Otherwise the non-ASCII record bytes are read as Windows-1252 and appended as UTF-8.
    if (encoding == TextEncoding::SingleByte || isAscii(palmBytes)) {
        text.append(palmBytes.data(), std::size_t(palmBytes.size()));
        return;
    }
    text += framework::FromWindows1252(std::string_view(palmBytes.data(), std::size_t(palmBytes.size()))).toStdString();
}

palmdb::Result<QByteArray> PalmBytesOf(QByteArrayView text, TextEncoding encoding)
{
    using R = palmdb::Result<QByteArray>;
    if (encoding == TextEncoding::SingleByte || isAscii(text))
        return text.toByteArray();
    QByteArray palm;
    palm.reserve(text.size());
    // `number` counts characters rather than bytes for the messages: in "aé€", € is character 3,
    // although it starts at byte 4.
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
