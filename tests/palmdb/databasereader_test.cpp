/*
 * Checks reading of Palm database images. A resource database made by the writer reads back with
 * its header, entries and data. Copies damaged in place are refused with a message naming the
 * problem. Record entries expose their attribute byte and unique ID.
 */
#include <gtest/gtest.h>

#include "palmdb/databasereader.h"
#include "palmdb/databasewriter.h"
#include "palmdb/fourcharcode.h"

using namespace palmdb;

namespace {

// The resources are built with the writer, so these checks rely on its layout: a 78-byte header,
// then 10-byte resource entries.
std::vector<std::uint8_t> sampleResourceFile()
{
    ResourceList list;
    list.AddResource(FourCharCode("tAIN"), 1000, std::vector<std::uint8_t>{'A', 'p', 'p', 0});
    list.AddResource(FourCharCode("code"), 1, std::vector<std::uint8_t>{1, 2, 3});
    return WriteResourceDatabase({"Sample", true, FourCharCode("SmPl")}, list).value();
}

// Stores v big-endian at byte `at` to damage a field in place. The vector must already hold at + 4
// bytes.
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = std::uint8_t(v >> (24 - 8 * i));
}

} // namespace

TEST(ReadPalmDatabase, ReadsBackAResourceDatabase)
{
    auto db = ReadPalmDatabase(sampleResourceFile());
    ASSERT_TRUE(db.ok()) << db.error();
    EXPECT_TRUE(db->header.isResourceDatabase());
    EXPECT_EQ(db->header.name, "Sample");
    // Entries come back newest first, so "code", which was added second, is entry 0.
    ASSERT_EQ(db->entries.size(), 2u);
    EXPECT_EQ(FourCharText(db->entries[0].type), "code");
    EXPECT_EQ(db->entries[0].id, 1);
    EXPECT_EQ(FourCharText(db->entries[1].type), "tAIN");
    EXPECT_EQ(db->entries[1].id, 1000);
    // The odd resource carries its padding byte; the last runs to the end of the file.
    EXPECT_EQ(db->entryData(0).size(), 4u);
    EXPECT_EQ(db->entryData(1).size(), 4u);
    EXPECT_EQ(db->entryData(1)[0], 'A');
}

TEST(ReadPalmDatabase, RefusesDamagedFiles)
{
    const auto good = sampleResourceFile();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "too short"});
    // Fifty bytes do not reach the end of the header. Eighty-five bytes hold the header and count
    // but not the two 10-byte entries that end at 98.
    cases.push_back({"truncated header", {good.begin(), good.begin() + 50}, "too short"});
    cases.push_back({"list past the end", {good.begin(), good.begin() + 85}, "runs past the end"});
    auto pastEnd = good;
    // 78 + 6 is the first entry's data offset: after the 4-byte type and 2-byte id. Setting it one
    // past the file size must be refused.
    put32(pastEnd, 78 + 6, std::uint32_t(good.size() + 1));
    cases.push_back({"offset past the end", pastEnd, "outside the data"});
    auto intoHeader = good;
    // Offset 10 lies inside the 78-byte header, where no resource data can be.
    put32(intoHeader, 78 + 6, 10);
    cases.push_back({"offset into the header", intoHeader, "outside the data"});
    auto huge = good;
    // 78 + 16 is the second entry's data offset. A value at the 32-bit limit must be refused and
    // must not wrap.
    put32(huge, 78 + 16, 0xFFFFFFFFu);
    cases.push_back({"offset near 4 GiB", huge, "outside the data"});

    for (auto& c : cases) {
        auto db = ReadPalmDatabase(c.bytes);
        ASSERT_FALSE(db.ok()) << c.what;
        EXPECT_NE(db.error().find(c.message), std::string::npos) << c.what << ": " << db.error();
    }
}

TEST(ReadPalmDatabase, RecordEntriesCarryAttributesAndUniqueId)
{
    PalmDatabaseHeader header;
    header.name = "R";
    auto file = WriteRecordDatabase(header, std::vector<std::vector<std::uint8_t>>{{7}}).value();
    // Record entries start at 78 with a 4-byte offset, so the word at 82 is the attribute byte
    // followed by a 3-byte unique ID. 0x40123456 splits into attributes 0x40 and ID 0x123456.
    put32(file, 82, 0x40123456);
    auto db = ReadPalmDatabase(file);
    ASSERT_TRUE(db.ok());
    EXPECT_FALSE(db->header.isResourceDatabase());
    EXPECT_EQ(db->entries[0].attributes, 0x40);
    EXPECT_EQ(db->entries[0].uniqueID, 0x123456u);
}
