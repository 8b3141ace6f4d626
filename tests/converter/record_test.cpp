/*
 * Tests the record layout and the field value codecs below the file level. RecordBuilder and
 * AppendFieldData build a record, ReadRecord parses one from inside a larger buffer, and
 * AppendFieldText turns stored bytes back into text. The store and text helpers wrap the codecs
 * for a single value of a given type. store keeps the length the codec reports and the padded
 * bytes it wrote.
 */
#include <gtest/gtest.h>

#include "converter/fieldtype.h"
#include "converter/fieldvalue.h"
#include "converter/recordlayout.h"

using namespace converter;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Takes an explicit size so that embedded NULs are kept.
Bytes bytesOf(const char* text, std::size_t size) { return Bytes(text, text + size); }

// ok stays false and the rest empty when a value is refused.
struct Stored {
    bool ok = false;
    std::uint16_t length = 0;
    Bytes bytes;
};

Stored store(FieldType type, QByteArrayView value)
{
    palmdb::ByteWriter out(palmdb::ByteOrder::BigEndian);
    const auto length = AppendFieldData(std::int16_t(type), value, out);
    if (!length)
        return {};
    // The bytes may be longer than length, because stored data is padded to an even size.
    return {true, length.value(), out.take()};
}

QByteArray text(FieldType type, const Bytes& data)
{
    std::string value;
    AppendFieldText(std::int16_t(type), data, value);
    return QByteArray::fromStdString(value);
}

TransferDefinition nameAndDone()
{
    TransferDefinition d;
    d.FieldNames = {"NAME", "DONE"};
    d.FieldTypes = {0, 1};
    return d;
}

} // namespace

TEST(Record, NameAndDoneGiveTheWorked28ByteRecord)
{
    const TransferDefinition d = nameAndDone();
    RecordBuilder builder(d);
    // begin must come before any field data. Each field's data goes to builder.data(), and its
    // length is then set by index.
    builder.begin();
    for (int f = 0; f < 2; ++f) {
        const auto length = AppendFieldData(d.FieldTypes[f], f == 0 ? "abc" : "yes", builder.data());
        ASSERT_TRUE(length.ok());
        builder.setLength(f, length.value());
    }
    const Bytes record = builder.take();
    // Two bytes of field count, then for each field a four-byte name, a two-byte type and a
    // two-byte length, then the data. "abc\0" takes 4 bytes and "Bool\0" 5 plus one padding byte:
    // 2 + 8 + 8 + 4 + 6 = 28.
    EXPECT_EQ(record, bytesOf("\0\2NAME\0\0\0\4DONE\0\1\0\5abc\0Bool\0\0", 28));

    std::vector<RecordField> fields;
    std::string error;
    // Ten filler bytes put the record at offset 10, so ReadRecord must start from the given
    // offset.
    Bytes file(10, 0xEE); // the record as it lies inside a file
    file.insert(file.end(), record.begin(), record.end());
    ASSERT_TRUE(ReadRecord(file, 10, fields, error)) << error;
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].name, "NAME");
    EXPECT_EQ(fields[1].type, 1);
    // The length stays 5 while the data spans 6 bytes, padding included.
    EXPECT_EQ(fields[1].length, 5);
    EXPECT_EQ(Bytes(fields[1].data.begin(), fields[1].data.end()), bytesOf("Bool\0\0", 6));
    EXPECT_EQ(text(FieldType::AlphaNum, Bytes(fields[0].data.begin(), fields[0].data.end())), "abc");
}

TEST(Record, DamagedRecordsAreRefusedNotReadPastTheEnd)
{
    const Bytes good = bytesOf("\0\2NAME\0\0\0\4DONE\0\1\0\5abc\0Bool\0\0", 28);
    std::vector<RecordField> fields;
    std::string error;
    // The cuts fall inside the count, after the count alone, inside each field header, inside the
    // first field's data and one byte short of the padded end. Each must fail with a message.
    for (std::size_t cut : {1u, 2u, 9u, 17u, 20u, 27u}) {
        const Bytes shortened(good.begin(), good.begin() + std::ptrdiff_t(cut));
        EXPECT_FALSE(ReadRecord(shortened, 0, fields, error)) << cut;
        EXPECT_FALSE(error.empty());
    }
    // Offset 29 lies past the 28 bytes.
    EXPECT_FALSE(ReadRecord(good, 29, fields, error));
    // A zero count with nothing after it is a whole record.
    EXPECT_TRUE(ReadRecord(bytesOf("\0\0", 2), 0, fields, error)); // a record of no fields
    EXPECT_TRUE(fields.empty());
}

TEST(FieldValue, BooleansTrueAndFalse)
{
    // True values are stored as "Bool" and its NUL, length 5, padded to 6 bytes. False values are
    // stored as four zero bytes, length 4.
    for (const char* yes : {"TRUE", "Yes", "1", "2.5", "it is true", " 3"}) {
        const Stored s = store(FieldType::Boolean, yes);
        EXPECT_EQ(s.length, 5) << yes;
        EXPECT_EQ(s.bytes, bytesOf("Bool\0\0", 6)) << yes;
    }
    for (const char* no : {"FALSE", "no", "0", "-1", ""}) {
        const Stored s = store(FieldType::Boolean, no);
        EXPECT_EQ(s.length, 4) << no;
        EXPECT_EQ(s.bytes, Bytes(4, 0)) << no;
    }
    EXPECT_EQ(text(FieldType::Boolean, bytesOf("Bool\0\0", 6)), "TRUE");
    EXPECT_EQ(text(FieldType::Boolean, Bytes(4, 0)), "FALSE");
    // In these cases four or two zero bytes read as FALSE, while empty data and six zeros read as
    // TRUE.
    EXPECT_EQ(text(FieldType::Boolean, Bytes(2, 0)), "FALSE");
    EXPECT_EQ(text(FieldType::Boolean, Bytes{}), "TRUE");
    EXPECT_EQ(text(FieldType::Boolean, Bytes(6, 0)), "TRUE");
}

TEST(FieldValue, TextKeepsLineFeedsAndItsTerminator)
{
    const struct {
        const char* value;
        std::uint16_t length;
        Bytes bytes;
    } cases[] = {
        {"ab", 3, bytesOf("ab\0\0", 4)},
        {"abc", 4, bytesOf("abc\0", 4)},
        {"", 1, bytesOf("\0\0", 2)},
        {"one\r\ntwo", 8, bytesOf("one\ntwo\0", 8)},
        {"end  \r\n", 7, bytesOf("end  \n\0\0", 8)},
        {"tail  \r", 5, bytesOf("tail\0\0", 6)},
        {"kept  ", 7, bytesOf("kept  \0\0", 8)},
    };
    // The length counts the terminating NUL, and the bytes are padded to an even size. A CR LF
    // pair becomes one LF. A trailing CR is dropped together with the blanks before it, while
    // blanks before an LF or at the end are kept.
    for (const auto& c : cases) {
        const Stored s = store(FieldType::AlphaNum, c.value);
        EXPECT_EQ(s.length, c.length) << c.value;
        EXPECT_EQ(s.bytes, c.bytes) << c.value;
    }
    // Type code 4 is stored as text, "x" taking 2 bytes with its NUL.
    EXPECT_EQ(store(FieldType(4), "x").length, 2); // unknown codes are text
    // Reading stops at the first NUL, or takes every byte when there is none.
    EXPECT_EQ(text(FieldType::AlphaNum, bytesOf("ab\0cd", 5)), "ab");
    EXPECT_EQ(text(FieldType::AlphaNum, bytesOf("abcd", 4)), "abcd");
    // 65534 characters plus the NUL make 65535, the most a 16-bit length holds, so one more
    // character is refused.
    EXPECT_FALSE(store(FieldType::AlphaNum, QByteArray(65535, 'x')).ok);
    EXPECT_TRUE(store(FieldType::AlphaNum, QByteArray(65534, 'x')).ok);
}

TEST(FieldValue, DatesTimesAndAlarms)
{
    const struct {
        FieldType type;
        const char* value;
        std::uint16_t length;
        Bytes bytes;
    } cases[] = {
        {FieldType::Date, "7/4/03", 4, {0, 0, 0x8D, 0xF8}},
        {FieldType::Date, "", 4, {0, 0, 0, 0}},
        {FieldType::Time, "12:30PM", 4, {0, 0, 0x02, 0xEE}},
        {FieldType::Alarm, "01/02/1904 12:00AM", 4, {0x00, 0x01, 0x51, 0x80}},
        {FieldType::Alarm, " 01/02/1904 12:00AM", 4, {0x00, 0x01, 0x51, 0x80}}, // blanks before the date
        {FieldType::Alarm, "   01/02/1904 12:00AM", 4, {0x00, 0x01, 0x51, 0x80}},
        {FieldType::Alarm, " 01/02/1904", 0, {}},
        {FieldType::Alarm, "   ", 0, {}},
        {FieldType::Alarm, "01/02/1904", 0, {}},
        {FieldType::Alarm, "", 0, {}},
        {FieldType::Alarm, "1/1/2040 1:30PM", 4, {0xFF, 0xD0, 0xEC, 0xD8}},
    };
    // An alarm with a date but no time, or blanks only, is stored as no bytes with length 0.
    // Blanks before a full alarm are skipped. An empty date is stored as four zero bytes.
    for (const auto& c : cases) {
        const Stored s = store(c.type, c.value);
        ASSERT_TRUE(s.ok) << c.value;
        EXPECT_EQ(s.length, c.length) << c.value;
        EXPECT_EQ(s.bytes, c.bytes) << c.value;
    }
    // Month 13, a year before the range, a negative time and an alarm in 2041 are each refused.
    for (const auto& [type, value] : {std::pair{FieldType::Date, "13/1/2000"}, {FieldType::Date, "1/1/1800"},
                                      {FieldType::Time, "-5:00"}, {FieldType::Alarm, "13/1/2000 1:00AM"},
                                      {FieldType::Alarm, "1/1/2041 12:00AM"}})
        EXPECT_FALSE(store(type, value).ok) << value;

    EXPECT_EQ(text(FieldType::Date, {0xFF, 0, 0x8D, 0xF8}), "07/04/2003"); // the top byte is ignored
    EXPECT_EQ(text(FieldType::Time, {0, 0, 0x02, 0xEE}), "12:30PM");
    // Empty time data reads as midnight, and empty or zero alarm data as the first moment of 1904.
    EXPECT_EQ(text(FieldType::Time, {}), "12:00AM");
    EXPECT_EQ(text(FieldType::Alarm, {0x00, 0x01, 0x51, 0x80}), "01/02/1904 12:00AM");
    EXPECT_EQ(text(FieldType::Alarm, {0, 0, 0, 0}), "01/01/1904 12:00AM");
    EXPECT_EQ(text(FieldType::Alarm, {}), "01/01/1904 12:00AM");
    EXPECT_EQ(text(FieldType::Alarm, {0xFF, 0xD0, 0xEC, 0xD8}), "01/01/2040 01:30PM");
    // Minutes are rounded, a half to the even neighbour: 90 s is 2 minutes, 150 s is 2 as well.
    EXPECT_EQ(text(FieldType::Alarm, {0, 0, 0, 90}), "01/01/1904 12:02AM");
    EXPECT_EQ(text(FieldType::Alarm, {0, 0, 0, 150}), "01/01/1904 12:02AM");
}
