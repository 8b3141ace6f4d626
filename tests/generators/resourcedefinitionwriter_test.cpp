/*
 * Checks the byte layout that ResourceDefinitionWriter serialises and that
 * tesr::ResourceDefinition::Parse reads back. Each test adds forms and controls through the
 * writer. It then compares Serialise() with bytes built by hand through Expected, or parses them
 * and checks every field. In the layout seen here, a header of version and form count comes first,
 * then an index of form id and file offset pairs, then each form's fixed part, its NUL-terminated
 * name and its controls, with all integers little-endian. Refused additions must leave the
 * serialised bytes untouched, and WriteDefinitionFile must write exactly what Serialise returns.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "designer/generators/resourcedefinitionwriter.h"
#include "framework/messagerecorder.h"
#include "runtime/definition/resourcedefinition.h"

using namespace kib;

namespace {

// Expected file bytes, spelled out little-endian by hand.
struct Expected {
    // Grows as calls chain; each helper returns *this so that one expression can spell out a whole
    // record.
    QByteArray bytes;
    Expected& u32(std::uint32_t v)
    {
        // Lowest byte first: u32(16) appends the hex bytes 10 00 00 00.
        for (int i = 0; i < 4; ++i)
            bytes.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Expected& u16(std::uint16_t v)
    {
        bytes.append(static_cast<char>(v & 0xFF));
        // The upper byte; the shift alone is enough because v holds only 16 bits.
        bytes.append(static_cast<char>(v >> 8));
        return *this;
    }
    Expected& raw(QByteArrayView text)
    {
        bytes.append(text);
        return *this;
    }
    // The explicit one-byte view is needed because a plain "\0" literal would be taken as length
    // zero.
    Expected& text(QByteArrayView text) { return raw(text).raw(QByteArrayView("\0", 1)); }
};

// Hands the writer's output to the reader as unsigned bytes without copying, so the array must
// outlive the call.
palmdb::Result<tesr::ResourceDefinition> parse(const QByteArray& bytes)
{
    return tesr::ResourceDefinition::Parse(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
}

} // namespace

TEST(ResourceDefinitionWriter, OneFormWithoutControls)
{
    ResourceDefinitionWriter writer;
    ASSERT_TRUE(writer.AddFormDefinition(1000, "0000", "0000", 0, 0, "Main"));
    const QByteArray file = writer.Serialise();
    // 45 bytes: an 8-byte header, one 8-byte index entry, a 24-byte form part (id, control count,
    // two 4-byte codes and two words) and "Main" with its NUL.
    EXPECT_EQ(file.size(), 8 + 8 + 24 + 4 + 1);
    Expected expected;
    // Version 1 and one form, with form 1000 at offset 16, just past the header and the single
    // index entry.
    expected.u32(1).u32(1).u32(1000).u32(16);
    expected.u32(1000).u32(0).raw("0000").raw("0000").u32(0).u32(0).text("Main");
    EXPECT_EQ(file, expected.bytes);
}

TEST(ResourceDefinitionWriter, FormsAndControlsInAscendingIdWhateverTheOrderAdded)
{
    ResourceDefinitionWriter writer;
    ASSERT_TRUE(writer.AddFormDefinition(1200, "DATA", "SHOP", 1, 0, "Items"));
    ASSERT_TRUE(writer.AddFormDefinition(1000, "0000", "0000", 0, 0, "Go"));
    ASSERT_TRUE(writer.AddControlDefinition(1200, 1203, KindAndAction(6, 0), 50, 12, 30, 40,
                                            DataFieldExtraWord("AB"), "Paid"));
    ASSERT_TRUE(writer.AddControlDefinition(1200, 1201, KindAndAction(2, 0), 40, 11, 21, 22, 0, "Name:"));
    ASSERT_TRUE(writer.AddControlDefinition(1000, 1001, KindAndAction(4, 3), 36, 12, 60, 150, 1200, "Items"));

    // Index entries follow the 8-byte header, so form 1000 starts at 8 + 16 = 24.
    const std::uint32_t form1000 = 8 + 2 * 8;
    // Form 1000 takes 24 fixed bytes, 3 for "Go" and its NUL, 28 for its control's fixed part (id,
    // kind and action as two 16-bit halves, then five words) and 6 for "Items", which puts form
    // 1200 at 85.
    const std::uint32_t form1200 = form1000 + 24 + 3 + 28 + 6;
    Expected expected;
    // Forms and controls come out in ascending id order, although 1200 was added first and 1203
    // was added before 1201.
    expected.u32(1).u32(2).u32(1000).u32(form1000).u32(1200).u32(form1200);
    expected.u32(1000).u32(1).raw("0000").raw("0000").u32(0).u32(0).text("Go");
    expected.u32(1001).u16(4).u16(3).u32(36).u32(12).u32(60).u32(150).u32(1200).text("Items");
    expected.u32(1200).u32(2).raw("DATA").raw("SHOP").u32(1).u32(0).text("Items");
    expected.u32(1201).u16(2).u16(0).u32(40).u32(11).u32(21).u32(22).u32(0).text("Name:");
    // DataFieldExtraWord("AB") lands in the file as A, B, 0, 0.
    expected.u32(1203).u16(6).u16(0).u32(50).u32(12).u32(30).u32(40).raw(QByteArrayView("AB\0\0", 4)).text("Paid");
    EXPECT_EQ(writer.Serialise(), expected.bytes);
}

TEST(ResourceDefinitionWriter, CodesAreFourCharactersZeroFilledOrCut)
{
    ResourceDefinitionWriter writer;
    ASSERT_TRUE(writer.AddFormDefinition(1000, "AB", "LONGER", 1, 7, "F"));
    const QByteArray file = writer.Serialise();
    // The form starts at 16; skipping its id and control count reaches the database type, and the
    // creator follows 4 bytes on.
    EXPECT_EQ(file.mid(16 + 8, 4), QByteArray("AB\0\0", 4));
    EXPECT_EQ(file.mid(16 + 12, 4), QByteArray("LONG"));
    // The first character sits in the lowest byte, so writing the word little-endian reproduces
    // the text order.
    EXPECT_EQ(DataFieldExtraWord("ABCD"), 0x44434241u);
    EXPECT_EQ(DataFieldExtraWord(""), 0u);
}

TEST(ResourceDefinitionWriter, RefusesRepeatedIdsAndControlsOfMissingForms)
{
    ResourceDefinitionWriter writer;
    ASSERT_TRUE(writer.AddFormDefinition(1000, "DATA", "SHOP", 1, 0, "First"));
    ASSERT_TRUE(writer.AddControlDefinition(1000, 1001, KindAndAction(3, 0), 10, 10, 10, 10, 0, "a"));
    const QByteArray before = writer.Serialise();
    // A second form 1000, a second control 1001 in form 1000 and a control for the absent form
    // 1100 are each refused.
    EXPECT_FALSE(writer.AddFormDefinition(1000, "XXXX", "YYYY", 0, 0, "Second"));
    EXPECT_FALSE(writer.AddControlDefinition(1000, 1001, KindAndAction(6, 0), 1, 1, 1, 1, 0, "b"));
    EXPECT_FALSE(writer.AddControlDefinition(1100, 1101, KindAndAction(3, 0), 1, 1, 1, 1, 0, "c"));
    // Failed additions must leave no partial entries behind.
    EXPECT_EQ(writer.Serialise(), before);
}

TEST(ResourceDefinitionWriter, WritesTheFileOrSaysItCouldNot)
{
    QTemporaryDir dir;
    ResourceDefinitionWriter writer;
    ASSERT_TRUE(writer.AddFormDefinition(1000, "0000", "0000", 0, 0, "Main"));
    const QString path = dir.filePath("Shop.pdr");
    ASSERT_TRUE(writer.WriteDefinitionFile(path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), writer.Serialise());

    framework::ScopedMessageRecorder messages;
    // The missing directory makes the write fail, and the message names only the file, not its
    // directory.
    EXPECT_FALSE(writer.WriteDefinitionFile(dir.filePath("missing/Shop.pdr")));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith("Error writing file\nCannot write Shop.pdr: ")) << messages->texts()[0].toStdString();
}

TEST(ResourceDefinitionWriter, ReaderTakesBackEveryField)
{
    const QByteArray longText(300, 'x');
    ResourceDefinitionWriter writer;
    // The name is passed as bytes containing 0xE9, which the reader returns as é, so names travel
    // as Latin-1.
    ASSERT_TRUE(writer.AddFormDefinition(1000, "DATA", "SHOP", 1, 5, "Shop \xE9t\xE9"));
    ASSERT_TRUE(writer.AddFormDefinition(1100, "0000", "0000", 0, 0, ""));
    // The cases cover each kind code used here, a 300-byte text, and the 16-bit kinds 0x4000 and
    // 0x8000.
    struct Control {
        std::int32_t id;
        std::uint16_t kind, action;
        std::uint32_t extra;
        QByteArray text;
    } controls[] = {
        {1001, 2, 0, 0, "Label"},
        {1002, 3, 0, DataFieldExtraWord("NAME"), longText},
        {1003, 4, 3, 1100, "Go"},
        {1004, 5, 0, DataFieldExtraWord("R1"), "Radio"},
        {1005, 6, 0, DataFieldExtraWord("CB"), "Check"},
        {1006, 10, 0, DataFieldExtraWord("DATE"), ""},
        {1007, 11, 0, DataFieldExtraWord("TIME"), ""},
        {1008, 12, 0, DataFieldExtraWord("NUM"), "42"},
        {1009, 0x4000, 0, DataFieldExtraWord("DNOW"), ""},
        {1010, 0x8000, 0, DataFieldExtraWord("TNOW"), ""},
    };
    // Width and top vary with each id and left is -3, so a swapped or unsigned field would show up
    // in the values read back.
    for (const auto& c : controls)
        ASSERT_TRUE(writer.AddControlDefinition(1000, c.id, KindAndAction(c.kind, c.action), c.id - 990, 12, -3,
                                                c.id - 1000, c.extra, c.text));

    const auto definition = parse(writer.Serialise());
    ASSERT_TRUE(definition) << definition.error();
    EXPECT_EQ(definition->version(), 1u);
    EXPECT_EQ(definition->formCount(), 2u);
    const tesr::FormDefinition& form = definition->Form(1000);
    EXPECT_EQ(form.name, QString::fromUtf8("Shop \u00E9t\u00E9"));
    EXPECT_EQ(form.databaseType, "DATA");
    EXPECT_EQ(form.databaseCreator, "SHOP");
    EXPECT_EQ(form.keepsRecords, 1u);
    EXPECT_EQ(form.reserved, 5u);
    EXPECT_EQ(form.controlCount, 10u);
    ASSERT_EQ(form.controls.size(), 10u);
    for (const auto& c : controls) {
        const tesr::ControlDefinition& read = definition->Control(1000, c.id);
        EXPECT_EQ(read.controlId, c.id);
        EXPECT_EQ(static_cast<std::uint16_t>(read.kind), c.kind);
        EXPECT_EQ(static_cast<std::uint16_t>(read.action), c.action);
        EXPECT_EQ(read.extra, c.extra);
        EXPECT_EQ(read.width, c.id - 990);
        EXPECT_EQ(read.height, 12);
        EXPECT_EQ(read.left, -3);
        EXPECT_EQ(read.top, c.id - 1000);
        EXPECT_EQ(read.text, QString::fromLatin1(c.text));
    }
    EXPECT_EQ(definition->Form(1100).name, "");
    // Form 1100 was added with 0 in its keepsRecords word.
    EXPECT_FALSE(definition->KeepsRecords(1100));
}
