/*
 * Paints the converter's icon at run time into a transparent 32 by 32 pixmap. It shows a sheet
 * with four lines of values on the left and a dark handheld with a green screen on the right.
 * Below them run two teal arrows, the upper pointing right and the lower left.
 */
#include "convertericon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace converter {

namespace {

void drawArrow(QPainter& painter, QPointF from, QPointF to)
{
    painter.drawLine(from, to);
    // The barbs lie back from the tip, against the direction: the arrow from x 6 to 27 gets head
    // -3, with its barbs at x 24.
    const qreal head = from.x() < to.x() ? -3 : 3;
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to.x() + head, to.y() - 3);
    tip.lineTo(to.x() + head, to.y() + 3);
    tip.closeSubpath();
    // Filled in the pen's color, so the head matches the shaft the caller's pen drew.
    painter.fillPath(tip, painter.pen().color());
}

} // namespace

QIcon ConverterIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // The text sheet, with its lines of values.
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(1.5, 4.5, 12, 16));
    for (int line = 0; line < 4; ++line)
        painter.drawLine(QPointF(4, 8.5 + 3 * line), QPointF(11, 8.5 + 3 * line));

    // The handheld with its green screen.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    painter.drawRoundedRect(QRectF(19.5, 2.5, 11, 16), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x99, 0xCC, 0x99));
    painter.drawRect(QRectF(21, 4, 8, 9));

    painter.setPen(QPen(QColor(0x1f, 0x6f, 0x78), 2));
    drawArrow(painter, QPointF(6, 26), QPointF(27, 26));
    drawArrow(painter, QPointF(26, 30), QPointF(5, 30));
    return QIcon(pixmap);
}

} // namespace converter
