#pragma once

#include <QPoint>

#include "designer/objects/bounds.h"

class QPainter;

namespace kib {

// The rectangle the user drags open on empty space to select the objects it touches. It
// covers the pixels from the point where the button went down to the pointer, both included.
class SelectionBand {
public:
    SelectionBand(QPoint anchor, QPoint current) : anchor_(anchor), current_(current) {}

    Bounds Rect() const;
    // A one-pixel frame that inverts what lies under it, so that it shows on any colour.
    void Paint(QPainter& painter) const;

private:
    QPoint anchor_;
    QPoint current_;
};

} // namespace kib
