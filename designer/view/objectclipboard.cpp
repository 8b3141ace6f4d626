/*
 * Puts form images on the system clipboard and gets them back through Qt. PutObjects writes the
 * image's bytes under kMimeType, and Objects copies those bytes back into a new FormImage. Picture
 * hands out any image the clipboard holds.
 */
#include "objectclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace kib {

void ObjectClipboard::PutObjects(const FormImage& image)
{
    const auto bytes = image.Bytes();
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(kMimeType),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(data.release()); // the clipboard owns it now
}

std::optional<QImage> ObjectClipboard::Picture()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // No clipboard data, or data without an image, gives nothing.
    if (!data || !data->hasImage())
        return std::nullopt;
    QImage picture = qvariant_cast<QImage>(data->imageData());
    // An image that does not convert to a usable QImage is treated as no picture.
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

std::optional<FormImage> ObjectClipboard::Objects()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(QString::fromLatin1(kMimeType)))
        return std::nullopt;
    const QByteArray bytes = data->data(QString::fromLatin1(kMimeType));
    // The payload's bytes are copied as they are; an empty payload gives a FormImage over an empty
    // vector.
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return FormImage(std::vector<std::uint8_t>(first, first + bytes.size()));
}

} // namespace kib
