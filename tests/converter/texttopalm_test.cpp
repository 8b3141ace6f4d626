/*
 * Tests ConvertTextToPalm on text files written into a temporary directory. It checks the bytes of
 * the database it writes, how text items fill records, where and why reading stops, and the status
 * lines sent to the StatusLog callback. The TextToPalm fixture writes the text, converts with the
 * default encoding and reads the database back as bytes. A database is a 78-byte header, then one
 * 8-byte entry per record holding its offset and a zero, then the records back to back; several
 * checks read single bytes of that layout. When reading stops, stop names the record, field, field
 * name, line and reason, and the records before it are still written.
 */
#include <gtest/gtest.h>

#include <QByteArrayList>
#include <QFile>
#include <QTemporaryDir>

#include "converter/inkfiles.h"
#include "converter/texttopalm.h"
#include "palmdb/bytewriter.h"
#include "support/conversionfixtures.h"

using namespace converter;
using namespace fixtures;

namespace {

// Takes an explicit size because the literals hold zero bytes that would end a plain C string
// early.
Bytes bytesOf(const char* text, std::size_t size) { return Bytes(text, text + size); }

class TextToPalm : public ::testing::Test {
protected:
    QString pdb() const { return dir.filePath(QStringLiteral("list.pdb")); }
    QString txt() const { return dir.filePath(QStringLiteral("list.txt")); }

    // Each call overwrites the same text file and database, so a test may convert several times in
    // turn.
    TextToPalmOutcome convert(const QByteArray& text, const TransferDefinition& d)
    {
        WriteFile(txt(), text);
        return ConvertTextToPalm(txt(), pdb(), d, log.callback());
    }
    Bytes database() const
    {
        const QByteArray b = ReadFile(pdb());
        return Bytes(b.begin(), b.end());
    }

    QTemporaryDir dir;
    StatusLog log;
};

} // namespace

TEST_F(TextToPalm, WritesHeaderRecordListAndRecordsBackToBack)
{
    TransferDefinition d = Definition({{"NAME", 0}, {"DONE", 1}});
    // Forty characters is longer than the 32-byte name field, which keeps 31 of them and a zero.
    d.DatabaseName = "A database name of forty characters long";
    const TextToPalmOutcome outcome = convert("\"abc\",\"yes\"\r\n\"de\",\"no\"\r\n", d);
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_FALSE(outcome.stop);
    EXPECT_EQ(outcome.records, 2);

    // 28 and 26 bytes; each record starts with its field count, 2, and the values "abc" and "de"
    // each end in a zero. The first DONE value is the bytes Bool and the second only zero bytes.
    const Bytes first = bytesOf("\0\2NAME\0\0\0\4DONE\0\1\0\5abc\0Bool\0\0", 28);
    const Bytes second = bytesOf("\0\2NAME\0\0\0\3DONE\0\1\0\4de\0\0\0\0\0\0", 26);
    palmdb::ByteWriter expected(palmdb::ByteOrder::BigEndian);
    expected.writeFixedString("A database name of forty charac", 32); // 31 characters and a zero
    const struct {
        int size;
        std::uint32_t value;
    } header[] = {{2, 0x0008}, {2, 0}, {4, 0x5B2B6552}, {4, 0x5B2B6552}, {4, 0}, {4, 1}, {4, 0}, {4, 0},
                  {4, 0x44415441 /* DATA */}, {4, 0x46785472 /* FxTr */}, {4, 0}, {4, 0}, {2, 2}};
    for (const auto& h : header)
        h.size == 2 ? expected.writeU16(std::uint16_t(h.value)) : expected.writeU32(h.value);
    // The first record starts after the 78-byte header and two 8-byte entries, at 94, and the
    // second 28 bytes later, at 122.
    expected.writeU32(78 + 16);
    expected.writeU32(0);
    expected.writeU32(78 + 16 + 28);
    expected.writeU32(0);
    expected.writeBytes(first);
    expected.writeBytes(second);
    EXPECT_EQ(database(), expected.bytes());
    EXPECT_EQ(log.statuses.last(), "File Export Complete!");
}

TEST_F(TextToPalm, SameTextSameBytes)
{
    const TransferDefinition d = Definition({{"NAME", 0}, {"WHEN", 6}});
    // Converting the same text twice must give identical bytes, header included.
    convert("\"x\",\"01/02/1904 12:00AM\"\r\n", d);
    const Bytes once = database();
    convert("\"x\",\"01/02/1904 12:00AM\"\r\n", d);
    EXPECT_EQ(database(), once);
}

TEST_F(TextToPalm, EmptyTextGivesAnEmptyDatabase)
{
    // Lines holding only spaces give no records, leaving just the 78-byte header.
    const TextToPalmOutcome outcome = convert("\r\n  \r\n", Definition({{"NAME", 0}}));
    EXPECT_FALSE(outcome.stop);
    EXPECT_EQ(database().size(), 78u);
}

TEST_F(TextToPalm, RecordsTakeTheNextItemsWhereverTheLinesBreak)
{
    // Items a, b, c and d fill two-field records in order, so the records are a,b and c,d,
    // whatever the line breaks.
    const TextToPalmOutcome outcome = convert("a,b,c\r\nd\r\n", Definition({{"A", 0}, {"B", 0}}));
    EXPECT_EQ(outcome.records, 2);
    EXPECT_FALSE(outcome.stop);
    const Bytes db = database();
    // The last four bytes are record 2's two values, each ending in a zero.
    EXPECT_EQ(Bytes(db.end() - 4, db.end()), bytesOf("c\0d\0", 4)); // record 2 is "c", "d"
}

TEST_F(TextToPalm, NoFieldsMeansOneEmptyRecordPerLine)
{
    // Three lines, of which only the middle one has text, still give three records.
    const TextToPalmOutcome outcome = convert("\r\nanything\r\n\r\n", Definition({}));
    EXPECT_EQ(outcome.records, 3);
    const Bytes db = database();
    // The 78-byte header, three 8-byte entries and three 2-byte records, each holding only a field
    // count of zero.
    ASSERT_EQ(db.size(), 78u + 3 * 8 + 3 * 2);
    EXPECT_EQ(Bytes(db.end() - 6, db.end()), Bytes(6, 0));
}

TEST_F(TextToPalm, ReadingStopsAtTheFirstValueThatCannotBeStored)
{
    const TransferDefinition d = Definition({{"NAME", 0}, {"WHEN", 2}, {"SIGN", 5}});
    // A row whose three values can all be stored; the ink field, type 5, names a real 62-byte file
    // written on the next line.
    const QByteArray goodRow = "\"first\",\"1/2/2003\",\"" + QFile::encodeName(dir.filePath(QStringLiteral("s.bmp"))) + "\"\r\n";
    WriteFile(dir.filePath(QStringLiteral("s.bmp")), QByteArray(62, '\0'));
    const struct {
        const char* what;
        QByteArray row;
        int field;
        const char* reason;
    } cases[] = {
        {"month above 12", "\"second\",\"13/2/2003\",\"x\"\r\n", 2, "above 12"},
        {"date before 1904", "\"second\",\"1/2/1903\",\"x\"\r\n", 2, "before 1904"},
        {"unreadable picture", "\"second\",\"1/2/2003\",\"/nowhere/s.bmp\"\r\n", 3, "Cannot read s.bmp"},
        // What a record without ink became as text names no file at all.
        {"blank picture", "\"second\",\"1/2/2003\",\" \"\r\n", 3, "The ink value is blank: it names no picture file."},
        {"value too large", "\"" + QByteArray(70000, 'x') + "\",\"1/2/2003\",\"x\"\r\n", 1, "at most 65535"},
    };
    for (const auto& c : cases) {
        // A database left from before, which every case must replace.
        WriteFile(pdb(), QByteArray("previous"));
        const TextToPalmOutcome outcome = convert(goodRow + c.row + goodRow, d);
        ASSERT_TRUE(outcome.error.isEmpty()) << c.what;
        ASSERT_TRUE(outcome.stop.has_value()) << c.what;
        EXPECT_EQ(outcome.records, 1) << c.what;
        EXPECT_EQ(outcome.stop->record, 2) << c.what;
        EXPECT_EQ(outcome.stop->field, c.field) << c.what;
        // The reported field name is the definition's name cut to four characters.
        EXPECT_EQ(outcome.stop->fieldName, d.FieldNames[std::size_t(c.field - 1)].left(4)) << c.what;
        EXPECT_EQ(outcome.stop->line, 2) << c.what;
        EXPECT_TRUE(outcome.stop->reason.contains(QLatin1String(c.reason))) << c.what << ": "
                                                                             << outcome.stop->reason.toStdString();
        // The record before the stop is written, and only it.
        const Bytes db = database();
        ASSERT_GE(db.size(), 78u) << c.what;
        // Byte 77 is the low byte of the record count, so only the first good row was written.
        EXPECT_EQ(db[77], 1) << c.what;
        EXPECT_EQ(log.statuses.last(), "File Export Incomplete!");
    }
}

TEST_F(TextToPalm, TextsFromTodaysToolsGiveTheRecordsTheyShow)
{
    // A byte order mark before the first value, and lines converted to CR LF twice, which
    // once shifted every record by a field without a word when the count divided evenly.
    const TransferDefinition d = Definition({{"WHEN", 2}, {"NAME", 0}});
    // The reference text; the same two records with or without quotes, behind a byte order mark,
    // or with doubled carriage returns must give these exact bytes.
    const QByteArray plain = "\"1/2/2003\",\"abc\"\r\n4/5/2006,de\r\n";
    convert(plain, d);
    const Bytes expected = database();
    for (const QByteArray& text : QByteArrayList{"\xEF\xBB\xBF" + plain, QByteArray(plain).replace("\r\n", "\r\r\n"),
                                                 "\xEF\xBB\xBF" "1/2/2003,\"abc\"\r\r\n\"4/5/2006\",\"de\"\r\r\n"}) {
        const TextToPalmOutcome outcome = convert(text, d);
        EXPECT_FALSE(outcome.stop) << text.toStdString();
        EXPECT_EQ(outcome.records, 2) << text.toStdString();
        EXPECT_EQ(database(), expected) << text.toStdString();
    }
}

TEST_F(TextToPalm, TextEndingInsideARecordStopsTheReading)
{
    const struct {
        const char* last;
        const char* reason;
    } cases[] = {{"\"second\"\r\n", "ends in the middle"}, {"\"second\",\"open", "closing quote"}};
    for (const auto& c : cases) {
        // With two fields per record, a text ending after one value of record 2, or inside an open
        // quote, leaves that record incomplete.
        const TextToPalmOutcome outcome = convert(QByteArray("\"first\",\"x\"\r\n") + c.last, Definition({{"A", 0}, {"B", 0}}));
        ASSERT_TRUE(outcome.stop.has_value()) << c.last;
        EXPECT_EQ(outcome.records, 1);
        EXPECT_EQ(outcome.stop->field, 2);
        EXPECT_TRUE(outcome.stop->reason.contains(QLatin1String(c.reason))) << outcome.stop->reason.toStdString();
    }
}

TEST_F(TextToPalm, RecordsTooLargeForADatabaseStopTheReading)
{
    // A record of more than 32767 bytes.
    TextToPalmOutcome outcome = convert("\"short\"\r\n\"" + QByteArray(40000, 'x') + "\"\r\n", Definition({{"NAME", 0}}));
    ASSERT_TRUE(outcome.stop.has_value());
    EXPECT_EQ(outcome.records, 1);
    // Field 0 means the whole record is too large, not one of its values.
    EXPECT_EQ(outcome.stop->field, 0);
    EXPECT_TRUE(outcome.stop->reason.contains(QLatin1String("32767")));

    // Offsets end at 16777216: records of 30000 bytes reach it after a few hundred.
    const QByteArray row = "\"" + QByteArray(29989, 'y') + "\"\r\n";
    outcome = convert(row.repeated(600), Definition({{"NAME", 0}}));
    ASSERT_TRUE(outcome.stop.has_value());
    std::size_t fit = 0; // records whose last one still starts below the limit
    // For fit records, the next one would start after the header, fit + 1 entries and fit records;
    // with fit 0 that is 78 + 8 = 86. The loop stops at the first count where that start reaches
    // 16777216.
    while (78 + 8 * (fit + 1) + 30000 * fit < 16777216)
        ++fit;
    EXPECT_EQ(std::size_t(outcome.records), fit);
    EXPECT_EQ(std::size_t(outcome.stop->record), fit + 1);
    EXPECT_TRUE(outcome.stop->reason.contains(QLatin1String("16777216")));
    const Bytes db = database();
    // Bytes 76 and 77 hold the record count big-endian, which must equal the records reported
    // written.
    EXPECT_EQ(db[76] << 8 | db[77], outcome.records);
}

TEST_F(TextToPalm, AtMost30000Records)
{
    // Of 30001 one-item lines, the first 30000 are written and the stop points at the last line.
    const TextToPalmOutcome outcome = convert(QByteArray("1\r\n").repeated(30001), Definition({{"N", 0}}));
    ASSERT_TRUE(outcome.stop.has_value());
    EXPECT_EQ(outcome.records, 30000);
    EXPECT_EQ(outcome.stop->record, 30001);
    EXPECT_EQ(outcome.stop->line, 30001);
    // Exactly 30000 records is still allowed.
    EXPECT_FALSE(convert(QByteArray("1\r\n").repeated(30000), Definition({{"N", 0}})).stop);
}

TEST_F(TextToPalm, NothingIsWrittenWhenTheTextCannotBeRead)
{
    // The existing database must stay as it is when the text file does not exist.
    WriteFile(pdb(), QByteArray("previous"));
    const TextToPalmOutcome outcome =
        ConvertTextToPalm(dir.filePath(QStringLiteral("none.txt")), pdb(), Definition({{"N", 0}}), log.callback());
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_EQ(ReadFile(pdb()), "previous");
}

TEST_F(TextToPalm, ADatabaseThatCannotBeWrittenIsNamedByItsWholePath)
{
    WriteFile(txt(), QByteArray("\"abc\"\r\n"));
    const QString gone = dir.filePath(QStringLiteral("gone/list.pdb"));
    // The directory gone does not exist, so writing fails; the message must start with the full
    // path as given.
    const TextToPalmOutcome outcome = ConvertTextToPalm(txt(), gone, Definition({{"NAME", 0}}), log.callback());
    EXPECT_TRUE(outcome.error.startsWith(QStringLiteral("Cannot write %1: ").arg(gone))) << outcome.error.toStdString();
}

TEST_F(TextToPalm, StatusEveryTwentyRows)
{
    // 41 rows report reading at rows 20 and 40 only, followed by the writing steps.
    convert(QByteArray("1\r\n").repeated(41), Definition({{"N", 0}}));
    EXPECT_EQ(log.statuses, (QStringList{"Determining # of Records", "Reading Text row 20", "Reading Text row 40",
                                         "Creating PDB file", "Writing Data Records", "File Export Complete!"}));
}
