/*
 * A digital ink object reads nothing from its kind part and writes a length-only part. It draws
 * the base box with two 16-pixel squares stacked inside its top right corner.
 */
#include "digitalinkobject.h"

#include "recordblock.h"

namespace kib {

bool DigitalInkObject::ReadPart(std::span<const std::uint8_t>, const LoadConversionFlags&) { return true; }

RecordPart DigitalInkObject::WritePart() const { return LengthOnlyPart(ObjectKind::DigitalInk); }

void DigitalInkObject::Paint(QPainter& painter, Ink ink) const
{
    FormObject::Paint(painter, ink);
    PaintBox(painter, QRect(bounds.right - 16, bounds.top, 16, 16), ink);
    PaintBox(painter, QRect(bounds.right - 16, bounds.top + 16, 16, 16), ink);
}

} // namespace kib
