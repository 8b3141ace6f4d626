/*
 * A check box is the checkable object whose mark is a plain square, drawn by PaintBox.
 */
#pragma once

#include "checkableobject.h"

namespace kib {

class CheckBoxObject : public CheckableObject {
public:
    ObjectKind GetKind() const override { return ObjectKind::CheckBox; }

protected:
    void PaintMark(QPainter& painter, const QRect& square, Ink ink) const override { PaintBox(painter, square, ink); }
};

} // namespace kib
