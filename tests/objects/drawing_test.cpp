/*
 * Paints designer objects onto a white in-memory surface and checks single pixels to pin down how
 * each kind draws. Surface wraps a 240 by 270 RGB32 image and runs a painting callable with a
 * QPainter bound to it. Pixel colours, with alpha masked off, are compared with black, white and
 * ScreenGreen. Bounds are left, top, right and bottom, with right and bottom exclusive. The last
 * test converts BitmapPicture rows of several depths to colours, and turns a QImage into a picture
 * and back.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "designer/objects/bitmapobject.h"
#include "designer/objects/drawingtools.h"
#include "designer/objects/objectfactory.h"
#include "designer/objects/tableobject.h"

using namespace kib;

namespace {

// A white 240 by 270 surface, the size of the designer's drawing area.
class Surface {
public:
    Surface() : image_(240, 270, QImage::Format_RGB32) { image_.fill(Qt::white); }

    template <class Paint>
    void paint(Paint&& paint)
    {
        // The painter ends when this scope closes, so pixels read afterwards include everything
        // that was painted.
        QPainter painter(&image_);
        paint(painter);
    }
    // The mask drops the alpha byte, which Format_RGB32 stores as 0xFF.
    QRgb at(int x, int y) const { return image_.pixel(x, y) & 0xFFFFFF; }
    bool black(int x, int y) const { return at(x, y) == 0; }
    bool green(int x, int y) const { return at(x, y) == (ScreenGreen.rgb() & 0xFFFFFF); }
    bool anyBlack() const
    {
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                if (black(x, y))
                    return true;
        return false;
    }

private:
    QImage image_;
};

} // namespace

TEST(Drawing, APlainObjectIsABlackOutlinedScreenColouredBoxWithinItsBounds)
{
    auto field = CreateNewObject(ObjectKind::TextField);
    field->bounds = {30, 40, 100, 55};
    Surface surface;
    surface.paint([&](QPainter& p) { field->Draw(p); });
    EXPECT_TRUE(surface.black(30, 40));
    // The outline's last pixels are at right - 1 and bottom - 1.
    EXPECT_TRUE(surface.black(99, 54));
    EXPECT_TRUE(surface.green(31, 41));
    EXPECT_TRUE(surface.green(98, 53));
    EXPECT_EQ(surface.at(100, 55), 0xFFFFFFu); // right and bottom are exclusive
    EXPECT_EQ(surface.at(29, 40), 0xFFFFFFu);
    EXPECT_TRUE(surface.green(94, 49)); // selection handles are the view's, never the object's
}

TEST(Drawing, ATableDrawsItsGridAndColumnLines)
{
    TableObject table;
    table.Init({40, 60, 140, 110}, "", 0, nullptr);
    // Zero widths add no line, so lines fall only at 40 + 30 = 70 and 70 + 40 = 110.
    table.columnWidths = {30, 0, 40, 0, 0};
    Surface surface;
    surface.paint([&](QPainter& p) { table.Draw(p); });
    // Row lines repeat every 12 pixels below the top edge at 60.
    for (int y : {72, 84, 96, 108})
        EXPECT_TRUE(surface.black(45, y)) << y;
    EXPECT_TRUE(surface.green(45, 73));
    for (int x : {70, 110})
        EXPECT_TRUE(surface.black(x, 105)) << x;
    EXPECT_TRUE(surface.green(71, 105));
    EXPECT_TRUE(surface.green(100, 105));
}

TEST(Drawing, CheckBoxesRadioButtonsAndInkAreasDrawTheirMarks)
{
    Surface surface;
    auto check = CreateNewObject(ObjectKind::CheckBox);
    check->bounds = {20, 20, 60, 35};
    auto radio = CreateNewObject(ObjectKind::RadioButton);
    radio->bounds = {20, 50, 60, 65};
    auto ink = CreateNewObject(ObjectKind::DigitalInk);
    ink->bounds = {100, 100, 160, 150};
    surface.paint([&](QPainter& p) {
        check->Draw(p);
        radio->Draw(p);
        ink->Draw(p);
    });
    EXPECT_TRUE(surface.black(24, 24));
    EXPECT_TRUE(surface.black(30, 30));
    EXPECT_TRUE(surface.green(27, 27));
    // The check box's square is black at (24, 24), but the radio button's circle leaves the same
    // spot in its bounds unpainted.
    EXPECT_FALSE(surface.black(24, 54)); // the circle leaves the corner of its square
    EXPECT_TRUE(surface.green(27, 57));
    // The ink area paints black at these points on its top edge, inside it and on its right edge,
    // and green at (150, 108).
    EXPECT_TRUE(surface.black(144, 100));
    EXPECT_TRUE(surface.black(144, 116));
    EXPECT_TRUE(surface.black(159, 131));
    EXPECT_TRUE(surface.green(150, 108));
}

TEST(Drawing, ABitmapShowsItsPictureClippedToItsBounds)
{
    BitmapObject bitmap;
    bitmap.Init({20, 20, 80, 25}, "", 0, nullptr);
    // 1 bit per pixel, set bits white: a black pixel at the left of each row, white beyond.
    bitmap.SetPicture({16, 2, 2, 1, 1, {0x7F, 0xFF, 0x7F, 0xFF}});
    // Setting the picture resizes the bounds to its 16 by 2 pixels and keeps the top-left corner.
    EXPECT_EQ(bitmap.bounds, (Bounds{20, 20, 36, 22}));
    bitmap.bounds.right = 30; // narrower than the picture
    Surface surface;
    surface.paint([&](QPainter& p) { bitmap.Draw(p); });
    // Row 1 begins with 0x7F, whose leftmost bit is clear, so its first pixel is black and the
    // next seven are white.
    EXPECT_TRUE(surface.black(20, 21));
    EXPECT_EQ(surface.at(21, 21), 0xFFFFFFu);
    EXPECT_EQ(surface.at(29, 21), 0xFFFFFFu);
    EXPECT_EQ(surface.at(31, 21), 0xFFFFFFu); // the untouched surface beyond the bounds
}

TEST(Drawing, PicturesOfEveryDepthBecomeColours)
{
    // 16-bit values are read low byte first, with blue in the low five bits and red in bits 10 to
    // 14; 24-bit and 32-bit pixels are stored blue, green, red.
    struct Case {
        std::uint16_t depth;
        std::vector<std::uint8_t> row;
        QRgb colour;
    } cases[] = {
        {1, {0x00, 0}, qRgb(0, 0, 0)},
        {8, {255, 0}, qRgb(255, 255, 255)},
        {8, {249, 0}, qRgb(255, 0, 0)},
        {16, {0x1F, 0x00}, qRgb(0, 0, 255)},
        {16, {0x00, 0x7C}, qRgb(255, 0, 0)},
        {24, {10, 20, 30, 0}, qRgb(30, 20, 10)},
        {32, {10, 20, 30, 0}, qRgb(30, 20, 10)},
    };
    for (const Case& c : cases) {
        // One pixel per picture, with the row's byte count as the third value, so the 24-bit row
        // carries a pad byte.
        const BitmapPicture picture{1, 1, static_cast<std::int32_t>(c.row.size()), 1, c.depth, c.row};
        ASSERT_TRUE(picture.IsUsable()) << c.depth;
        EXPECT_EQ(picture.ToImage().pixel(0, 0), c.colour) << c.depth;
    }
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(4, 5, 6));
    image.setPixel(2, 0, qRgb(7, 8, 9));
    // FromImage gives 32-bit rows of blue, green, red and a zero byte, and ToImage turns these
    // back into the same image.
    const BitmapPicture taken = BitmapPicture::FromImage(image);
    EXPECT_EQ(taken.bitsPerPixel, 32);
    EXPECT_EQ(taken.rows, (std::vector<std::uint8_t>{3, 2, 1, 0, 6, 5, 4, 0, 9, 8, 7, 0}));
    EXPECT_EQ(taken.ToImage(), image);
}
