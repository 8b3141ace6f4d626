/*
 * Tests FieldTypeOf and FieldTypeName on type codes, and ParseTransferDefinition and
 * FormatTransferDefinition on the text form of a TransferDefinition. That form holds two path
 * items, then the database name, type and creator codes and field count, then one name and type
 * code pair per field. Parsing fixes codes and field names to four bytes, cutting longer ones and
 * padding shorter ones with zeros. Formatting writes them back trimmed, with quote marks doubled,
 * and the result parses back.
 */
#include <gtest/gtest.h>

#include "converter/fieldtype.h"
#include "converter/transferdefinition.h"

using namespace converter;

namespace {

// Builds a definition of count fields named F0, F1 and so on, all of type 0, to test the limits of
// the field count.
QByteArray definitionWithFields(int count)
{
    QByteArray file = "\"/d/list.txt\"\r\n\"/d/list.pdb\"\r\n\"List\",\"DATA\",\"LsT1\"," + QByteArray::number(count) + "\r\n";
    for (int i = 0; i < count; ++i)
        file += (i ? "," : "") + QByteArray("\"F") + QByteArray::number(i) + "\",0";
    return file + "\r\n";
}

} // namespace

TEST(FieldType, CodesNamesAndTheTextDefault)
{
    const struct {
        std::int16_t code;
        FieldType type;
        const char* name;
    } cases[] = {{0, FieldType::AlphaNum, "AlphaNum"}, {1, FieldType::Boolean, "Boolean "}, {2, FieldType::Date, "Date    "},
                 {3, FieldType::Time, "Time    "},        {4, FieldType::AlphaNum, "AlphaNum"}, {5, FieldType::DigInk, "Dig Ink "},
                 {6, FieldType::Alarm, "Alarm   "},       {-7, FieldType::AlphaNum, "AlphaNum"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FieldTypeOf(c.code), c.type) << c.code;
        EXPECT_EQ(FieldTypeName(c.code), QByteArray(c.name)) << c.code;
    }
}

TEST(TransferDefinition, ReadsPathsIdentityAndFields)
{
    // Both paths share one line and items may have spaces around them; the fourth field pair lies
    // beyond the count of 3 and is ignored.
    const auto parsed = ParseTransferDefinition(
        "\"/data/my list.txt\",\"/data/my list.pdb\"\r\n  \"Shopping\", \"AB\",\"TOOLONG\" , 3\r\n"
        "\"NAME\",0,\"DONE\",1,\"AB\",6,\"ignored\",9\r\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const TransferDefinition& d = parsed->definition;
    EXPECT_TRUE(d.Loaded);
    EXPECT_EQ(parsed->textFileName, "/data/my list.txt");
    EXPECT_EQ(parsed->pdbFileName, "/data/my list.pdb");
    EXPECT_EQ(d.DatabaseName, "Shopping");
    EXPECT_EQ(d.TypeCode, QByteArray("AB\0\0", 4));
    EXPECT_EQ(d.CreatorCode, "TOOL");
    ASSERT_EQ(d.FieldCount(), 3);
    EXPECT_EQ(d.FieldNames[2], QByteArray("AB\0\0", 4));
    EXPECT_EQ(d.FieldTypes, (std::vector<std::int16_t>{0, 1, 6}));
}

TEST(TransferDefinition, FieldCountsFromZeroTo255)
{
    const auto empty = ParseTransferDefinition("\"a.txt\"\r\n\"a.pdb\"\r\n\"A\",\"DATA\",\"AbCd\",0\r\n");
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty->definition.FieldCount(), 0);
    // 255 fields is accepted; 256 is refused below.
    EXPECT_EQ(ParseTransferDefinition(definitionWithFields(255))->definition.FieldCount(), 255);

    const struct {
        const char* what;
        QByteArray file;
    } refused[] = {
        {"256 fields", definitionWithFields(256)},
        {"negative count", "\"a\",\"b\",\"c\",\"d\",\"e\",-1\r\n"},
        {"count not a number", "\"a\",\"b\",\"c\",\"d\",\"e\",x\r\n"},
        {"count out of range", "\"a\",\"b\",\"c\",\"d\",\"e\",99999\r\n"},
        {"missing items", "\"a\",\"b\",\"c\"\r\n"},
        {"fewer fields than counted", definitionWithFields(3).replace(",\"F2\",0", "")},
        {"type code not a number", "\"a\",\"b\",\"c\",\"d\",\"e\",1\r\n\"NAME\",\"text\"\r\n"},
        {"empty file", ""},
    };
    // Each file must fail to parse, including one whose count asks for more field pairs than it
    // holds.
    for (const auto& r : refused)
        EXPECT_FALSE(ParseTransferDefinition(r.file).ok()) << r.what;
}

TEST(TransferDefinition, WritesFourLinesTrimmedAndReadsThemBack)
{
    TransferDefinition d;
    d.DatabaseName = "My List  ";
    d.TypeCode = "DA  ";
    d.CreatorCode = "Ab\"c";
    d.FieldNames = {"NAME", QByteArray("AB\0\0", 4), "X   "};
    d.FieldTypes = {0, 2, 5};
    // Trailing spaces are trimmed, quote marks doubled and the zero bytes of "AB\0\0" kept, 84
    // bytes in all; "X   " is written as "X" and read back padded with zeros.
    const QByteArray file = FormatTransferDefinition("/d/q\"uote.txt", "/d/list.pdb", d);
    EXPECT_EQ(file, QByteArray("\"/d/q\"\"uote.txt\"\r\n\"/d/list.pdb\"\r\n\"My List\",\"DA\",\"Ab\"\"c\",3\r\n"
                               "\"NAME\",0,\"AB\0\0\",2,\"X\",5\r\n",
                               84));
    const auto back = ParseTransferDefinition(file);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->textFileName, "/d/q\"uote.txt");
    EXPECT_EQ(back->definition.CreatorCode, "Ab\"c");
    EXPECT_EQ(back->definition.FieldNames, (std::vector<QByteArray>{"NAME", QByteArray("AB\0\0", 4), QByteArray("X\0\0\0", 4)}));

    // With no fields the count is written as 0 and the file ends after that line.
    d.clearFields();
    EXPECT_TRUE(FormatTransferDefinition("t", "p", d).endsWith("\"My List\",\"DA\",\"Ab\"\"c\",0\r\n"));
}
