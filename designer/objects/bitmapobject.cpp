/*
 * Reads, writes and paints a form's bitmap object. WritePart writes a little-endian part: an
 * offset word, a 24-byte descriptor (a zero word, width, height, row bytes, planes, depth, four
 * zero bytes), then the rows. ReadPart keeps the object even when the stored picture is unusable,
 * with picture left empty. WritePart then writes only the offset word.
 */
#include "bitmapobject.h"

#include <QPainter>

#include "palmdb/bytewriter.h"
#include "recordblock.h"

namespace kib {

namespace {

constexpr std::int32_t kDescriptorOffset = 4;
constexpr std::size_t kDescriptorSize = 24;
constexpr std::size_t kReservedBeyondRows = 31;

// The descriptor at the offset the part's first word gives, and the rows after it; none when
// they are not all inside the record or do not make a usable picture.
std::optional<BitmapPicture> ReadPicture(std::span<const std::uint8_t> part)
{
    const std::int32_t offset = BlockReader(part).I32();
    // The offset must leave room for the whole descriptor: a 30-byte part with offset 4 passes (4
    // + 24 = 28), while one of 27 bytes fails.
    if (offset < 0 || static_cast<std::size_t>(offset) + kDescriptorSize > part.size())
        return std::nullopt;
    // The + 4 skips the descriptor's first word, which WritePart writes as zero.
    BlockReader reader(part, static_cast<std::size_t>(offset) + 4);
    BitmapPicture picture;
    picture.width = reader.I32();
    picture.height = reader.I32();
    picture.rowBytes = reader.I32();
    picture.planes = reader.U16();
    picture.bitsPerPixel = reader.U16();
    if (picture.height <= 0 || picture.rowBytes <= 0)
        return std::nullopt;
    const std::size_t rowsStart = static_cast<std::size_t>(offset) + kDescriptorSize;
    const std::size_t rowsSize = static_cast<std::size_t>(picture.rowBytes) * static_cast<std::size_t>(picture.height);
    // Compared against the remaining bytes rather than summed, so rowsStart + rowsSize cannot
    // overflow; rowsStart is within the part by the first check.
    if (rowsSize > part.size() - rowsStart)
        return std::nullopt;
    const auto rows = part.subspan(rowsStart, rowsSize);
    picture.rows.assign(rows.begin(), rows.end());
    // Also checks width, depth and that rowBytes covers the width.
    if (!picture.IsUsable())
        return std::nullopt;
    return picture;
}

} // namespace

void BitmapObject::SetPicture(BitmapPicture newPicture)
{
    bounds.right = bounds.left + newPicture.width;
    bounds.bottom = bounds.top + newPicture.height;
    picture = std::move(newPicture);
}

bool BitmapObject::ReadPart(std::span<const std::uint8_t> part, const LoadConversionFlags&)
{
    // Fewer than four bytes cannot hold the offset word, so the part is rejected. Beyond that, the
    // object loads even without a picture.
    if (part.size() < 4)
        return false;
    picture = ReadPicture(part);
    return true;
}

RecordPart BitmapObject::WritePart() const
{
    palmdb::ByteWriter part(palmdb::ByteOrder::LittleEndian);
    part.writeI32(kDescriptorOffset);
    // The size figure stored with the part is the rows' length plus kReservedBeyondRows, or that
    // constant alone without a picture.
    if (!picture)
        return {ObjectKind::Bitmap, kReservedBeyondRows, part.take()};
    part.writeI32(0);
    part.writeI32(picture->width);
    part.writeI32(picture->height);
    part.writeI32(picture->rowBytes);
    part.writeU16(picture->planes);
    part.writeU16(picture->bitsPerPixel);
    part.writeZeros(4);
    part.writeBytes(picture->rows);
    return {ObjectKind::Bitmap, picture->rows.size() + kReservedBeyondRows, part.take()};
}

void BitmapObject::Paint(QPainter& painter, Ink ink) const
{
    FormObject::Paint(painter, ink);
    // The picture is drawn only in the black ink pass.
    if (!picture || ink != Ink::Black)
        return;
    // Clipped to the smaller of picture and object: a 40 by 30 picture in a 32 by 32 object shows
    // its top-left 32 by 30.
    const QRect shown(0, 0, std::min(picture->width, bounds.Width()), std::min(picture->height, bounds.Height()));
    if (!shown.isEmpty())
        painter.drawImage(QPoint(bounds.left, bounds.top), picture->ToImage(), shown);
}

} // namespace kib
