/*
 * Reads and builds records in the layout of a big-endian field count, 8-byte descriptors and then
 * padded data. ReadRecord parses a record in place: names and data point into `file`, so the
 * fields are valid only as long as those bytes are. RecordBuilder writes the count and descriptors
 * once, with lengths of 0. For each record, begin copies them, the caller appends data through
 * data() and calls setLength, and take hands the bytes over.
 */
#include "recordlayout.h"

#include <algorithm>

#include "palmdb/bytereader.h"
#include "palmdb/fourcharcode.h"

namespace converter {

namespace {

// A descriptor holds the name (4 bytes), the type (2) and the length (2), so the length sits 6
// bytes in.
constexpr std::size_t kLengthInDescriptor = 6;

QByteArrayView asText(std::span<const std::uint8_t> bytes)
{
    return QByteArrayView(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

} // namespace

bool ReadRecord(std::span<const std::uint8_t> file, std::size_t offset, std::vector<RecordField>& fields,
                std::string& error)
{
    fields.clear();
    palmdb::ByteReader in(file, palmdb::ByteOrder::BigEndian);
    std::uint16_t count = 0;
    if (!in.seek(offset) || !in.readU16(count)) {
        error = "Its field count lies past the end of the file.";
        return false;
    }
    // A count of 0 gives an empty list. A count larger than the file can hold is caught by the
    // reads below running past the end.
    fields.resize(count);
    for (RecordField& field : fields) {
        std::span<const std::uint8_t> name;
        if (!in.readBytes(4, name) || !in.readI16(field.type) || !in.readU16(field.length)) {
            error = "Its list of " + std::to_string(count) + " fields runs past the end of the file.";
            return false;
        }
        field.name = asText(name);
        // nameCode is built from the same 4 name bytes just read.
        field.nameCode = palmdb::FourCharCode(std::string_view(field.name.data(), 4));
    }
    // The data follow all descriptors, field by field in the same order.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        RecordField& field = fields[i];
        // An odd length is followed by a pad byte: a length of 5 reads 6 bytes, and `data` spans
        // all 6.
        if (!in.readBytes(field.length + field.length % 2u, field.data)) {
            error = "The data of field " + std::to_string(i + 1) + " runs past the end of the file.";
            return false;
        }
    }
    return true;
}

RecordBuilder::RecordBuilder(const TransferDefinition& definition)
{
    palmdb::ByteWriter layout(palmdb::ByteOrder::BigEndian);
    layout.writeU16(std::uint16_t(definition.FieldCount()));
    for (int i = 0; i < definition.FieldCount(); ++i) {
        const QByteArray& name = definition.FieldNames[i];
        layout.writeFixedString(std::string_view(name.constData(), std::size_t(name.size())), 4);
        layout.writeI16(definition.FieldTypes[i]);
        // Written as 0 here; setLength patches each record's real length later.
        layout.writeU16(0);
    }
    layout_ = layout.take();
}

void RecordBuilder::begin()
{
    record_ = palmdb::ByteWriter(palmdb::ByteOrder::BigEndian);
    // Records of one text are much alike: room for one like the last saves growing each one.
    record_.reserve(std::max(layout_.size(), lastSize_) + 16);
    record_.writeBytes(layout_);
}

std::vector<std::uint8_t> RecordBuilder::take()
{
    // Remembered so that the next begin reserves room for a record of this size.
    lastSize_ = record_.size();
    return record_.take();
}

void RecordBuilder::setLength(int field, std::uint16_t length)
{
    // The offset is 2 for the count, plus 8 for each earlier descriptor, plus 6: field 2's length
    // lies at 2 + 16 + 6 = 24.
    record_.patchU16(2 + kFieldDescriptorSize * std::size_t(field) + kLengthInDescriptor, length);
}

} // namespace converter
