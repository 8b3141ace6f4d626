/*
 * Tests the Palm export of a bitmap object. Each test builds a picture at one stored depth,
 * exports it from a one-object ObjectTable, and decodes the Tbmp bytes with local helpers that
 * read big-endian words, colour-table entries and 1-bit pixels at fixed offsets. With no picture,
 * only the form object is exported. A 1-bit picture yields one bitmap with inverted bytes. Colour
 * pictures yield a 1-bit bitmap followed by an 8-bit bitmap with a 256-entry colour table.
 * Pictures that cannot be reduced raise one error message and export no Tbmp.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "designer/objects/bitmapobject.h"
#include "designer/objects/objecttable.h"
#include "framework/messagerecorder.h"
#include "support/palmtestsupport.h"

using namespace kib;

namespace {

// Channels are kept as int so that the differences taken in ExpectNear can go negative before
// std::abs.
struct Rgb {
    int red;
    int green;
    int blue;
};

// A picture of `bits` per pixel whose rows hold `pixel(x, y)` in the stored layout.
BitmapPicture Picture(int width, int height, int bits, const std::function<std::vector<std::uint8_t>(int, int)>& pixel)
{
    BitmapPicture picture;
    picture.width = width;
    picture.height = height;
    picture.bitsPerPixel = static_cast<std::uint16_t>(bits);
    // Rounds a row's byte count up to even: 17 pixels at 24 bits are 51 bytes, and (51 + 1) / 2 *
    // 2 = 52, while 6 pixels at 32 bits stay at 24. The division truncates, so only depths giving
    // whole bytes per pixel are built with this helper.
    picture.rowBytes = (width * bits / 8 + 1) / 2 * 2;
    for (int y = 0; y < height; ++y) {
        std::vector<std::uint8_t> row;
        for (int x = 0; x < width; ++x) {
            const auto bytes = pixel(x, y);
            row.insert(row.end(), bytes.begin(), bytes.end());
        }
        // Pads or cuts each row to exactly rowBytes, so the rows vector ends up height × rowBytes
        // long.
        row.resize(static_cast<std::size_t>(picture.rowBytes), 0);
        picture.rows.insert(picture.rows.end(), row.begin(), row.end());
    }
    return picture;
}

// The stored 24-bit order is blue, green, red, while Rgb is written red first.
std::vector<std::uint8_t> Bgr(const Rgb& c) { return {static_cast<std::uint8_t>(c.blue), static_cast<std::uint8_t>(c.green), static_cast<std::uint8_t>(c.red)}; }

std::vector<std::uint8_t> Bgrx(const Rgb& c)
{
    auto bytes = Bgr(c);
    // Adds the unused fourth byte of a 32-bit pixel.
    bytes.push_back(0);
    return bytes;
}

// x-5-5-5, low byte first.
std::vector<std::uint8_t> Word555(const Rgb& c)
{
    // Keeps the top five bits of each channel: red 248 gives 31 << 10 = 0x7C00, stored as 0x00,
    // 0x7C, and blue 248 gives 0x001F, stored as 0x1F, 0x00.
    const int word = (c.red >> 3) << 10 | (c.green >> 3) << 5 | c.blue >> 3;
    return {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>(word >> 8)};
}

// Exports a bitmap object holding `picture` from slot 0 of form 0 at Palm (5, 6).
RecordedExport ExportPicture(std::optional<BitmapPicture> picture)
{
    // This is form 0, and the object below takes slot 0, so the resource ID checked in Tbmp is
    // 1001.
    ObjectTable table(nullptr, 0);
    auto object = std::make_unique<BitmapObject>();
    // Bounds 25, 26 lie 20 right of and below Palm (5, 6); a zero size is enough because the form
    // object record carries only the corner.
    object->Init({25, 26, 25, 26}, {}, 0, &table);
    if (picture)
        object->SetPicture(std::move(*picture));
    table.Insert(std::move(object));
    RecordedExport exported;
    // Reads the object back through the table, because the unique_ptr was moved into it.
    table.At(0)->ExportPalm(exported);
    return exported;
}

std::vector<std::uint8_t> Tbmp(const RecordedExport& exported)
{
    // Returns empty when nothing was exported, so the callers' size checks fail instead of
    // indexing past the end.
    EXPECT_EQ(exported.resources.size(), 1u);
    if (exported.resources.empty())
        return {};
    EXPECT_EQ(exported.resources[0].type, "Tbmp");
    EXPECT_EQ(exported.resources[0].id, 1001);
    return exported.resources[0].bytes;
}

// Big-endian 16-bit read; at() makes an out-of-range offset throw, which gtest reports as a
// failure.
int Word(const std::vector<std::uint8_t>& bytes, std::size_t offset) { return bytes.at(offset) << 8 | bytes.at(offset + 1); }

// The colour of pixel (x, y) in the 8-bit bitmap that starts at `start`.
Rgb ColourAt(const std::vector<std::uint8_t>& family, std::size_t start, int x, int y)
{
    // Each bitmap header holds its row bytes at offset 4.
    const std::size_t rowBytes = static_cast<std::size_t>(Word(family, start + 4));
    // Pixel data begins 1042 bytes in: the 16-byte header, the 2-byte count of 256, and 256
    // entries of 4 bytes.
    const std::uint8_t index = family.at(start + 1042 + static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(x));
    // Colour entries start at 18, after the header and the count, and take 4 bytes each.
    const std::size_t entry = start + 18 + 4 * std::size_t{index};
    // Each entry begins with its own index, followed by red, green and blue.
    EXPECT_EQ(family.at(entry), index);
    return {family.at(entry + 1), family.at(entry + 2), family.at(entry + 3)};
}

// Checks each channel separately against the tolerance, since the reduced colour need not match
// exactly; `where` names the pixel in failure output.
void ExpectNear(const Rgb& actual, const Rgb& expected, int tolerance, const std::string& where)
{
    EXPECT_LE(std::abs(actual.red - expected.red), tolerance) << where;
    EXPECT_LE(std::abs(actual.green - expected.green), tolerance) << where;
    EXPECT_LE(std::abs(actual.blue - expected.blue), tolerance) << where;
}

// Whether the 1-bit image at the start of a family has pixel (x, y) black.
bool BlackAt(const std::vector<std::uint8_t>& family, int x, int y)
{
    // The 1-bit bitmap comes first in the family, so its header starts at 0 and its pixels at 16.
    const std::size_t rowBytes = static_cast<std::size_t>(Word(family, 4));
    // Pixels are packed most significant bit first: x = 9 reads byte 1 with mask 0x80 >> 1 = 0x40.
    return family.at(16 + static_cast<std::size_t>(y) * rowBytes + static_cast<std::size_t>(x / 8)) & (0x80 >> (x % 8));
}

} // namespace

TEST(BitmapExport, TheFormObjectNamesTheBitmapResourceByTheObjectsId)
{
    // Even without a picture, the bitmap form object is exported, holding a 0x8000 word, the Palm
    // corner and the resource ID 1001.
    const RecordedExport exported = ExportPicture(std::nullopt);
    ASSERT_EQ(exported.formObjects.size(), 1u);
    EXPECT_EQ(exported.formObjects[0].palmKind, 4);
    EXPECT_EQ(exported.formObjects[0].bytes, PalmBytes().u16(0x8000).u16(5).u16(6).u16(1001).bytes);
    EXPECT_TRUE(exported.resources.empty()); // no picture, no Tbmp
}

TEST(BitmapExport, AOneBitPictureIsAVersionZeroBitmapWithItsBytesInverted)
{
    // The picture is 20 by 10 with 4 row bytes, so the 40 bytes pushed below fill it exactly.
    BitmapPicture picture{20, 10, 4, 1, 1, {}};
    for (int i = 0; i < 40; ++i)
        picture.rows.push_back(static_cast<std::uint8_t>(i * 37));
    const auto bytes = Tbmp(ExportPicture(picture));
    // This is a 16-byte header plus 40 pixel bytes, with no colour bitmap after it.
    ASSERT_EQ(bytes.size(), 56u);
    PalmBytes expected;
    expected.u16(20).u16(10).u16(4).zeroTo(16);
    for (std::uint8_t byte : picture.rows)
        expected.u8(static_cast<std::uint8_t>(~byte));
    EXPECT_EQ(bytes, expected.bytes);
}

TEST(BitmapExport, AColourPictureIsAFamilyOfAOneBitAndAnEightBitBitmap)
{
    // Dark blue on the left (blue below 64 counts as black), light on the right.
    const Rgb dark{200, 10, 63};
    const Rgb light{20, 220, 64};
    const BitmapPicture picture = Picture(17, 3, 24, [&](int x, int) { return Bgr(x < 9 ? dark : light); });
    const auto family = Tbmp(ExportPicture(picture));
    // 1124 = 28 for the 1-bit bitmap (16 + 3 × 4) + 1042 for the 8-bit header and colour table + 3
    // rows of 18 bytes.
    ASSERT_EQ(family.size(), 1124u);

    // The 1-bit image: 4 row bytes, 28 bytes in all, next bitmap 7 words on.
    EXPECT_EQ(std::vector<std::uint8_t>(family.begin(), family.begin() + 16),
              PalmBytes().u16(17).u16(3).u16(4).u16(0).u8(1).u8(2).u16(7).u8(0).u8(0xFF).u16(0).bytes);
    // Columns 0 to 8 are dark, so the first byte is all set and bit 0x80 of the second marks x =
    // 8; the rest of the row, padding included, stays clear.
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(std::vector<std::uint8_t>(family.begin() + 16 + 4 * y, family.begin() + 20 + 4 * y),
                  (std::vector<std::uint8_t>{0xFF, 0x80, 0x00, 0x00}));

    // The 8-bit bitmap at 28: 18 row bytes, a table of 256 colours, each row padded with a zero.
    EXPECT_EQ(std::vector<std::uint8_t>(family.begin() + 28, family.begin() + 46),
              PalmBytes().u16(17).u16(3).u16(18).u16(0x4000).u8(8).u8(2).u16(0).u8(0).u8(0xFF).u16(0).u16(256).bytes);
    for (int y = 0; y < 3; ++y) {
        // Byte 17 of each 18-byte row is the padding after the 17 pixels.
        EXPECT_EQ(family.at(28 + 1042 + 18 * y + 17), 0);
        for (int x = 0; x < 17; ++x)
            ExpectNear(ColourAt(family, 28, x, y), x < 9 ? dark : light, 4, std::to_string(x) + "," + std::to_string(y));
    }
}

TEST(BitmapExport, ANineByOnePictureStartsItsColourBitmapAfterTwoZeroBytes)
{
    // Nine pixels need 2 bytes in the 1-bit image, already even, and 27 source bytes, which
    // Picture pads to 28.
    const auto family = Tbmp(ExportPicture(Picture(9, 1, 24, [](int, int) { return Bgr({0, 0, 0}); })));
    // This is 20 bytes for the 1-bit bitmap, 1042 for the colour header and table, and one row of
    // 10 bytes (9 pixels rounded up to even).
    ASSERT_EQ(family.size(), 20u + 1042u + 10u);
    EXPECT_EQ(Word(family, 4), 2);  // m
    // The offset counts 4-byte units: 5 × 4 = 20, two bytes past the 18 that the header and row
    // need, hence the zeros at 18 and 19.
    EXPECT_EQ(Word(family, 10), 5); // W
    EXPECT_EQ(family[16], 0xFF);
    EXPECT_EQ(family[17], 0x80);
    EXPECT_EQ(family[18], 0);
    EXPECT_EQ(family[19], 0);
    EXPECT_EQ(Word(family, 20), 9);
    // Byte 9 of a bitmap header is its version, as in the 1-bit header of the previous test.
    EXPECT_EQ(family[20 + 9], 2); // version of the colour bitmap
}

TEST(BitmapExport, EachStoredDepthIsReducedAndThresholdedInItsOwnLayout)
{
    const Rgb red{248, 0, 0};
    const Rgb blue{0, 0, 248};
    struct Case {
        const char* what;
        BitmapPicture picture;
        Rgb left;
        Rgb right;
        bool leftBlack;
        bool rightBlack;
    };
    // The 8-bit case takes its expected colour from the same system palette the export writes.
    const auto& system = SystemPalette();
    // Each picture is 6 by 2, so each 1-bit row is 1 byte padded to 2, and the colour bitmap
    // starts at 20.
    const Case cases[] = {
        // 32 bits: blue, green, red, unused; dark when blue is below 64.
        {"32", Picture(6, 2, 32, [&](int x, int) { return Bgrx(x < 3 ? red : blue); }), red, blue, true, false},
        // 16 bits: dark when the second byte is below 64; pure blue has 0 there, pure red 0x7C.
        {"16", Picture(6, 2, 16, [&](int x, int) { return Word555(x < 3 ? red : blue); }), red, blue, false, true},
        // 8 bits: indices into the system palette, kept with it; all but white (255) is dark.
        {"8", Picture(6, 2, 8, [](int x, int) { return std::vector<std::uint8_t>{x < 3 ? std::uint8_t{249} : std::uint8_t{255}}; }),
         {qRed(system[249]), qGreen(system[249]), qBlue(system[249])}, {255, 255, 255}, true, false},
    };
    for (const Case& c : cases) {
        const auto family = Tbmp(ExportPicture(c.picture));
        // This is 20 + 1042 + 2 rows of 6 index bytes.
        ASSERT_EQ(family.size(), 20u + 1042u + 12u) << c.what;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 6; ++x) {
                const std::string where = std::string(c.what) + " at " + std::to_string(x);
                // A tolerance of 8 leaves room for the 5-bit channels of the 16-bit case.
                ExpectNear(ColourAt(family, 20, x, y), x < 3 ? c.left : c.right, 8, where);
                EXPECT_EQ(BlackAt(family, x, y), x < 3 ? c.leftBlack : c.rightBlack) << where;
            }
    }
}

TEST(BitmapExport, AnEightBitPictureKeepsItsIndicesAndTheSystemPalette)
{
    // Four 8-bit pixels make 4 row bytes, already even, so the pixel data is exactly the four
    // source indices.
    const auto family = Tbmp(ExportPicture(Picture(4, 1, 8, [](int x, int) { return std::vector<std::uint8_t>{static_cast<std::uint8_t>(10 + x)}; })));
    const auto& system = SystemPalette();
    for (int index = 0; index < 256; ++index) {
        // The colour bitmap starts at 20, after the 1-bit one, and its table starts 18 bytes into
        // it.
        const std::size_t entry = 20 + 18 + 4 * static_cast<std::size_t>(index);
        EXPECT_EQ(family.at(entry), index);
        EXPECT_EQ(family.at(entry + 1), qRed(system[static_cast<std::size_t>(index)])) << index;
        EXPECT_EQ(family.at(entry + 2), qGreen(system[static_cast<std::size_t>(index)])) << index;
        EXPECT_EQ(family.at(entry + 3), qBlue(system[static_cast<std::size_t>(index)])) << index;
    }
    EXPECT_EQ(std::vector<std::uint8_t>(family.begin() + 20 + 1042, family.end()), (std::vector<std::uint8_t>{10, 11, 12, 13}));
}

TEST(BitmapExport, PicturesThatCannotBeReducedAreToldAndExportNoTbmp)
{
    // A 4 by 2 picture stored as 2 rows of 2 bytes, at a depth the export does not reduce.
    BitmapPicture fourBit{4, 2, 2, 1, 4, std::vector<std::uint8_t>(4, 0x12)};
    BitmapPicture incomplete = Picture(4, 2, 24, [](int, int) { return Bgr({1, 2, 3}); });
    // Dropping the last byte leaves 23 bytes where height × rowBytes needs 24.
    incomplete.rows.resize(incomplete.rows.size() - 1);
    const struct {
        BitmapPicture picture;
        QString text;
        QString caption;
    } cases[] = {
        {fourBit,
         "There was an error in the Bitmap Generation Process Please Report this error Note:What screen resolution you "
         "are using",
         "Tesselvane"},
        {incomplete, "There is an error converting your bitmap for palm export. Please report this error!",
         "Can't Import Bitmap"},
    };
    for (const auto& c : cases) {
        // Created inside the loop so that each case counts only its own messages.
        framework::ScopedMessageRecorder messages;
        const RecordedExport exported = ExportPicture(c.picture);
        // The form object is still exported; only the Tbmp is dropped.
        EXPECT_EQ(exported.formObjects.size(), 1u);
        EXPECT_TRUE(exported.resources.empty());
        ASSERT_EQ(messages->messages().size(), 1u);
        EXPECT_EQ(messages->messages()[0].text, c.text);
        EXPECT_EQ(messages->messages()[0].caption, c.caption);
        EXPECT_EQ(messages->messages()[0].icon, framework::MessageIcon::Error);
    }
}
