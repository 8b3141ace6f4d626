/*
 * Tests the Palm-to-text conversion end to end. Each test builds a database with the fixtures'
 * Database and Record helpers, writes it into a temporary folder and runs ConvertPalmToText. It
 * then checks the quoted, comma-separated, CRLF-ended text, the definition left behind, the status
 * messages and any BMP files. The PalmToText fixture gives each test one folder, fixed list.pdb
 * and list.txt paths in it, and a StatusLog whose callback collects messages in order. Failure
 * cases write old text first and check that it stays untouched.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "converter/inkfiles.h"
#include "converter/palmtotext.h"
#include "support/conversionfixtures.h"

using namespace converter;
using namespace fixtures;

namespace {

// Keeps the terminating NUL in the bytes, so "a1" gives the three bytes a, 1 and 0.
Bytes text(const char* value) { return Bytes(value, value + std::strlen(value) + 1); }

class PalmToText : public ::testing::Test {
protected:
    QString pdb() const { return dir.filePath(QStringLiteral("list.pdb")); }
    QString txt() const { return dir.filePath(QStringLiteral("list.txt")); }

    // Converts `records` and gives the text written.
    QByteArray convert(const std::vector<Bytes>& records, TransferDefinition& d)
    {
        // Expects success and a count equal to the number of records given, but reads back the
        // text file whether or not the conversion succeeded.
        WriteFile(pdb(), Database(records));
        const auto count = ConvertPalmToText(pdb(), txt(), d, log.callback());
        EXPECT_TRUE(count.ok()) << count.error();
        if (count) {
            EXPECT_EQ(count.value(), int(records.size()));
        }
        return ReadFile(txt());
    }

    // One temporary folder per test, removed with the fixture, so files such as list0001.BMP do
    // not carry over between tests.
    QTemporaryDir dir;
    // Collects each status message, in order, through log.callback().
    StatusLog log;
};

} // namespace

TEST_F(PalmToText, WithoutADefinitionEveryFieldOfAnyRecordIsAColumn)
{
    // An empty definition is not loaded, so the converter fills it from the database header and
    // from the fields found in the records. A record lacking a column's field gets a quoted blank,
    // " ".
    TransferDefinition d;
    const QByteArray lines = convert({Record({{"A", 0, text("a1")}, {"B", 0, text("b1")}}), Record({{"B", 0, text("b2")}})}, d);
    EXPECT_EQ(lines, "\"a1\",\"b1\"\r\n\" \",\"b2\"\r\n");
    EXPECT_FALSE(d.Loaded);
    EXPECT_EQ(d.DatabaseName, "Fixture");
    EXPECT_EQ(d.TypeCode, "DATA");
    EXPECT_EQ(d.CreatorCode, "FxTr");
    // Field names are kept as their four stored bytes, so one-letter names come back padded with
    // NULs.
    EXPECT_EQ(d.FieldNames, (std::vector<QByteArray>{QByteArray("A\0\0\0", 4), QByteArray("B\0\0\0", 4)}));
    EXPECT_EQ(log.statuses, (QStringList{"Getting Header Info", "Reading PDB Records", "TXT File Created"}));

    // A time entered only in the second record, a field only in the third: in the order they
    // first appear, with the type they first have.
    TransferDefinition union_;
    EXPECT_EQ(convert({Record({{"NAME", 0, text("Ann")}}), Record({{"TIME", 3, {0, 0, 2, 0xEE}}, {"NAME", 0, text("Bob")}}),
                       Record({{"DONE", 1, text("Bool")}})},
                      union_),
              "\"Ann\",\" \",\" \"\r\n\"Bob\",\"12:30PM\",\" \"\r\n\" \",\" \",\"TRUE\"\r\n");
    // Columns follow first appearance across all records, not the order within any single record.
    EXPECT_EQ(union_.FieldNames, (std::vector<QByteArray>{"NAME", "TIME", "DONE"}));
    EXPECT_EQ(union_.FieldTypes, (std::vector<std::int16_t>{0, 3, 1}));

    // More different fields than a definition holds are refused, not cut.
    std::vector<Bytes> many;
    // Names 1000 to 1255 give 256 distinct fields, one more than the 255 a definition may hold.
    for (int i = 0; i < 256; ++i)
        many.push_back(Record({{QByteArray::number(1000 + i).constData(), 0, text("x")}}));
    WriteFile(pdb(), Database(many));
    TransferDefinition tooMany;
    const auto refused = ConvertPalmToText(pdb(), txt(), tooMany, log.callback());
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("more than 255 different fields"), std::string::npos) << refused.error();
}

TEST_F(PalmToText, TheDefinitionChoosesAndOrdersTheColumns)
{
    // The definition order sets the columns. WHEN comes first, then NONE, which is absent from the
    // record and so written as a blank, then NAME. EXTR and DONE are not in the definition and are
    // dropped.
    TransferDefinition d = Definition({{"WHEN", 2}, {"NONE", 0}, {"NAME", 0}});
    const Bytes record = Record({{"NAME", 0, text("say \"hi\"")}, {"EXTR", 0, text("not written")},
                                 {"WHEN", 2, {0, 0, 0x8D, 0xF8}}, {"DONE", 1, Bytes(4, 0)}});
    // Quotes inside a value are doubled, so say "hi" becomes "say ""hi""" within its quotes.
    EXPECT_EQ(convert({record}, d), "\"07/04/2003\",\" \",\"say \"\"hi\"\"\"\r\n");
    EXPECT_EQ(d.DatabaseName, "Fixture"); // a loaded definition keeps what it says
}

TEST_F(PalmToText, EveryTypeAsText)
{
    // One column for each type code written as text: Boolean 1, date 2, time 3, alarm 6, and code
    // 4, which is shown as plain text.
    TransferDefinition d = Definition({{"B", 1}, {"D", 2}, {"T", 3}, {"AL", 6}, {"X", 4}});
    const Bytes record = Record({{"B", 1, text("Bool")}, {"D", 2, {0, 0, 0, 0}}, {"T", 3, {0, 0, 2, 0xEE}},
                                 {"AL", 6, {0, 1, 0x51, 0x80}}, {"X", 4, text("x")}});
    // A date of four zero bytes is shown as the first day of 1904.
    EXPECT_EQ(convert({record}, d), "\"TRUE\",\"01/01/1904\",\"12:30PM\",\"01/02/1904 12:00AM\",\"x\"\r\n");
}

TEST_F(PalmToText, EveryMatchOfARepeatedNameIsWrittenInTurn)
{
    TransferDefinition d = Definition({{"A", 0}, {"B", 0}});
    // Both A fields match the first column and are written there one after another, pushing B's
    // value to third place. A line can therefore hold more values than the definition has columns.
    EXPECT_EQ(convert({Record({{"A", 0, text("1")}, {"B", 0, text("2")}, {"A", 0, text("3")}})}, d),
              "\"1\",\"3\",\"2\"\r\n");
}

TEST_F(PalmToText, NoRecordsGiveAnEmptyFileAndNoFields)
{
    // The old field list does not survive: with no records to supply fields, the definition ends
    // with none.
    TransferDefinition d;
    d.FieldNames = {"OLD"};
    d.FieldTypes = {0};
    EXPECT_EQ(convert({}, d), "");
    EXPECT_EQ(d.FieldCount(), 0);
}

TEST_F(PalmToText, InkGoesIntoBmpFilesNamedAfterTheRecord)
{
    TransferDefinition d = Definition({{"SIGN", 5}});
    // Both pictures share their first sixteen bytes and differ only in the next one, so the BMP
    // read back shows which field was written last.
    const Bytes ink{0, 8, 0, 1, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0x81, 0};
    const Bytes other{0, 8, 0, 1, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0xFF, 0};
    std::vector<Bytes> records(11, Record({{"NAME", 0, text("no ink")}}));
    // Record 12: the second ink field of the same name replaces the first one's file.
    records.push_back(Record({{"SIGN", 5, other}, {"SIGN", 5, ink}}));
    const QByteArray lines = convert(records, d);
    // The picture file takes the text file's base name plus the record number in four digits, here
    // 0012.
    const QString bmp = dir.filePath(QStringLiteral("list0012.BMP"));
    // Both SIGN cells of record 12 hold the same full path.
    EXPECT_TRUE(lines.endsWith("\"" + QFile::encodeName(bmp) + "\",\"" + QFile::encodeName(bmp) + "\"\r\n"));
    EXPECT_EQ(lines.count('\n'), 12);
    // BMPToDink turns the file back into ink bytes, which must match the second field's.
    EXPECT_EQ(BMPToDink(bmp).value(), ink);
    // Records without ink leave no picture file.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("list0001.BMP"))));
}

TEST_F(PalmToText, AnInkPictureTooLargeForAFileStopsTheConversion)
{
    // Four damaged bytes claim 65535 by 65535 pixels: half a gigabyte of BMP.
    WriteFile(txt(), QByteArray("previous text"));
    // SIGN is in no definition, yet with an empty definition it is still treated as ink. The size
    // check fails, and neither the text file nor list0001.BMP is written.
    WriteFile(pdb(), Database({Record({{"SIGN", 5, Bytes{0xFF, 0xFF, 0xFF, 0xFF}}})}));
    TransferDefinition d;
    const auto count = ConvertPalmToText(pdb(), txt(), d, log.callback());
    ASSERT_FALSE(count.ok());
    EXPECT_EQ(count.error(),
              "The ink picture of record 1 is 65535 by 65535 pixels, too large for a picture file of 32767 bytes.");
    EXPECT_EQ(ReadFile(txt()), "previous text");
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("list0001.BMP"))));
}

TEST_F(PalmToText, StatusEveryTwentyRecords)
{
    TransferDefinition d;
    // Of 45 records only 20 and 40 are multiples of twenty, so exactly two import messages appear.
    convert(std::vector<Bytes>(45, Record({{"N", 0, text("v")}})), d);
    EXPECT_EQ(log.statuses, (QStringList{"Getting Header Info", "Reading PDB Records", "Importing Record 20",
                                         "Importing Record 40", "TXT File Created"}));
}

TEST_F(PalmToText, DamagedDatabasesLeaveTheTextFileAlone)
{
    const Bytes good = Database({Record({{"NAME", 0, text("abc")}}), Record({{"NAME", 0, text("de")}})});
    // Returns a copy of the good file with a 32-bit value written at byte `at`, most significant
    // byte first.
    auto withWord = [&](std::size_t at, std::uint32_t value) {
        Bytes b = good;
        for (int i = 0; i < 4; ++i)
            b[at + std::size_t(i)] = std::uint8_t(value >> (24 - 8 * i));
        return b;
    };
    // The first record starts right after the 78-byte header and the two 8-byte list entries.
    const std::size_t firstRecord = 78 + 16;
    // Offset 78 + 8 is the second list entry's offset word. Writing at firstRecord + 6 sets the
    // first field's type to 0 and its length to 0x7000. Writing at firstRecord sets the field
    // count to 0x0040, 64 fields, and zeros two name bytes. A second record starting exactly at
    // the file's end is refused too.
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"shorter than its header", Bytes(good.begin(), good.begin() + 60)},
        {"shorter than its record list", Bytes(good.begin(), good.begin() + 90)},
        {"offset past the end", withWord(78 + 8, std::uint32_t(good.size() + 5))},
        {"field length past the end", withWord(firstRecord + 6, 0x00007000)},
        {"field count past the end", withWord(firstRecord, 0x00400000)},
        {"record at the very end", withWord(78 + 8, std::uint32_t(good.size()))},
    };
    for (const auto& c : cases) {
        // Old text is written before each case so the test can tell that a failed conversion
        // leaves the file as it was.
        WriteFile(txt(), QByteArray("previous text"));
        WriteFile(pdb(), c.file);
        TransferDefinition d;
        const auto count = ConvertPalmToText(pdb(), txt(), d, log.callback());
        EXPECT_FALSE(count.ok()) << c.what;
        EXPECT_EQ(ReadFile(txt()), "previous text") << c.what;
    }
    TransferDefinition d;
    // A missing database is refused with an error naming its file.
    const auto missing = ConvertPalmToText(dir.filePath(QStringLiteral("none.pdb")), txt(), d, log.callback());
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("none.pdb"), std::string::npos);
}

TEST_F(PalmToText, ASoundDatabaseOfAnotherLayoutIsCalledThatNotDamaged)
{
    // An address book or memo database: a sound container whose records are not field lists.
    WriteFile(pdb(), Database({Bytes{'M', 'e', 'm', 'o', ' ', 't', 'e', 'x', 't', 0}}));
    TransferDefinition d;
    // The record is not a field list, so the file is a readable container of another kind. The
    // error says so and avoids the word damaged.
    const auto other = ConvertPalmToText(pdb(), txt(), d, log.callback());
    ASSERT_FALSE(other.ok());
    EXPECT_EQ(other.error().find("damaged"), std::string::npos) << other.error();
    // rfind from position 0 checks that the error starts with this sentence, with the database
    // path first.
    EXPECT_EQ(other.error().rfind(pdb().toStdString() + " is a Palm database, but not one kept by an application made "
                                                        "with Tesselvane: record 1 is not in the record layout",
                                  0),
              0u)
        << other.error();

    // A container cut short is damage.
    WriteFile(pdb(), Bytes(60, 0));
    // The same definition is reused. The 60 zero bytes end before the 78-byte header does, which
    // counts as damage.
    const auto cut = ConvertPalmToText(pdb(), txt(), d, log.callback());
    ASSERT_FALSE(cut.ok());
    EXPECT_NE(cut.error().find("damaged"), std::string::npos) << cut.error();
}

TEST_F(PalmToText, AFileThatCannotBeWrittenIsNamedByItsWholePath)
{
    // The folder gone is never created, so no file meant for it can be written.
    const QString gone = dir.filePath(QStringLiteral("gone/list.txt"));
    const struct {
        const char* what;
        Field field;
        QString named;
    } cases[] = {
        {"text file", {"NAME", 0, text("abc")}, gone},
        {"ink picture", {"SIGN", 5, {0, 8, 0, 1, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0xFF, 0}},
         dir.filePath(QStringLiteral("gone/list0001.BMP"))},
    };
    for (const auto& c : cases) {
        WriteFile(pdb(), Database({Record({c.field})}));
        TransferDefinition d;
        const auto count = ConvertPalmToText(pdb(), gone, d, log.callback());
        ASSERT_FALSE(count.ok()) << c.what;
        // In the ink case the error names the BMP rather than the text file in the same missing
        // folder, so the picture is attempted first.
        EXPECT_EQ(count.error().rfind("Cannot write " + c.named.toStdString() + ": ", 0), 0u) << count.error();
    }
}

TEST_F(PalmToText, AResourceBitDoesNotChangeHowTheListIsRead)
{
    Bytes file = Database({Record({{"NAME", 0, text("abc")}})});
    // Byte 33 is the low byte of the header's attributes word at offset 32, and 0x01 there is the
    // resource-database flag. The list is still read as records.
    file[33] |= 0x01;
    WriteFile(pdb(), file);
    TransferDefinition d;
    ASSERT_TRUE(ConvertPalmToText(pdb(), txt(), d, log.callback()).ok());
    EXPECT_EQ(ReadFile(txt()), "\"abc\"\r\n");
}
