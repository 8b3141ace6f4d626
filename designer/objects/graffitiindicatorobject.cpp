/*
 * A graffiti indicator reads nothing from its kind part. It writes a length-only part marked to
 * store no ID, and draws the base box with its text.
 */
#include "graffitiindicatorobject.h"

#include "recordblock.h"

namespace kib {

bool GraffitiIndicatorObject::ReadPart(std::span<const std::uint8_t>, const LoadConversionFlags&) { return true; }

RecordPart GraffitiIndicatorObject::WritePart() const
{
    RecordPart part = LengthOnlyPart(ObjectKind::GraffitiIndicator);
    part.storesObjectId = false;
    return part;
}

void GraffitiIndicatorObject::Paint(QPainter& painter, Ink ink) const
{
    FormObject::Paint(painter, ink);
    PaintOwnText(painter, ink);
}

} // namespace kib
