#include "formprinter.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace kib {

void PrintFormPicture(QPrinter& printer, const QImage& form)
{
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    const int scale = std::max(1, std::min(page.width() / form.width(), page.height() / form.height()));
    painter.drawImage(QRect(page.topLeft(), form.size() * scale), form);
}

} // namespace kib
