/*
 * These tests fix the byte layout BuildRecordBlob writes and ParseRecordBlob reads. The layout is
 * a one-byte entry count, then for each entry a 4-byte control ID, a 2-byte kind and a 4-byte
 * extra word, then a value whose shape depends on the kind, all little-endian. The tests check
 * ascending ID order, the round trip including repeated IDs, skipping of unknown kinds, cut-off
 * input, and the 255-entry limit.
 */
#include <gtest/gtest.h>

#include "runtime/core/recordblob.h"

using namespace tesr;

namespace {

// Emits the low `width` bytes of `value`, least significant first: le(1002, 4) gives EA 03 00 00.
QByteArray le(std::uint64_t value, int width)
{
    QByteArray bytes;
    for (int i = 0; i < width; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

const SystemTime kSundayHalfPastTen{2024, 3, 0, 17, 10, 30, 0, 0};

FieldValues sample()
{
    return {{1004, {ControlKind::CheckBox, 0x42434443, 1, {}, {}}},
            {1002, {ControlKind::TextField, 0x454D414E, 0, QString::fromUtf8("Ab\u00E9"), {}}},
            {1007, {ControlKind::TimeField, 0x454D4954, 0, {}, kSundayHalfPastTen}}};
}

} // namespace

TEST(RecordBlob, LayoutIsCountThenEntriesInAscendingControlId)
{
    QByteArray expected = le(3, 1);
    // The text is written as UTF-16 units ending in a zero unit: "Abé" is 4 units, 8 bytes.
    expected += le(1002, 4) + le(3, 2) + le(0x454D414E, 4) + le('A', 2) + le('b', 2) + le(0xE9, 2) + le(0, 2);
    expected += le(1004, 4) + le(6, 2) + le(0x42434443, 4) + le(1, 4);
    expected += le(1007, 4) + le(11, 2) + le(0x454D4954, 4);
    // A time value takes nine 2-byte words: the eight SystemTime parts and one more zero.
    for (const int part : {2024, 3, 0, 17, 10, 30, 0, 0, 0})
        expected += le(static_cast<std::uint64_t>(part), 2);
    const QByteArray blob = BuildRecordBlob(sample());
    EXPECT_EQ(blob, expected);
    // One count byte; text 10 + 8 = 18; check box 10 + 4 = 14; time 10 + 18 = 28.
    EXPECT_EQ(blob.size(), 1 + (12 + 2 * 3) + 14 + 28);
}

TEST(RecordBlob, ReadsBackWhatWasBuilt)
{
    const ParsedRecord parsed = ParseRecordBlob(BuildRecordBlob(sample()));
    EXPECT_EQ(parsed.values, sample());
    EXPECT_EQ(parsed.invalidKinds, 0);
    EXPECT_TRUE(ParseRecordBlob(BuildRecordBlob({})).values.empty());
    // Two entries stored under one control ID (a field that moved onto the place of another
    // when the design changed) are both kept, in their order.
    const FieldValues twice{{1002, {ControlKind::TextField, 1, 0, "moved here", {}}},
                            {1002, {ControlKind::TextField, 2, 0, "stayed", {}}}};
    EXPECT_EQ(ParseRecordBlob(BuildRecordBlob(twice)).values, twice);
}

TEST(RecordBlob, UnknownKindIsSkippedAsFourteenBytes)
{
    // Kind 7 is unknown, so its 14 bytes (the 10-byte header and a 4-byte value) are stepped over
    // and counted as invalid. The parser still reads the kind 5 entry after it.
    QByteArray blob = le(2, 1) + le(1001, 4) + le(7, 2) + le(0, 4) + le(0xFFFFFFFF, 4);
    blob += le(1002, 4) + le(5, 2) + le(0, 4) + le(1, 4);
    const ParsedRecord parsed = ParseRecordBlob(blob);
    EXPECT_EQ(parsed.invalidKinds, 1);
    ASSERT_EQ(parsed.values.size(), 1u);
    EXPECT_EQ(parsed.values.find(1002)->second.number, 1u);
}

TEST(RecordBlob, RecordCutShortKeepsItsWholeEntries)
{
    const QByteArray whole = BuildRecordBlob(sample());
    // Every prefix shorter than the whole blob must lose at least one entry, and each entry it
    // keeps must be intact.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        const ParsedRecord parsed = ParseRecordBlob(whole.left(size));
        EXPECT_LT(parsed.values.size(), 3u) << size;
        for (const auto& [id, value] : parsed.values)
            EXPECT_EQ(value, sample().find(id)->second) << size;
    }
}

TEST(RecordBlob, AtMost255EntriesSoTheCountNeverWraps)
{
    FieldValues many;
    // 300 entries are given, but the count byte stops at 255, and the parser finds exactly 255.
    for (int id = 0; id < 300; ++id)
        many.emplace(id, FieldValue{ControlKind::CheckBox, 0, 1, {}, {}});
    const QByteArray blob = BuildRecordBlob(many);
    EXPECT_EQ(static_cast<std::uint8_t>(blob[0]), 255);
    EXPECT_EQ(ParseRecordBlob(blob).values.size(), 255u);
}
