/*
 * Reads the little-endian record framing of a form image. FirstKind looks at the first kind word
 * without moving the position. Next returns one record per call and, once it meets a zero kind or
 * broken framing, returns none from then on.
 */
#include "objectrecord.h"

#include "palmdb/bytereader.h"

namespace kib {

std::optional<std::int32_t> ObjectRecordReader::FirstKind() const
{
    palmdb::ByteReader reader(image_, palmdb::ByteOrder::LittleEndian);
    std::int32_t kind = 0;
    if (!reader.readI32(kind))
        return std::nullopt;
    return kind;
}

std::optional<ObjectRecord> ObjectRecordReader::Next()
{
    palmdb::ByteReader reader(image_, palmdb::ByteOrder::LittleEndian);
    std::int32_t kind = 0;
    std::int32_t length = 0;
    if (finished_ || !reader.seek(offset_) || !reader.readI32(kind) || kind == 0 || !reader.readI32(length) ||
        length < static_cast<std::int32_t>(kRecordHeaderSize) ||
        static_cast<std::size_t>(length) > image_.size() - offset_) {
        finished_ = true;
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(length);
    ObjectRecord record{kind, image_.subspan(offset_, size)};
    // Records start on even offsets, so a 49-byte record moves offset_ on by 50.
    offset_ += size + size % 2;
    return record;
}

} // namespace kib
