/*
 * Draws the icon at run time on a transparent 32-pixel square: a dark rounded body with a black
 * outline, a green screen near its top and a white round button below.
 */
#include "runtimeicon.h"

#include <QPainter>
#include <QPixmap>

namespace tesr {

QIcon RuntimeIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    painter.drawRoundedRect(QRectF(5, 1, 22, 30), 3, 3);
    painter.setBrush(QColor(0x99, 0xCC, 0x99));
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(8, 4, 16, 19));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(14, 25, 4, 4));
    return QIcon(pixmap);
}

} // namespace tesr
