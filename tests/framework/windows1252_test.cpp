/*
 * Checks the Windows-1252 conversions both ways. Each listed character maps to its one byte and
 * back, and all 256 bytes survive a trip through text. Characters the set lacks are reported as
 * not fitting and are dropped, never replaced. A line edit given the validator refuses such
 * characters as they are typed or pasted.
 */
#include <QLineEdit>

#include <gtest/gtest.h>

#include "framework/windows1252.h"
#include "framework/windows1252validator.h"

using namespace framework;

namespace {

// One character and the single byte the tests expect it to have in both directions; the loop
// reports the byte value of any pair that fails.
struct Pair {
    char16_t character;
    unsigned char byte;
};

// Characters that differ between Windows-1252 and Latin-1, and a few that agree.
constexpr Pair kPairs[] = {
    {u'€', 0x80}, {u'‚', 0x82}, {u'ƒ', 0x83}, {u'„', 0x84}, {u'…', 0x85}, {u'†', 0x86}, {u'‡', 0x87},
    {u'ˆ', 0x88}, {u'‰', 0x89}, {u'Š', 0x8A}, {u'‹', 0x8B}, {u'Œ', 0x8C}, {u'Ž', 0x8E}, {u'‘', 0x91},
    {u'’', 0x92}, {u'“', 0x93}, {u'”', 0x94}, {u'•', 0x95}, {u'–', 0x96}, {u'—', 0x97}, {u'˜', 0x98},
    {u'™', 0x99}, {u'š', 0x9A}, {u'›', 0x9B}, {u'œ', 0x9C}, {u'ž', 0x9E}, {u'Ÿ', 0x9F}, {u'A', 0x41},
    {u'\u00A0', 0xA0}, {u'é', 0xE9}, {u'ÿ', 0xFF}, {u'\0', 0x00},
    // Undefined in the set: kept as the control character of the same value.
    {u'\u0081', 0x81}, {u'\u008D', 0x8D}, {u'\u008F', 0x8F}, {u'\u0090', 0x90}, {u'\u009D', 0x9D},
};

// Builds a byte string from numeric byte values, so bytes above 0x7F can be written as plain
// numbers in the expectations.
std::string Bytes(std::initializer_list<unsigned char> bytes) { return {bytes.begin(), bytes.end()}; }

} // namespace

TEST(Windows1252, EachCharacterHasItsByteBothWays)
{
    for (const Pair& pair : kPairs) {
        const QString text(QChar(pair.character));
        const std::string byte(1, static_cast<char>(pair.byte));
        EXPECT_EQ(ToWindows1252(text), byte) << int(pair.byte);
        EXPECT_EQ(FromWindows1252(byte), text) << int(pair.byte);
        EXPECT_TRUE(FitsWindows1252(text)) << int(pair.byte);
    }
}

TEST(Windows1252, EveryByteStringSurvivesATripThroughText)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    // Each byte becomes exactly one character, so 256 bytes give 256 characters, including the
    // five undefined bytes kept as control characters.
    const QString text = FromWindows1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_TRUE(FitsWindows1252(text));
    EXPECT_EQ(ToWindows1252(text), all);
}

TEST(Windows1252, CharactersWithoutAByteDoNotFitAndAreNeverReplaced)
{
    // U+0080 and U+0093 are Latin-1 bytes whose places the euro sign and a quote took.
    for (const char16_t c : {u'→', u'日', u'\u0080', u'\u0093', u'Ā', u'\uFFFD'}) {
        // The refused character sits between two kept ones, so a dropped character leaves exactly
        // "ab" and any substitute would show.
        const QString text = QStringLiteral("a") + QChar(c) + QStringLiteral("b");
        EXPECT_FALSE(FitsWindows1252(text)) << int(c);
        EXPECT_EQ(KeepWindows1252(text), QStringLiteral("ab")) << int(c);
        // No '?' in the bytes shows the conversion leaves the character out instead of writing a
        // placeholder.
        EXPECT_EQ(ToWindows1252(text).find('?'), std::string::npos) << int(c);
    }
    EXPECT_EQ(ToWindows1252(QStringLiteral("5 € – “ok”")),
              Bytes({'5', ' ', 0x80, ' ', 0x96, ' ', 0x93, 'o', 'k', 0x94}));
    // Only the arrow goes, so both spaces around it stay; the euro sign and the curly quotes are
    // in the set and are kept.
    EXPECT_EQ(KeepWindows1252(QStringLiteral("€ → “x”")), QStringLiteral("€  “x”"));
}

TEST(Windows1252Validator, AFieldRefusesWhatTheSetCannotHoldAsItIsTypedOrPasted)
{
    QLineEdit edit;
    AcceptOnlyWindows1252(edit);
    edit.insert(QStringLiteral("Price € – "));
    edit.insert(QStringLiteral("→"));
    edit.insert(QStringLiteral("5 ☺ pieces")); // a paste holding one refused character is refused whole
    edit.insert(QStringLiteral("“5”"));
    // Only the first and last inserts reached the text; the arrow and the paste holding a smiley
    // were each refused.
    EXPECT_EQ(edit.text(), QStringLiteral("Price € – “5”"));
    EXPECT_TRUE(edit.hasAcceptableInput());
}
