/*
 * Loads, saves and draws a popup list object. Its record part is little-endian: a 24-byte block
 * holding the length, the flags, three 5-byte codes and one zero byte, followed by the item text.
 */
#include "popuplistobject.h"

#include "palmdb/bytewriter.h"
#include "recordblock.h"

namespace kib {

bool PopupListObject::ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags&)
{
    const auto block = CopyDeclaredBlock(part, kBlockLength, kBlockLength);
    if (!block)
        return false;
    // Reading starts at offset 4, past the length word, and follows the order WritePart uses.
    BlockReader reader(*block, 4);
    flags = reader.I32();
    databaseType = reader.Bytes<5>();
    databaseCreator = reader.Bytes<5>();
    databaseFieldId = reader.Bytes<5>();
    // The item text is whatever follows the fixed block.
    text = PartText(part, kBlockLength);
    return true;
}

RecordPart PopupListObject::WritePart() const
{
    palmdb::ByteWriter part(palmdb::ByteOrder::LittleEndian);
    part.writeI32(kBlockLength);
    part.writeI32(flags);
    part.writeBytes(databaseType);
    part.writeBytes(databaseCreator);
    part.writeBytes(databaseFieldId);
    part.writeZeros(1);
    part.writeCString(text);
    return {ObjectKind::PopupList, text.size() + 28, part.take()};
}

void PopupListObject::Paint(QPainter& painter, Ink ink) const
{
    const QRect area = bounds.ToQRect();
    PaintBox(painter, area, ink);
    PaintText(painter, area, area, "Popup", Qt::AlignHCenter | Qt::AlignVCenter, ink);
}

} // namespace kib
