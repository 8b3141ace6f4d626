/*
 * Radio buttons share everything with CheckableObject except the mark, which is painted as an
 * ellipse in the mark square.
 */
#pragma once

#include "checkableobject.h"

namespace kib {

class RadioButtonObject : public CheckableObject {
public:
    ObjectKind GetKind() const override { return ObjectKind::RadioButton; }

protected:
    void PaintMark(QPainter& painter, const QRect& square, Ink ink) const override
    {
        PaintEllipse(painter, square, ink);
    }
};

} // namespace kib
