/*
 * These tests run ResourceDefinition::Parse on files that the designer's ResourceDefinitionWriter
 * serialises: two forms, the first with a text field and a button, the second with no controls.
 * Damaged copies are made by cutting the file short or by overwriting little-endian 32-bit words
 * at fixed offsets with putU32. Every damaged copy must be refused with a non-empty error. Words
 * the reader does not check must be kept or ignored without harm.
 */
#include <gtest/gtest.h>

#include "designer/generators/resourcedefinitionwriter.h"
#include "runtime/definition/resourcedefinition.h"

using tesr::ResourceDefinition;

namespace {

palmdb::Result<ResourceDefinition> parse(const QByteArray& bytes)
{
    // The name given here is what definitionFileName() later reports.
    return ResourceDefinition::Parse(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())),
        "Shop.pdr");
}

QByteArray twoForms()
{
    kib::ResourceDefinitionWriter writer;
    EXPECT_TRUE(writer.AddFormDefinition(1000, "DATA", "SHOP", 1, 0, "Main"));
    EXPECT_TRUE(writer.AddControlDefinition(1000, 1001, kib::KindAndAction(3, 0), 80, 12, 40, 30,
                                            kib::DataFieldExtraWord("NAME"), "text"));
    // Action 5 is read back as RuntimeAction::NextRecord.
    EXPECT_TRUE(writer.AddControlDefinition(1000, 1002, kib::KindAndAction(4, 5), 36, 12, 20, 150, 0, "Next"));
    EXPECT_TRUE(writer.AddFormDefinition(1100, "0000", "0000", 0, 0, "Second"));
    return writer.Serialise();
}

void putU32(QByteArray& bytes, qsizetype offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

TEST(ResourceDefinitionReader, EveryTruncationIsRefused)
{
    const QByteArray file = twoForms();
    ASSERT_TRUE(parse(file));
    for (qsizetype size = 0; size < file.size(); ++size)
        EXPECT_FALSE(parse(file.left(size))) << "cut to " << size << " bytes";
}

TEST(ResourceDefinitionReader, DamagedCountsAndOffsetsAreRefused)
{
    const QByteArray file = twoForms();
    // Version at 0, form count at 4, then one ID and offset pair per form from 8. With two forms,
    // the first form's record starts at 24.
    const qsizetype firstForm = 16 + 8;
    struct Case {
        const char* what;
        qsizetype offset;
        std::uint32_t value;
    } cases[] = {
        {"form count", 4, 0xFFFFFFFF},
        {"form count one too many", 4, 3},
        {"form offset past the end", 12, static_cast<std::uint32_t>(file.size())},
        {"form offset far out", 12, 0x80000000},
        {"control count", firstForm + 4, 0xFFFFFFFF},
        {"form offset inside the table", 12, 2},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so only one word is damaged at a time.
        QByteArray damaged = file;
        putU32(damaged, c.offset, c.value);
        const auto result = parse(damaged);
        ASSERT_FALSE(result) << c.what;
        EXPECT_FALSE(result.error().empty());
    }
}

TEST(ResourceDefinitionReader, TextWithoutItsNulIsRefused)
{
    kib::ResourceDefinitionWriter writer;
    ASSERT_TRUE(writer.AddFormDefinition(1000, "0000", "0000", 0, 0, "Main"));
    QByteArray file = writer.Serialise();
    // Dropping the final byte and appending text leaves the last text without a terminating zero.
    file.chop(1);
    file.append("more text, no end");
    EXPECT_FALSE(parse(file));
}

TEST(ResourceDefinitionReader, KeepsWhatTheFileSaysAndIgnoresWhatItNeedNot)
{
    QByteArray file = twoForms();
    // The version, the form's own ID word and the reserved word are all changed. Parsing still
    // succeeds, with the form found under the table's ID 1000, not 4242.
    putU32(file, 0, 7);           // the version is kept, not checked
    putU32(file, 24, 4242);       // the record's own form ID is not used
    putU32(file, 24 + 20, 99);    // nor the reserved word
    const auto definition = parse(file);
    ASSERT_TRUE(definition) << definition.error();
    EXPECT_EQ(definition->version(), 7u);
    EXPECT_EQ(definition->definitionFileName(), "Shop.pdr");
    EXPECT_TRUE(definition->HasForm(1000));
    EXPECT_FALSE(definition->HasForm(4242));
    EXPECT_EQ(definition->Form(1000).reserved, 99u);
    EXPECT_EQ(definition->Control(1000, 1002).action, tesr::RuntimeAction::NextRecord);
    // Unknown IDs give an empty definition.
    EXPECT_EQ(definition->Control(1000, 1).kind, tesr::ControlKind::None);
    EXPECT_EQ(definition->Form(1234).name, "");
    EXPECT_FALSE(definition->KeepsRecords(1234));
}

TEST(ResourceDefinitionReader, LaterEntryWithTheSameIdWins)
{
    QByteArray file = twoForms();
    // Both table entries now name form 1000. The later one wins, leaving a single form with the
    // second form's name.
    putU32(file, 16, 1000); // the second table entry names form 1000 too
    const auto definition = parse(file);
    ASSERT_TRUE(definition) << definition.error();
    EXPECT_EQ(definition->forms().size(), 1u);
    EXPECT_EQ(definition->Form(1000).name, "Second");
}

// The designer writes texts in the Palm's character set: 0x80 is the euro sign, 0x93 and
// 0x94 curly quotes, 0x96 a dash.
TEST(ResourceDefinitionReader, TextsAreReadInThePalmCharacterSet)
{
    kib::ResourceDefinitionWriter writer;
    // The bytes in these strings are in the Palm character set, not Latin-1, which is why 0x96 and
    // 0x80 come back as the dash and the euro sign.
    ASSERT_TRUE(writer.AddFormDefinition(1000, "DATA", "SHOP", 1, 0, "Caf\xE9 \x96 \x80"));
    ASSERT_TRUE(writer.AddControlDefinition(1000, 1001, kib::KindAndAction(4, 5), 36, 12, 20, 150, 0, "\x93Next\x94"));
    const auto definition = parse(writer.Serialise());
    ASSERT_TRUE(definition) << definition.error();
    EXPECT_EQ(definition->Form(1000).name, QString::fromUtf8("Caf\u00E9 \u2013 \u20AC"));
    EXPECT_EQ(definition->Control(1000, 1001).text, QString::fromUtf8("\u201CNext\u201D"));
}
