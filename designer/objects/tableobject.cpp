/*
 * Reads and writes a table's record part and paints its outline. The block holds the length word,
 * the 5-byte source type and creator, 2 pad bytes, five 4-byte column field IDs and five 16-bit
 * widths, 2 pad bytes, the edit form, record set and frame words, and the 5-byte source and
 * secondary fields, followed by 2 pad bytes and the text. Version 3 parts put the two database
 * fields at the end of a shorter block and are read in two passes. Form links map to "Edit with
 * form:" entries offset by one for "(None)".
 */
#include "tableobject.h"

#include "palmdb/bytewriter.h"
#include "recordblock.h"

namespace kib {

namespace {

// In version 3 files the block stopped before "Draw Frame", and the two database fields
// stood where "Draw Frame" stands now.
constexpr std::size_t kVersion3BlockLength = 56;
// The 56-byte block plus the two 5-byte fields: 56 + 10 = 66.
constexpr std::size_t kVersion3PartLength = 66;
constexpr int kGridSpacing = 12;

} // namespace

bool TableObject::ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags& flags)
{
    // A version 3 part must reach the end of its two database fields.
    if (flags.version3 && part.size() < kVersion3PartLength)
        return false;
    // Version 3 always copies the 56 bytes, ignoring the declared length. drawFrame and the two
    // fields then read as zero, and the fields are filled in afterwards.
    const auto block = flags.version3 ? CopyFixedBlock(part, kBlockLength, kVersion3BlockLength)
                                      : CopyDeclaredBlock(part, kBlockLength, kBlockLength);
    if (!block)
        return false;
    BlockReader reader(*block, 4);
    sourceType = reader.Bytes<5>();
    sourceCreator = reader.Bytes<5>();
    // Two pad bytes; WritePart writes zeros at the same place.
    reader.Skip(2);
    for (auto& id : columnFieldIds)
        id = reader.Bytes<4>();
    for (auto& width : columnWidths)
        width = reader.I16();
    // Two more pad bytes before the edit form.
    reader.Skip(2);
    editForm = reader.I32();
    recordSet = reader.I32();
    drawFrame = reader.I32();
    sourceField = reader.Bytes<5>();
    secondaryField = reader.Bytes<5>();
    // Overwrites the zero fields read above with those at offset 56 of a version 3 part.
    if (flags.version3)
        ReadVersion3Fields(part);
    text = PartText(part, kBlockLength);
    return true;
}

void TableObject::ReadVersion3Fields(std::span<const std::uint8_t> part)
{
    BlockReader reader(part, kVersion3BlockLength);
    sourceField = reader.Bytes<5>();
    secondaryField = reader.Bytes<5>();
}

RecordPart TableObject::WritePart() const
{
    palmdb::ByteWriter part(palmdb::ByteOrder::LittleEndian);
    part.writeI32(kBlockLength);
    part.writeBytes(sourceType);
    part.writeBytes(sourceCreator);
    part.writeZeros(2);
    for (const auto& id : columnFieldIds)
        part.writeBytes(id);
    for (std::int16_t width : columnWidths)
        part.writeI16(width);
    part.writeZeros(2);
    part.writeI32(editForm);
    part.writeI32(recordSet);
    part.writeI32(drawFrame);
    part.writeBytes(sourceField);
    part.writeBytes(secondaryField);
    // These trailing pad bytes are not read back; the text is read at kBlockLength.
    part.writeZeros(2);
    part.writeCString(text);
    return {ObjectKind::Table, text.size() + 76, part.take()};
}

// "Edit with form:" holds "(None)" first, then the form of slot k at k + 1.
std::optional<int> TableObject::LinkedForm() const
{
    // editForm 3 links slot 2; 0 or a negative value links none.
    return editForm > 0 ? std::optional<int>(editForm - 1) : std::nullopt;
}

void TableObject::RelinkForm(std::optional<int> slot)
{
    // An unlinked table stays unlinked. Removing the form sets entry 0, "(None)".
    if (LinkedForm())
        editForm = slot ? *slot + 1 : 0;
}

void TableObject::Paint(QPainter& painter, Ink ink) const
{
    const QRect area = bounds.ToQRect();
    PaintBox(painter, area, ink);
    // Horizontal grid lines every 12 pixels below the top, stopping above the bottom edge.
    for (int y = bounds.top + kGridSpacing; y < bounds.bottom; y += kGridSpacing)
        PaintLine(painter, QPoint(bounds.left, y), QPoint(bounds.right - 1, y), ink);
    int x = bounds.left;
    // Column lines fall at running totals of the widths, and zero widths add nothing. With left 10
    // and widths 30, 0, 40, lines are drawn at x = 40 and x = 80.
    for (std::int16_t width : columnWidths) {
        if (width == 0)
            continue;
        x += width;
        PaintLine(painter, QPoint(x, bounds.top), QPoint(x, bounds.bottom - 1), ink);
    }
    // The word "Table" is centred at the top of the box.
    PaintText(painter, area, area, "Table", Qt::AlignHCenter | Qt::AlignTop, ink);
}

} // namespace kib
