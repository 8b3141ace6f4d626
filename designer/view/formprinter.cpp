/*
 * Scales a picture by a whole-number factor to fill as much of the printed page as possible.
 */
#include "formprinter.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace kib {

void PrintFormPicture(QPrinter& printer, const QImage& picture)
{
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    // For a 4800 by 6000 page and a 160 by 160 picture, this gives min(30, 37) = 30. A picture
    // larger than the page gets factor 1.
    const int scale = std::max(1, std::min(page.width() / picture.width(), page.height() / picture.height()));
    painter.drawImage(QRect(page.topLeft(), picture.size() * scale), picture);
}

} // namespace kib
