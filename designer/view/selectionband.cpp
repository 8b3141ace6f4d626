/*
 * Turns the two corner points of a rubber-band drag into bounds, and draws them as a frame
 * inverted with XOR.
 */
#include "selectionband.h"

#include <QPainter>

#include <algorithm>

namespace kib {

Bounds SelectionBand::Rect() const
{
    // The + 1 makes the far edges exclusive so both points are inside. Example: anchor (5, 5) and
    // current (2, 8) give left 2, top 5, right 6, bottom 9.
    return {std::min(anchor_.x(), current_.x()), std::min(anchor_.y(), current_.y()),
            std::max(anchor_.x(), current_.x()) + 1, std::max(anchor_.y(), current_.y()) + 1};
}

void SelectionBand::Paint(QPainter& painter) const
{
    const QRect band = Rect().ToQRect();
    // Four sides that share no pixel: a pixel inverted twice would vanish from the frame.
    QRect sides[] = {QRect(band.left(), band.top(), band.width(), 1),
                     QRect(band.left(), band.bottom(), band.width(), band.height() > 1 ? 1 : 0),
                     QRect(band.left(), band.top() + 1, 1, band.height() - 2),
                     QRect(band.right(), band.top() + 1, band.width() > 1 ? 1 : 0, band.height() - 2)};
    painter.save();
    // The save and restore around this keep the XOR mode from reaching later painting.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Empty sides are skipped. Example: for a band one pixel high, the bottom side has height 0
    // and the left and right sides height -1, so only the top row is inverted.
    for (const QRect& side : sides)
        if (side.isValid())
            painter.fillRect(side, Qt::white);
    painter.restore();
}

} // namespace kib
