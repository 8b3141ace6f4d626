/*
 * Paints the program's pictures with QPainter at run time: a splash picture, an About picture, a
 * light bulb and a window icon in several sizes. DrawHandheld is the shared piece. It derives
 * every measure from one unit, a twelfth of the body's width, so the same drawing serves a
 * 68-pixel About picture and a 16-pixel icon. The helpers save and restore the painter, so callers
 * keep their pen, brush and hints.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "designer/objects/drawingtools.h"

namespace kib {

namespace {

const QColor kDeepBlue(0x12, 0x2b, 0x45);
const QColor kTeal(0x1f, 0x6f, 0x78);
const QColor kBody(0x2c, 0x33, 0x3a);

// A handheld computer in `body`, its screen showing a small form: the title bar, two
// labelled fields and a button.
void DrawHandheld(QPainter& painter, const QRectF& body)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Example: the splash body is 118 wide, so the unit is about 9.83. The screen is then inset
    // one unit on each side, and the corners round at 1.4 units.
    const qreal unit = body.width() / 12.0;
    QLinearGradient shell(body.topLeft(), body.topRight());
    shell.setColorAt(0, kBody.lighter(140));
    shell.setColorAt(1, kBody);
    painter.setPen(QPen(QColor(0x10, 0x14, 0x18), unit * 0.15));
    painter.setBrush(shell);
    painter.drawRoundedRect(body, unit * 1.4, unit * 1.4);

    // The screen is square, its height equal to its width: the body width less two units. A taller
    // body just leaves more room below for the writing area and the buttons.
    const QRectF screen(body.left() + unit, body.top() + unit * 1.3, body.width() - 2 * unit, body.width() - 2 * unit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ScreenGreen);
    painter.drawRect(screen);
    // The form's measures are tenths of the screen height. The title bar is 1.2 lines tall and 62%
    // of the screen wide.
    const qreal line = screen.height() / 10.0;
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(screen.left(), screen.top(), screen.width() * 0.62, line * 1.2), line * 0.4,
                            line * 0.4);
    // The pen is kept at least one pixel wide, because line times 0.18 falls well below one pixel
    // at icon sizes.
    painter.setPen(QPen(Qt::black, std::max<qreal>(1.0, line * 0.18)));
    painter.setBrush(Qt::NoBrush);
    // Draws two field rows, 2.2 lines apart and starting 3.2 lines down. Each has a short label
    // stroke on the left and a longer field stroke 0.4 lines lower on the right.
    for (int row = 0; row < 2; ++row) {
        const qreal y = screen.top() + line * (3.2 + 2.2 * row);
        painter.drawLine(QPointF(screen.left() + line * 0.6, y), QPointF(screen.left() + line * 3.0, y));
        painter.drawLine(QPointF(screen.left() + line * 3.6, y + line * 0.4),
                         QPointF(screen.right() - line * 0.6, y + line * 0.4));
    }
    // The button starts 7.6 lines down and is 1.5 lines tall, so it ends at 9.1 of the screen's 10
    // lines.
    painter.drawRoundedRect(QRectF(screen.left() + line * 0.6, screen.top() + line * 7.6, line * 3.2, line * 1.5),
                            line * 0.6, line * 0.6);

    // The writing area below the screen, then four hardware buttons.
    const QRectF writing(screen.left(), screen.bottom() + unit * 0.6, screen.width(), unit * 3);
    painter.setPen(QPen(QColor(0x80, 0x8c, 0x96), std::max<qreal>(1.0, unit * 0.12)));
    painter.setBrush(QColor(0x3a, 0x44, 0x4d));
    painter.drawRoundedRect(writing, unit * 0.4, unit * 0.4);
    // A vertical divider down the middle of the writing area, half a unit short of its top and
    // bottom.
    painter.drawLine(QPointF(writing.center().x(), writing.top() + unit * 0.5),
                     QPointF(writing.center().x(), writing.bottom() - unit * 0.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x58, 0x63, 0x6e));
    // The buttons sit 1.6 units below the writing area, with centres 2.4 units apart starting 2.4
    // units in. The fourth is at 9.6, which leaves 2.4 of the 12 units on the right, matching the
    // left.
    const qreal buttonY = writing.bottom() + unit * 1.6;
    for (int index = 0; index < 4; ++index)
        painter.drawEllipse(QPointF(body.left() + unit * (2.4 + index * 2.4), buttonY), unit * 0.7, unit * 0.7);
    painter.restore();
}

// A faint field of triangles, the tessellation the product is named after.
void DrawTessellation(QPainter& painter, const QRectF& area, qreal side, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.0));
    painter.setBrush(Qt::NoBrush);
    // 0.866 is the height of an equilateral triangle with side 1. Each row's bases therefore lie
    // where the next row's apexes start.
    const qreal height = side * 0.866;
    int row = 0;
    for (qreal y = area.top(); y < area.bottom(); y += height, ++row) {
        // Odd rows shift by half a side. Every row starts one side left of the area, so shifted
        // rows still cover the left edge.
        const qreal shift = (row % 2) ? side / 2 : 0;
        for (qreal x = area.left() - side + shift; x < area.right(); x += side) {
            QPainterPath triangle;
            triangle.moveTo(x, y + height);
            triangle.lineTo(x + side / 2, y);
            triangle.lineTo(x + side, y + height);
            triangle.closeSubpath();
            painter.drawPath(triangle);
        }
    }
    painter.restore();
}

// Uses pixel sizes rather than points, so the text fits the fixed pixel rectangles of the splash
// picture on any screen resolution.
QFont PixelFont(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

QPixmap SplashPicture()
{
    // The pixmap starts with undefined contents. The gradient fill over the whole rectangle covers
    // every pixel before anything else is drawn.
    QPixmap picture(520, 317);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 520, 317);
    sky.setColorAt(0, kDeepBlue);
    sky.setColorAt(1, kTeal);
    painter.fillRect(picture.rect(), sky);
    // A white pen with alpha 22 of 255 keeps the triangles faint over the gradient.
    DrawTessellation(painter, QRectF(0, 0, 520, 317), 36, QColor(255, 255, 255, 22));
    // The handheld stands at the right, from x 370 to 488, which keeps the text column from x 32
    // to 362 clear.
    DrawHandheld(painter, QRectF(370, 38, 118, 240));

    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    painter.setFont(PixelFont(50, true));
    painter.drawText(QRect(32, 70, 330, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tesselvane"));
    painter.setPen(ScreenGreen);
    painter.setFont(PixelFont(16));
    painter.drawText(QRect(34, 136, 330, 48), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Forms and databases for handheld computers, without programming"));
    painter.setPen(QColor(255, 255, 255, 200));
    painter.setFont(PixelFont(13));
    painter.drawText(QRect(34, 262, 300, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 5.2a"));
    painter.setPen(QPen(ScreenGreen, 2));
    // A rule under the tagline, whose box ends at y 184.
    painter.drawLine(34, 196, 200, 196);
    return picture;
}

QPixmap AboutPicture()
{
    QPixmap picture(96, 128);
    // Transparent, so that only the handheld covers the dialog's background.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    DrawHandheld(painter, QRectF(14, 4, 68, 118));
    return picture;
}

QPixmap LightBulbPicture()
{
    QPixmap picture(40, 53);
    // White rather than transparent, so the bulb picture is opaque.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The glow's light centre sits up and to the left of the bulb's middle at x 20, and it shades
    // outward over a radius of 18.
    QRadialGradient glow(QPointF(17, 15), 18);
    glow.setColorAt(0, QColor(0xff, 0xfb, 0xd0));
    glow.setColorAt(1, QColor(0xf2, 0xc2, 0x1f));
    QPainterPath bulb;
    // The glass outline runs from the neck's left edge at (13, 34), round the top, down to the
    // neck's right edge at (27, 34).
    bulb.moveTo(13, 34);
    bulb.cubicTo(13, 27, 4, 24, 4, 16);
    bulb.cubicTo(4, 7, 11, 2, 20, 2);
    bulb.cubicTo(29, 2, 36, 7, 36, 16);
    bulb.cubicTo(36, 24, 27, 27, 27, 34);
    bulb.closeSubpath();
    painter.setPen(QPen(QColor(0x7a, 0x5c, 0x00), 1.2));
    painter.setBrush(glow);
    painter.drawPath(bulb);
    painter.setPen(QPen(QColor(0xb0, 0x80, 0x00), 1.0));
    painter.drawPolyline(QPolygonF({QPointF(16, 33), QPointF(16, 22), QPointF(20, 18), QPointF(24, 22), QPointF(24, 33)}));
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.0));
    // Four bands, each 3.5 high, fill y 35 to 49 in alternating greys. The dark tip at y 48 to
    // 51.5 overlaps the last band.
    for (int ring = 0; ring < 4; ++ring) {
        painter.setBrush(ring % 2 ? QColor(0x9a, 0x9a, 0x9a) : QColor(0xc8, 0xc8, 0xc8));
        painter.drawRoundedRect(QRectF(13, 35 + ring * 3.5, 14, 3.5), 1.5, 1.5);
    }
    painter.setBrush(QColor(0x44, 0x44, 0x44));
    painter.drawEllipse(QRectF(17, 48, 6, 3.5));
    return picture;
}

QIcon ApplicationIcon()
{
    QIcon icon;
    // Each size is drawn on its own, so small icons get their own antialiased drawing rather than
    // a scaled-down large one.
    for (int size : {16, 32, 48, 64}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const qreal width = size * 0.62;
        // The body is 62% of the size wide and 96% tall, centred across. At 16 pixels it is 9.92
        // wide, starting at x 3.04.
        DrawHandheld(painter, QRectF((size - width) / 2, size * 0.02, width, size * 0.96));
        // The painter must end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace kib
