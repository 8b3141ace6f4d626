/*
 * A label's kind part is its font word followed by its text. The label draws as the base box with
 * its text at the default indent of 2.
 */
#include "labelobject.h"

#include "recordblock.h"

namespace kib {

bool LabelObject::ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags& flags)
{
    return ReadWordAndText(part, flags, fontId, text);
}

RecordPart LabelObject::WritePart() const { return WriteWordAndText(ObjectKind::Label, fontId, text); }

void LabelObject::Paint(QPainter& painter, Ink ink) const
{
    FormObject::Paint(painter, ink);
    PaintOwnText(painter, ink);
}

} // namespace kib
