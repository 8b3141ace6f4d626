/*
 * Checks the byte writer and reader together. Values written in one byte order read back the same
 * in that order. The writer's byte layout is checked for each order. Failed reads are checked to
 * leave both the output variable and the reader's position untouched.
 */
#include <gtest/gtest.h>

#include "palmdb/bytereader.h"
#include "palmdb/bytewriter.h"

using namespace palmdb;

TEST(ByteStreams, RoundTripInBothByteOrders)
{
    for (ByteOrder order : {ByteOrder::BigEndian, ByteOrder::LittleEndian}) {
        ByteWriter out(order);
        out.writeU8(0xAB);
        out.writeU16(0x1234);
        out.writeU32(0xDEADBEEF);
        out.writeI16(-2);
        out.writeFixedString("abcdef", 4);
        out.writeCString("hi");
        ByteReader in(out.bytes(), order);
        std::uint8_t u8;
        std::uint16_t u16;
        std::uint32_t u32;
        std::int16_t i16;
        std::string fixed, rest;
        ASSERT_TRUE(in.readU8(u8) && in.readU16(u16) && in.readU32(u32) && in.readI16(i16));
        ASSERT_TRUE(in.readFixedString(4, fixed) && in.readFixedString(3, rest));
        EXPECT_EQ(u8, 0xAB);
        EXPECT_EQ(u16, 0x1234);
        EXPECT_EQ(u32, 0xDEADBEEFu);
        EXPECT_EQ(i16, -2);
        EXPECT_EQ(fixed, "abcd");
        EXPECT_EQ(rest, "hi");
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(ByteStreams, ByteOrderIsExplicit)
{
    ByteWriter big(ByteOrder::BigEndian), little(ByteOrder::LittleEndian);
    big.writeU32(0x7441494E);
    little.writeU32(0x7441494E);
    EXPECT_EQ(big.bytes(), (std::vector<std::uint8_t>{0x74, 0x41, 0x49, 0x4E}));
    EXPECT_EQ(little.bytes(), (std::vector<std::uint8_t>{0x4E, 0x49, 0x41, 0x74}));
    // The 16-bit patch at offset 1 overwrites bytes 1 and 2 in big-endian order and keeps the
    // first and last bytes of the earlier value.
    big.patchU16(1, 0xBEEF);
    EXPECT_EQ(big.bytes(), (std::vector<std::uint8_t>{0x74, 0xBE, 0xEF, 0x4E}));
}

TEST(ByteStreams, ShortReadsFailAndKeepThePosition)
{
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    ByteReader in(bytes, ByteOrder::BigEndian);
    std::uint32_t u32 = 77;
    std::span<const std::uint8_t> view;
    EXPECT_FALSE(in.readU32(u32));
    EXPECT_EQ(u32, 77u);
    EXPECT_EQ(in.offset(), 0u);
    // A length at the size_t maximum must fail and must not wrap round past the three bytes.
    EXPECT_FALSE(in.readBytes(std::size_t(-1), view));
    EXPECT_FALSE(in.skip(4));
    EXPECT_FALSE(in.seek(4));
    // Seeking exactly to the end succeeds, but no byte is left to read there.
    EXPECT_TRUE(in.seek(3));
    std::uint8_t u8;
    EXPECT_FALSE(in.readU8(u8));
}
