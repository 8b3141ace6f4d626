/*
 * Check boxes and radio buttons share one way of storing and drawing. Their kind part is the flags
 * word followed by the text. Painting draws the base box, then the subclass's mark, then the label
 * text to the right of the mark.
 */
#include "checkableobject.h"

#include "recordblock.h"

namespace kib {

void CheckableObject::ReportSortField(std::uint32_t& code) const
{
    if (flags & kSortField)
        code = GetDataFieldCode();
}

bool CheckableObject::ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags& conversion)
{
    return ReadWordAndText(part, conversion, flags, text);
}

RecordPart CheckableObject::WritePart() const { return WriteWordAndText(GetKind(), flags, text); }

void CheckableObject::Paint(QPainter& painter, Ink ink) const
{
    FormObject::Paint(painter, ink);
    PaintMark(painter, QRect(bounds.left + 4, bounds.top + 4, 7, 7), ink);
    // The text starts 14 pixels in, clear of the 7-pixel mark that begins 4 pixels in.
    PaintOwnText(painter, ink, 14);
}

} // namespace kib
