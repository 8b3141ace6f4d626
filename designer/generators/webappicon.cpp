/*
 * Scales the 32 by 32 icon to a square PNG by nearest-neighbour sampling and encodes it into
 * memory.
 */
#include "webappicon.h"

#include <QBuffer>
#include <QImage>

namespace kib {

namespace {

constexpr int kIconSize = 32;

} // namespace

QByteArray WebIconPng(const IconBytes& icon, int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        // For size 192, rows 0 to 5 map to icon row 0 (5 * 32 / 192 = 0, 6 * 32 / 192 = 1), so
        // each icon pixel becomes a 6 by 6 square.
        const int iconY = y * kIconSize / size;
        for (int x = 0; x < size; ++x) {
            const int iconX = x * kIconSize / size;
            // The icon bytes go column by column: column times 32 plus row.
            const bool black = icon[static_cast<std::size_t>(iconX * kIconSize + iconY)] != 0;
            image.setPixel(x, y, black ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace kib
