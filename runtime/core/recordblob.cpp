/*
 * Encodes a record's field entries into the little-endian blob a form database stores, and decodes
 * that blob again. The blob is a count byte, then for each entry its 32-bit control ID, 16-bit
 * kind and 32-bit extra value, followed by a value whose shape the kind picks. Text is UTF-16
 * units ended by a zero unit, a date and time is eight 16-bit parts and two zero bytes, and
 * anything else is a 32-bit number.
 */
#include "recordblob.h"

#include "palmdb/bytereader.h"
#include "palmdb/bytewriter.h"

#include <array>
#include <span>

namespace tesr {

namespace {

using palmdb::ByteOrder;

// An entry of an unknown kind is taken as a check state's length.
constexpr std::size_t kUnknownValueSize = 4;

void writeDateTime(palmdb::ByteWriter& out, const SystemTime& t)
{
    for (const std::uint16_t part : {t.year, t.month, t.dayOfWeek, t.day, t.hour, t.minute, t.second, t.milliseconds})
        out.writeU16(part);
    // Two zero bytes follow the eight parts, 18 bytes in all; readDateTime skips them.
    out.writeU16(0);
}

bool readDateTime(palmdb::ByteReader& in, SystemTime& t)
{
    std::array<std::uint16_t*, 8> parts{&t.year, &t.month, &t.dayOfWeek, &t.day, &t.hour, &t.minute, &t.second,
                                        &t.milliseconds};
    for (std::uint16_t* part : parts)
        if (!in.readU16(*part))
            return false;
    return in.skip(2);
}

bool readText(palmdb::ByteReader& in, QString& text)
{
    text.clear();
    for (std::uint16_t unit = 0;;) {
        if (!in.readU16(unit))
            return false;
        // A zero unit ends the text, so a text holding one reads back cut short at that point.
        if (unit == 0)
            return true;
        text.append(QChar(unit));
    }
}

// The value of an entry; false when the record ends inside it.
bool readValue(palmdb::ByteReader& in, FieldValue& value, bool& known)
{
    known = true;
    if (IsTextKind(value.kind))
        return readText(in, value.text);
    if (IsDateTimeKind(value.kind))
        return readDateTime(in, value.dateTime);
    if (IsCheckKind(value.kind))
        return in.readU32(value.number);
    known = false;
    // An unknown kind is skipped as 4 bytes, the size BuildRecordBlob writes for any kind that is
    // neither text nor date.
    return in.skip(kUnknownValueSize);
}

} // namespace

QByteArray BuildRecordBlob(const FieldValues& values)
{
    palmdb::ByteWriter out(ByteOrder::LittleEndian);
    // At most kMaxRecordEntries entries are written, the first in the container's order; the rest
    // are dropped.
    const std::size_t count = std::min(values.size(), kMaxRecordEntries);
    out.writeU8(static_cast<std::uint8_t>(count));
    std::size_t written = 0;
    for (auto it = values.begin(); written < count; ++it, ++written) {
        const auto& [controlId, value] = *it;
        out.writeI32(controlId);
        out.writeU16(static_cast<std::uint16_t>(value.kind));
        out.writeU32(value.extra);
        if (IsTextKind(value.kind)) {
            for (const QChar c : value.text)
                out.writeU16(c.unicode());
            out.writeU16(0);
        } else if (IsDateTimeKind(value.kind)) {
            writeDateTime(out, value.dateTime);
        } else {
            out.writeU32(value.number);
        }
    }
    return QByteArray(reinterpret_cast<const char*>(out.bytes().data()), static_cast<qsizetype>(out.size()));
}

ParsedRecord ParseRecordBlob(const QByteArray& blob)
{
    ParsedRecord record;
    palmdb::ByteReader in(std::span(reinterpret_cast<const std::uint8_t*>(blob.constData()),
                                    static_cast<std::size_t>(blob.size())),
                          ByteOrder::LittleEndian);
    std::uint8_t count = 0;
    if (!in.readU8(count))
        return record;
    // A truncated entry ends parsing, and the entries read before it are kept.
    for (int i = 0; i < count; ++i) {
        std::int32_t controlId = 0;
        std::uint16_t kind = 0;
        FieldValue value;
        bool known = true;
        if (!in.readI32(controlId) || !in.readU16(kind) || !in.readU32(value.extra))
            break;
        value.kind = static_cast<ControlKind>(kind);
        if (!readValue(in, value, known))
            break;
        // Only known kinds enter the values; the others are counted for the caller to report.
        if (known)
            record.values.emplace(controlId, std::move(value));
        else
            ++record.invalidKinds;
    }
    return record;
}

} // namespace tesr
