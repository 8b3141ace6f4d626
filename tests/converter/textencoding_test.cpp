/*
 * Checks how Palm field bytes and text convert under the two TextEncoding choices. AppendAsText
 * turns Palm bytes into text, and PalmBytesOf turns text back into Palm bytes. ConvertPalmToText
 * and ConvertTextToPalm apply the same choice to whole files. With Utf8, Palm bytes are read as
 * Windows-1252, and a character outside it is refused with a message naming its position and code
 * point. With SingleByte, bytes pass through unchanged both ways.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "converter/palmtotext.h"
#include "converter/textencoding.h"
#include "converter/texttopalm.h"
#include "support/conversionfixtures.h"

using namespace converter;
using namespace fixtures;

namespace {

// Collects what AppendAsText appends into a fresh empty string, so the result holds only the
// conversion of palm.
QByteArray asText(QByteArrayView palm, TextEncoding encoding)
{
    std::string text;
    AppendAsText(palm, encoding, text);
    return QByteArray::fromStdString(text);
}

// Builds a field value as a record stores it, with a zero byte after the text, matching the zero
// that ends each value in the databases written by the converter.
Bytes text(QByteArrayView value)
{
    Bytes bytes(value.begin(), value.end());
    bytes.push_back(0);
    return bytes;
}

} // namespace

TEST(TextEncoding, PalmBytesAreWindows1252)
{
    const struct {
        QByteArray palm;
        QByteArray utf8;
    } cases[] = {
        {"plain ASCII, \"quoted\"", "plain ASCII, \"quoted\""},
        {"caf\xE9", "caf\xC3\xA9"},                                  // é
        {"\x80 \x9F \xA0 \xFF", "\xE2\x82\xAC \xC5\xB8 \xC2\xA0 \xC3\xBF"}, // € Ÿ no-break space ÿ
        {"\x91quotes\x92 \x96 \x85", "\xE2\x80\x98quotes\xE2\x80\x99 \xE2\x80\x93 \xE2\x80\xA6"},
        // The five bytes without a character stand for the control characters of their number.
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    };
    // Each case is checked three ways: to UTF-8, unchanged under SingleByte, and from UTF-8 back
    // to the same Palm bytes, so the mapping is one to one for these bytes.
    for (const auto& c : cases) {
        EXPECT_EQ(asText(c.palm, TextEncoding::Utf8), c.utf8) << c.palm.toHex().toStdString();
        EXPECT_EQ(asText(c.palm, TextEncoding::SingleByte), c.palm) << c.palm.toHex().toStdString();
        const auto back = PalmBytesOf(c.utf8, TextEncoding::Utf8);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(back.value(), c.palm) << c.palm.toHex().toStdString();
    }

    // Every byte but the terminating zero comes back as itself.
    QByteArray all;
    // Starts at 1 because a zero byte ends a stored value, so 255 bytes in all go to UTF-8 and
    // back.
    for (int b = 1; b < 256; ++b)
        all += char(b);
    EXPECT_EQ(PalmBytesOf(asText(all, TextEncoding::Utf8), TextEncoding::Utf8).value(), all);
}

TEST(TextEncoding, CharactersAPalmCannotHoldAreNamedNotReplaced)
{
    const struct {
        QByteArray utf8;
        const char* named;
    } cases[] = {
        {"ab\xE6\xBC\xA2", "Character 3 of the value, \"\xE6\xBC\xA2\" (U+6F22), cannot be stored"},
        {"\xF0\x9F\x98\x80", "Character 1 of the value, \"\xF0\x9F\x98\x80\" (U+1F600), cannot be stored"},
        {"\xC5\x81odz", "(U+0141)"},                     // Ł is not in Windows-1252
        {"caf\xE9", "Character 4 of the value is not UTF-8 text (it starts with the byte e9)"},
        {"\xC0\xAF", "is not UTF-8 text"},               // an overlong slash
        {"\xED\xA0\x80", "is not UTF-8 text"},           // half of a UTF-16 pair
        {"ab\xE2\x82", "Character 3 of the value is not UTF-8 text"}, // cut short
    };
    // Positions in the expected messages count characters from 1, so after "ab" a three-byte
    // character is character 3.
    for (const auto& c : cases) {
        const auto palm = PalmBytesOf(c.utf8, TextEncoding::Utf8);
        ASSERT_FALSE(palm.ok()) << c.named;
        EXPECT_NE(palm.error().find(c.named), std::string::npos) << palm.error();
        // Without the choice the bytes are stored as they stand, as always.
        EXPECT_EQ(PalmBytesOf(c.utf8, TextEncoding::SingleByte).value(), c.utf8);
    }
}

TEST(TextEncoding, Utf8TextBothWays)
{
    // The directory and the files in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString pdb = dir.filePath(QStringLiteral("list.pdb"));
    const QString txt = dir.filePath(QStringLiteral("list.txt"));
    StatusLog log;
    const TransferDefinition d = Definition({{"NAME", 0}, {"DONE", 1}});
    // The DONE field holds "Bool" in the first record and four zero bytes in the second; the
    // expected text shows these as TRUE and FALSE.
    const Bytes rows = Database({Record({{"NAME", 0, text("Caf\xE9 \x80 5")}, {"DONE", 1, text("Bool")}}),
                                 Record({{"NAME", 0, text("\x93quoted\x94")}, {"DONE", 1, Bytes(4, 0)}})});
    const QByteArray utf8Text = "\"Caf\xC3\xA9 \xE2\x82\xAC 5\",\"TRUE\"\r\n"
                                "\"\xE2\x80\x9Cquoted\xE2\x80\x9D\",\"FALSE\"\r\n";

    WriteFile(pdb, rows);
    TransferDefinition read = d;
    ASSERT_TRUE(ConvertPalmToText(pdb, txt, read, log.callback(), TextEncoding::Utf8).ok());
    EXPECT_EQ(ReadFile(txt), utf8Text);
    // Without an encoding argument the Palm bytes are written as they stand, which the next line
    // checks.
    ASSERT_TRUE(ConvertPalmToText(pdb, txt, read, log.callback()).ok());
    EXPECT_EQ(ReadFile(txt), "\"Caf\xE9 \x80 5\",\"TRUE\"\r\n\"\x93quoted\x94\",\"FALSE\"\r\n"); // as ever

    // Back again, with the byte order mark an editor may have added.
    WriteFile(txt, "\xEF\xBB\xBF" + utf8Text);
    // The text now starts with a byte order mark, and both records must still be read.
    const TextToPalmOutcome outcome = ConvertTextToPalm(txt, pdb, d, log.callback(), TextEncoding::Utf8);
    EXPECT_FALSE(outcome.stop);
    EXPECT_EQ(outcome.records, 2);
    const QByteArray expected(reinterpret_cast<const char*>(rows.data()), qsizetype(rows.size()));
    // Skips the 78-byte header and the two 8-byte record entries, so only the record bytes must
    // equal those the text was made from.
    EXPECT_EQ(ReadFile(pdb).mid(78 + 16), expected.mid(78 + 16));

    // A character the Palm cannot hold stops the reading where it stands.
    WriteFile(txt, utf8Text + "\"Stra\xC3\x9F" "e\",yes\r\n\"\xE2\x80\x9C\xE6\xBC\xA2\xE2\x80\x9D\",no\r\n");
    const TextToPalmOutcome stopped = ConvertTextToPalm(txt, pdb, d, log.callback(), TextEncoding::Utf8);
    ASSERT_TRUE(stopped.stop);
    EXPECT_EQ(stopped.records, 3);
    EXPECT_EQ(stopped.stop->record, 4);
    EXPECT_EQ(stopped.stop->field, 1);
    EXPECT_EQ(stopped.stop->fieldName, "NAME");
    EXPECT_EQ(stopped.stop->line, 4);
    EXPECT_TRUE(stopped.stop->reason.contains(QStringLiteral("Character 2 of the value, \"\u6F22\" (U+6F22)")))
        << stopped.stop->reason.toStdString();
}
