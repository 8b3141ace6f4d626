#include <gtest/gtest.h>

#include <QFile>

#include <array>
#include <QTemporaryDir>

#include "converter/inkfiles.h"
#include "converter/inkpicture.h"

using namespace converter;

namespace {

// A 1-bit BMP as the ink reader sees it: width and height in the low bytes at 18 and 22,
// rows from offset 62, bottom row first.
Bytes bmpFile(int width, int height, const Bytes& rows)
{
    Bytes file(kBmpHeaderSize + rows.size(), 0);
    file[0] = 'B';
    file[1] = 'M';
    file[18] = std::uint8_t(width);
    file[22] = std::uint8_t(height);
    std::copy(rows.begin(), rows.end(), file.begin() + kBmpHeaderSize);
    return file;
}

std::uint32_t le32(const Bytes& b, std::size_t at)
{
    return b[at] | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t le16(const Bytes& b, std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); }

} // namespace

TEST(InkPicture, RowLengthsAndBitPositions)
{
    EXPECT_EQ(RowLength(ImageType::Ink, 10), 2u);
    EXPECT_EQ(RowLength(ImageType::Bmp, 10), 4u);
    EXPECT_EQ(RowLength(ImageType::Ink, 17), 4u);
    EXPECT_EQ(RowLength(ImageType::Bmp, 33), 8u);
    EXPECT_EQ(SetImageString(ImageType::Ink, 10, 3), Bytes(6, 0x00));
    EXPECT_EQ(SetImageString(ImageType::Bmp, 10, 3), Bytes(12, 0xFF));

    const BitLocation at = LocateBitByte(ImageType::Ink, 10, 9, 2);
    EXPECT_EQ(at.byte2Change, 4u); // second byte of the second 2-byte row, counted from 1
    EXPECT_EQ(at.bit2Change, 7);

    Bytes ink = SetImageString(ImageType::Ink, 10, 2);
    Bytes bmp = SetImageString(ImageType::Bmp, 10, 2);
    SetPoint(ImageType::Ink, 10, 9, 2, ink);
    SetPoint(ImageType::Bmp, 10, 9, 2, bmp);
    EXPECT_EQ(ink, (Bytes{0, 0, 0, 0x80}));
    EXPECT_EQ(bmp[5], 0x7F);
    EXPECT_EQ(GetPoint(ImageType::Ink, 10, 9, 2, ink), 1);
    EXPECT_EQ(GetPoint(ImageType::Bmp, 10, 9, 2, bmp), 0);
    EXPECT_EQ(GetPoint(ImageType::Ink, 10, 9, 5, ink), 0); // beyond the string
}

TEST(InkPicture, BmpOf16By2GivesTheWorkedInkBitmap)
{
    const auto ink = InkFromBmp(bmpFile(16, 2, {0x00, 0xFF, 0x00, 0x00, 0x0F, 0x0F, 0x00, 0x00}));
    ASSERT_TRUE(ink.ok()) << ink.error();
    const Bytes expected{0x00, 0x10, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x01, 0x01, 0, 0, 0, 0, 0, 0,
                         0xF0, 0xF0, 0xFF, 0x00};
    EXPECT_EQ(ink.value(), expected);
}

TEST(InkPicture, InkBecomesABlackOnWhiteBmpWithTheFullHeader)
{
    // 10 pixels wide, 3 high: a diagonal of ink in the top rows and the last column set.
    const Bytes ink{0, 10, 0, 3, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0x80, 0x40, 0x40, 0x00, 0x20, 0x00};
    const Bytes bmp = BmpFromInk(ink);
    const std::uint32_t rowLength = 4;
    ASSERT_EQ(bmp.size(), 62 + rowLength * 3);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    const struct {
        std::size_t offset;
        std::uint32_t value;
    } fields[] = {{2, 62 + rowLength * 3}, {6, 0}, {10, 62}, {14, 40}, {18, 10}, {22, 3}, {30, 0},
                  {34, rowLength * 3}, {38, 3780}, {42, 3780}, {46, 0}, {50, 0}, {54, 0x00000000}, {58, 0x00FFFFFF}};
    for (const auto& f : fields)
        EXPECT_EQ(le32(bmp, f.offset), f.value) << "offset " << f.offset;
    EXPECT_EQ(le16(bmp, 26), 1);
    EXPECT_EQ(le16(bmp, 28), 1);
    // Bottom row first; ink is a clear bit, everything else (padding included) set.
    const Bytes rows(bmp.begin() + 62, bmp.end());
    EXPECT_EQ(rows, (Bytes{0xDF, 0xFF, 0xFF, 0xFF, 0xBF, 0xFF, 0xFF, 0xFF, 0x7F, 0xBF, 0xFF, 0xFF}));

    // And back: the ink bitmap comes out as it went in.
    EXPECT_EQ(InkFromBmp(bmp).value(), ink);
}

TEST(InkPicture, PaddingOfTheSourceDoesNotMatter)
{
    // With a palette of two alike entries a clear bit is ink; stray padding bits are dropped.
    const Bytes file = bmpFile(10, 1, {0x3F, 0x00, 0x12, 0x34});
    const Bytes ink = InkFromBmp(file).value();
    EXPECT_EQ(Bytes(ink.begin() + 16, ink.end()), (Bytes{0xC0, 0xC0}));
    const Bytes again = BmpFromInk(ink);
    EXPECT_EQ(Bytes(again.begin() + 62, again.end()), (Bytes{0x3F, 0x3F, 0xFF, 0xFF}));
}

TEST(InkPicture, TheDarkerPaletteEntryIsInk)
{
    // One row of 8 pixels: the left three bits clear, the rest set.
    const struct {
        const char* what;
        std::array<std::uint8_t, 8> palette; // entry 0, entry 1: blue, green, red, reserved
        std::uint8_t inkRow;
    } cases[] = {
        {"black then white, as this utility writes", {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}, 0xE0},
        {"white then black, as most editors write", {0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0}, 0x1F},
        {"light grey then dark blue", {0xC0, 0xC0, 0xC0, 0, 0x80, 0, 0, 0}, 0x1F},
        {"yellow then blue: blue is darker", {0, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0}, 0x1F},
        {"dark green then light green", {0, 0x40, 0, 0, 0x80, 0xFF, 0x80, 0}, 0xE0},
        {"both alike", {0x55, 0x55, 0x55, 0, 0x55, 0x55, 0x55, 0}, 0xE0},
    };
    for (const auto& c : cases) {
        Bytes file = bmpFile(8, 1, {0x1F, 0, 0, 0});
        std::copy(c.palette.begin(), c.palette.end(), file.begin() + 54);
        const auto ink = InkFromBmp(file);
        ASSERT_TRUE(ink.ok()) << c.what;
        EXPECT_EQ(ink.value()[16], c.inkRow) << c.what;
    }

    // A picture saved by an editor, white at entry 0, comes back from a round trip as black
    // ink on white in the layout this utility writes.
    Bytes edited = bmpFile(8, 1, {0x1F, 0xFF, 0xFF, 0xFF});
    edited[54] = edited[55] = edited[56] = 0xFF;
    const Bytes written = BmpFromInk(InkFromBmp(edited).value());
    EXPECT_EQ(le32(written, 54), 0x00000000u);
    EXPECT_EQ(written[62], 0xE0);
}

TEST(InkPicture, ShortFilesAndShortValues)
{
    EXPECT_TRUE(InkFromBmp(Bytes(62, 0)).value().empty());
    EXPECT_TRUE(InkFromBmp(Bytes{}).value().empty());
    // The top row, stored last, must hold its pixels.
    EXPECT_FALSE(InkFromBmp(bmpFile(16, 2, {0, 0, 0, 0, 0})).ok());
    EXPECT_TRUE(InkFromBmp(bmpFile(16, 2, {0, 0, 0, 0, 0, 0})).ok());
    // An ink value cut short: what is missing holds no ink.
    const Bytes bmp = BmpFromInk(Bytes{0, 8});
    EXPECT_EQ(bmp.size(), 62u);
    const Bytes partial = BmpFromInk(Bytes{0, 8, 0, 2, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0xFF});
    EXPECT_EQ(Bytes(partial.begin() + 62, partial.end()), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF}));
}

TEST(InkFiles, NamesWritesAndReadsPictureFiles)
{
    EXPECT_EQ(InkFileName(QStringLiteral("/data/list.txt"), 12), QStringLiteral("/data/list0012.BMP"));
    EXPECT_EQ(InkFileName(QStringLiteral("/data/list.txt"), 7), QStringLiteral("/data/list0007.BMP"));
    EXPECT_EQ(InkFileName(QStringLiteral("/data/list.txt"), 12345), QStringLiteral("/data/list2345.BMP"));

    QTemporaryDir dir;
    const Bytes ink{0, 8, 0, 1, 0, 2, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0xA5, 0};
    const auto path = DinkToBMP(ink, 3, dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(path.ok()) << path.error();
    EXPECT_EQ(path.value(), dir.filePath(QStringLiteral("notes0003.BMP")));
    EXPECT_EQ(BMPToDink(path.value()).value(), ink);

    EXPECT_FALSE(BMPToDink(dir.filePath(QStringLiteral("missing.bmp"))).ok());
    EXPECT_FALSE(BMPToDink(QStringLiteral(" ")).ok());
    EXPECT_FALSE(BMPToDink(dir.path()).ok());
    EXPECT_FALSE(BMPToDink(QStringLiteral("/dev/zero")).ok());
    QFile big(dir.filePath(QStringLiteral("big.bmp")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(32768, '\xFF'));
    big.close();
    const auto refused = BMPToDink(big.fileName());
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("32767"), std::string::npos);
}

// Only what BMPToDink reads back is written: a damaged header could claim 65535 by 65535 pixels.
TEST(InkFiles, PicturesTooLargeForAPictureFileAreRefused)
{
    QTemporaryDir dir;
    const struct {
        std::uint8_t width, height[2];
        bool written;
    } cases[] = {
        {255, {0x03, 0xFE}, true},  // 62 + 32 x 1022 = 32766 bytes
        {255, {0x03, 0xFF}, false}, // 32798 bytes
        {255, {0xFF, 0xFF}, false},
    };
    for (const auto& c : cases) {
        const Bytes header{0, c.width, c.height[0], c.height[1]};
        const auto path = DinkToBMP(header, 1, dir.filePath(QStringLiteral("big.txt")));
        EXPECT_EQ(path.ok(), c.written) << int(c.height[0]) << " " << int(c.height[1]);
        if (path)
            EXPECT_TRUE(BMPToDink(path.value()).ok());
        else
            EXPECT_NE(path.error().find("too large for a picture file of 32767 bytes"), std::string::npos);
    }
}
