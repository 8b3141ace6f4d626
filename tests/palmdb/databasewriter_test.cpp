/*
 * Checks the writer's output at fixed offsets: header fields, name truncation, the order and
 * padding of resource entries, and the copying of resource data into the list. It also checks
 * record database layout, which is then read back through the reader. be32 and be16 decode
 * big-endian fields directly from the output bytes.
 */
#include <gtest/gtest.h>

#include "palmdb/bytereader.h"
#include "palmdb/databasereader.h"
#include "palmdb/databasewriter.h"
#include "palmdb/fourcharcode.h"

using namespace palmdb;

namespace {

std::uint32_t be32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}
std::uint16_t be16(const std::vector<std::uint8_t>& b, std::size_t at) { return std::uint16_t(b[at] << 8 | b[at + 1]); }

// A failed write is reported by EXPECT_TRUE before value() is taken, so the failure shows even if
// the test goes on.
std::vector<std::uint8_t> write(ResourceList& list, ResourceDatabaseInfo info = {"App", true, FourCharCode("TEST")})
{
    auto bytes = WriteResourceDatabase(info, list);
    EXPECT_TRUE(bytes.ok());
    return std::move(bytes).value();
}

} // namespace

TEST(WriteResourceDatabase, EmptyListIsHeaderAndGap)
{
    ResourceList list;
    const auto file = write(list);
    // An empty list gives the 78-byte header plus a two-byte zero gap, 78 + 2 = 80. The entry
    // count at 76 is 0.
    ASSERT_EQ(file.size(), 80u);
    EXPECT_EQ(be16(file, 76), 0);
    EXPECT_EQ(file[78], 0);
    EXPECT_EQ(file[79], 0);
}

TEST(WriteResourceDatabase, HeaderValues)
{
    ResourceList list;
    for (bool backup : {false, true}) {
        const auto file = write(list, {"Name", backup, FourCharCode("Kb01")});
        // The attribute word at 32 is 0x0001 without backup. Backup adds 0x0008, giving 0x0009.
        EXPECT_EQ(be16(file, 32), backup ? 0x0009 : 0x0001);
        EXPECT_EQ(be16(file, 34), 0);                      // version
        EXPECT_EQ(be32(file, 36), be32(file, 40));         // created = modified
        EXPECT_NE(be32(file, 36), 0u);
        for (std::size_t at : {44u, 48u, 52u, 56u, 72u})   // backup date ... next list
            EXPECT_EQ(be32(file, at), 0u) << at;
        // The type at 60 is "appl" here, and the creator at 64 comes from the info passed in.
        EXPECT_EQ(be32(file, 60), FourCharCode("appl"));
        EXPECT_EQ(be32(file, 64), FourCharCode("Kb01"));
    }
}

TEST(WriteResourceDatabase, NameKeepsSixteenCharacters)
{
    ResourceList list;
    // The name has 19 characters, three more than the field keeps. The creator is 0.
    const auto file = write(list, {"ABCDEFGHIJKLMNOPQRS", false, 0});
    // Only the first 16 characters are stored, and bytes 16 to 31 of the 32-byte name field stay
    // zero.
    EXPECT_EQ(std::string(file.begin(), file.begin() + 16), "ABCDEFGHIJKLMNOP");
    for (std::size_t i = 16; i < 32; ++i)
        EXPECT_EQ(file[i], 0) << i;
}

TEST(WriteResourceDatabase, NewestResourceComesFirst)
{
    ResourceList list;
    list.AddResource(FourCharCode("AAAA"), 1, std::vector<std::uint8_t>{1});
    list.AddResource(FourCharCode("BBBB"), 2, std::vector<std::uint8_t>{2});
    list.AddResource(FourCharCode("CCCC"), 3, std::vector<std::uint8_t>{3});
    const auto file = write(list);
    const char* expected[] = {"CCCC", "BBBB", "AAAA"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Each resource entry is 10 bytes from offset 78: a 4-byte type, a 2-byte id, then a
        // 4-byte data offset.
        const std::size_t entry = 78 + 10 * i;
        EXPECT_EQ(FourCharText(be32(file, entry)), expected[i]);
        EXPECT_EQ(be16(file, entry + 4), 3 - i);
        // Each resource's single data byte equals its id. Reading the byte at each entry's offset
        // checks that the offsets point at the matching data.
        EXPECT_EQ(file[be32(file, entry + 6)], 3 - i);
    }
}

TEST(WriteResourceDatabase, OddSizesArePaddedToEvenOffsets)
{
    ResourceList list;
    list.AddResource(FourCharCode("four"), 2, std::vector<std::uint8_t>{6, 7, 8, 9});
    list.AddResource(FourCharCode("five"), 1, std::vector<std::uint8_t>{1, 2, 3, 4, 5});
    const auto file = write(list);
    const std::uint32_t first = be32(file, 78 + 6);
    const std::uint32_t second = be32(file, 88 + 6);
    // Data starts after the header (78), two 10-byte entries (20) and the 2-byte gap, so at 100.
    // The five-byte resource comes first as the newest, so the next one starts at first + 6, which
    // includes one pad byte.
    EXPECT_EQ(first, 78u + 20 + 2);
    EXPECT_EQ(second, first + 6);
    // The pad byte after the odd-sized resource is zero.
    EXPECT_EQ(file[first + 5], 0);
    // The file ends right after the second resource's four bytes.
    EXPECT_EQ(file.size(), second + 4);
    // After writing, the list's front entry holds the data offset written for the first entry.
    EXPECT_EQ(list.entries().front().offset, first);
}

TEST(ResourceList, CopyLeavesTheCallersDataAlone)
{
    std::vector<std::uint8_t> data{1, 2, 3};
    ResourceList list;
    // The span overload copies the bytes, so changing the caller's vector afterwards leaves the
    // stored data as it was.
    ASSERT_TRUE(list.AddResource(FourCharCode("copy"), 7, std::span<const std::uint8_t>(data)));
    data[0] = 9;
    EXPECT_EQ(list.entries().front().data[0], 1);
    list.FreeResourceList();
    EXPECT_TRUE(list.empty());
}

TEST(WriteRecordDatabase, RecordsFollowTheListDirectly)
{
    PalmDatabaseHeader header;
    header.name = "Records";
    header.type = FourCharCode("DATA");
    header.creator = FourCharCode("Test");
    const std::vector<std::vector<std::uint8_t>> records{{1, 2, 3}, {}, {4}};
    auto written = WriteRecordDatabase(header, records);
    ASSERT_TRUE(written.ok());
    const auto& file = written.value();
    // Record entries are 8 bytes each, so three of them end at 78 + 24 = 102. Data follows
    // directly with no gap, plus 4 data bytes.
    ASSERT_EQ(file.size(), 78u + 24 + 4);
    EXPECT_EQ(be16(file, 76), 3);
    // The first record starts at 102. The empty second record and the third both start at 105, so
    // an empty record shares its offset with the next one.
    EXPECT_EQ(be32(file, 78), 102u);
    EXPECT_EQ(be32(file, 86), 105u);
    EXPECT_EQ(be32(file, 94), 105u);
    for (std::size_t at : {82u, 90u, 98u})
        EXPECT_EQ(be32(file, at), 0u); // attributes and unique ID

    auto read = ReadPalmDatabase(file);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->header.name, "Records");
    EXPECT_EQ(read->header.creator, FourCharCode("Test"));
    ASSERT_EQ(read->entries.size(), 3u);
    EXPECT_EQ(std::vector<std::uint8_t>(read->entryData(0).begin(), read->entryData(0).end()), records[0]);
    // The empty record reads back empty: its size is the distance to the next record's offset.
    EXPECT_TRUE(read->entryData(1).empty());
    EXPECT_EQ(read->entryData(2).size(), 1u);
}
