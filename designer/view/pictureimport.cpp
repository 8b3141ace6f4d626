/*
 * Reads a BMP file chosen through the file dialog service and turns it into a BitmapPicture.
 * AskAndLoad asks for a path and reads the file while a wait cursor is shown. It refuses
 * unreadable files and pictures wider or taller than kMaxSide, telling the user why. Otherwise it
 * passes the image to FromImage, which packs 1-bit images here and leaves every other depth to
 * BitmapPicture::FromImage.
 */
#include "pictureimport.h"

#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include "framework/filedialogservice.h"
#include "framework/messageservice.h"

namespace kib {

namespace {

// The wait cursor while a picture is read.
class WaitCursor {
public:
    // Each WaitCursor set is paired with one restore in the destructor, so every return from the
    // enclosing scope puts the cursor back.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Rows padded to an even number of bytes, the leftmost pixel in the high bit.
BitmapPicture MonochromePicture(const QImage& image)
{
    // Rows are rounded up to whole 16-bit words. Example: width 16 gives 2 bytes, 17 gives 4, and
    // 20 gives 4.
    const int rowBytes = (image.width() + 15) / 16 * 2;
    BitmapPicture picture{image.width(), image.height(), rowBytes, 1, 1, {}};
    // Zero-filled, so dark pixels and the row padding stay 0 and only light pixels need setting.
    picture.rows.assign(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(image.height()), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) >= 128)
                picture.rows[static_cast<std::size_t>(y * rowBytes + x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    return picture;
}

} // namespace

BitmapPicture PictureImport::FromImage(const QImage& image)
{
    // Only depth 1 is packed here; 8-bit and deeper images take the other path.
    return image.depth() == 1 ? MonochromePicture(image) : BitmapPicture::FromImage(image);
}

std::optional<BitmapPicture> PictureImport::AskAndLoad()
{
    framework::FileDialogRequest request;
    request.mode = framework::FileDialogRequest::Mode::Open;
    request.caption = QStringLiteral("Import Image");
    request.filter = QStringLiteral("BMP Files (*.bmp);;All Files (*)");
    request.defaultSuffix = QStringLiteral("bmp");
    const std::optional<QString> path = framework::AskFileName(request);
    if (!path)
        return std::nullopt;

    // The cursor is set only after the dialog has closed. It stays set while the error messages
    // below are shown.
    WaitCursor waiting;
    QFile file(*path);
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false); // the file must be a BMP whatever its name
    // A file that cannot be opened also yields a null image, so it gets the same message as an
    // invalid BMP.
    const QImage image = file.open(QIODevice::ReadOnly) ? reader.read() : QImage();
    if (image.isNull()) {
        framework::ShowMessage(QStringLiteral("%1 could not be opened or does not contain a valid BMP image").arg(*path),
                               QStringLiteral("Error"), framework::MessageIcon::Error);
        return std::nullopt;
    }
    // A side of exactly 160 is accepted, and 161 on either side is refused.
    if (image.width() > kMaxSide || image.height() > kMaxSide) {
        framework::ShowMessage(
            QStringLiteral("Can't import image. The Image's height and width must be less than or equal to 160"),
            QStringLiteral("Bitmap Dimensions"), framework::MessageIcon::Error);
        return std::nullopt;
    }
    return FromImage(image);
}

} // namespace kib
