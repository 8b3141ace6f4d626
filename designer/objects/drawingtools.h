#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include <string_view>

class QPainter;

namespace kib {

// The colour of the Palm screen in the designer.
inline const QColor ScreenGreen{0x99, 0xCC, 0x99};

// Objects draw their shapes with black ink and erase them by drawing the same shapes with
// screen-coloured ink; the fill is always the screen colour.
enum class Ink { Black, Screen };

// The font of every object text: 7-point Liberation Sans (Arial's widths) as a 96-dpi screen
// shows it, fixed in pixels and not smoothed, so that the 160-pixel Palm screen looks the
// same on every display.
QFont LabelFont();

// Shapes drawn the way the designer always drew them: a one-pixel outline inside the shape's
// rectangle (right and bottom edges exclusive), filled with the screen colour.
void PaintBox(QPainter& painter, const QRect& rect, Ink ink);
void PaintRoundBox(QPainter& painter, const QRect& rect, int cornerDiameter, Ink ink);
// A rectangle with corners of `radius` pixels, rounded alike in all four corners (Qt's own
// rounded rectangle is rounder at the bottom and right when it is not smoothed).
void PaintRoundedRect(QPainter& painter, const QRect& rect, int radius, const QColor& outline, const QColor& fill);
void PaintEllipse(QPainter& painter, const QRect& rect, Ink ink);
// A one-pixel line with both end points drawn.
void PaintLine(QPainter& painter, QPoint from, QPoint to, Ink ink);
// `text` in the label font within `area`, clipped to `clip`; `alignment` as for QPainter::drawText.
// With Qt::AlignVCenter the letters sit in the middle of `area`, on one line.
void PaintText(QPainter& painter, const QRect& area, const QRect& clip, std::string_view text, int alignment,
               Ink ink);

} // namespace kib
