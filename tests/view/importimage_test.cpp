/*
 * Tests the Import Image command. The fixture scripts the file dialog's answer through
 * ScopedFileDialogs and writes test images as BMP files into a temporary folder. Import() then
 * runs the command. The tests check the dialog request, cancelling, the size limit, error
 * messages, and the pixel layout of the resulting BitmapObject for 32-bit and 1-bit pictures.
 */
#include "support/viewfixture.h"

#include <QFile>
#include <QTemporaryDir>

#include "designer/commandids.h"
#include "designer/objects/bitmapobject.h"
#include "framework/filedialogservice.h"

using namespace kib;

namespace {

class ImportImageTest : public ViewTest {
protected:
    // EXPECT is used rather than ASSERT, because gtest's ASSERT macros can only be used in
    // functions that return void.
    QString SavedBmp(const QImage& image, const QString& name)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }
    void Import(const std::optional<QString>& answer)
    {
        // An empty answer cancels the dialog; otherwise it is the chosen file path.
        dialogs->scriptAnswer(answer);
        EXPECT_TRUE(view->OnCommand(cmd::ImportImage));
    }
    // Null when slot 0 is empty or does not hold a bitmap.
    const BitmapObject* Imported() { return dynamic_cast<const BitmapObject*>(objects().At(0)); }

    QTemporaryDir folder;
    framework::ScopedFileDialogs dialogs;
};

QImage Filled(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0xC0, 0x80, 0x40));
    return image;
}

} // namespace

TEST_F(ImportImageTest, AsksForABmpFileAndCancellingChangesNothing)
{
    Import(std::nullopt);
    ASSERT_EQ(dialogs->requests().size(), 1u);
    const framework::FileDialogRequest& request = dialogs->requests()[0];
    EXPECT_EQ(request.mode, framework::FileDialogRequest::Mode::Open);
    EXPECT_EQ(request.filter, "BMP Files (*.bmp);;All Files (*)");
    EXPECT_EQ(request.defaultSuffix, "bmp");
    EXPECT_EQ(objects().At(0), nullptr);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ImportImageTest, APictureUpTo160PixelsBecomesABitmapObjectOfItsSize)
{
    // The imported bitmap goes to {10, 10} even where an object already lies.
    place({10, 10, 30, 30}); // a bitmap is not nudged away from it
    Import(SavedBmp(Filled(160, 160), "square.bmp"));
    const auto* bitmap = dynamic_cast<const BitmapObject*>(objects().At(1));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->bounds, (Bounds{10, 10, 170, 170}));
    ASSERT_TRUE(bitmap->picture);
    EXPECT_EQ(bitmap->picture->bitsPerPixel, 32);
    // 160 pixels times 4 bytes gives 640 bytes per row.
    EXPECT_EQ(bitmap->picture->rowBytes, 640);
    // The last pixel is row 159 at byte 4 * 159; its first byte is blue (0x40), and red (0xC0) is
    // two bytes on.
    EXPECT_EQ(bitmap->picture->rows[640 * 159 + 4 * 159], 0x40); // blue first
    EXPECT_EQ(bitmap->picture->rows[640 * 159 + 4 * 159 + 2], 0xC0);
    EXPECT_TRUE(messages->messages().empty());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ImportImageTest, APictureWiderOrTallerThan160PixelsIsRefused)
{
    // One pixel over 160 in either direction is enough to be refused.
    for (const QSize size : {QSize(161, 100), QSize(100, 161)}) {
        messages->clear();
        Import(SavedBmp(Filled(size.width(), size.height()), "large.bmp"));
        ASSERT_EQ(messages->messages().size(), 1u);
        const framework::Message& message = messages->messages()[0];
        EXPECT_EQ(message.text, "Can't import image. The Image's height and width must be less than or equal to 160");
        EXPECT_EQ(message.caption, "Bitmap Dimensions");
        EXPECT_EQ(message.icon, framework::MessageIcon::Error);
    }
    EXPECT_EQ(objects().At(0), nullptr);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ImportImageTest, AFileThatIsNoBmpIsNamedInTheMessage)
{
    const QString png = folder.filePath("picture.bmp");
    ASSERT_TRUE(Filled(10, 10).save(png, "PNG"));
    const QString missing = folder.filePath("missing.bmp");
    // A file with PNG content and a file that does not exist both give the same message with the
    // path.
    for (const QString& path : {png, missing}) {
        messages->clear();
        Import(path);
        ASSERT_EQ(messages->messages().size(), 1u);
        EXPECT_EQ(messages->messages()[0].text, path + " could not be opened or does not contain a valid BMP image");
        EXPECT_EQ(messages->messages()[0].caption, "Error");
        EXPECT_EQ(messages->messages()[0].icon, framework::MessageIcon::Error);
    }
    EXPECT_EQ(objects().At(0), nullptr);
}

TEST_F(ImportImageTest, AMonochromePictureKeepsOneBitPerPixelWithWhiteAsASetBit)
{
    QImage mono(20, 3, QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mono.fill(0);
    mono.setPixel(0, 0, 1);
    mono.setPixel(19, 2, 1);
    const QString path = SavedBmp(mono, "mono.bmp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_EQ(file.read(30).at(28), 1); // the file really holds 1 bit per pixel

    Import(path);
    ASSERT_NE(Imported(), nullptr);
    const BitmapPicture& picture = *Imported()->picture;
    EXPECT_EQ(picture.bitsPerPixel, 1);
    EXPECT_EQ(picture.width, 20);
    EXPECT_EQ(picture.height, 3);
    EXPECT_EQ(picture.rowBytes, 4); // 20 bits, padded to an even number of bytes
    std::vector<std::uint8_t> expected(12, 0);
    // Pixel (0, 0) is the top bit of the first byte, 0x80.
    expected[0] = 0x80;
    // Pixel (19, 2) is in row 2 (byte 8), byte 19 / 8 = 2 of that row, bit 19 % 8 = 3 from the
    // top, giving 0x10.
    expected[2 * 4 + 2] = 0x10;
    EXPECT_EQ(picture.rows, expected);
    // The bitmap is 20 by 3 and placed at {10, 10}.
    EXPECT_EQ(Imported()->bounds, (Bounds{10, 10, 30, 13}));
}
