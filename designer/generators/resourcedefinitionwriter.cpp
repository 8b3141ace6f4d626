/*
 * Collects forms and controls and writes them in the little-endian .pdr layout: a version and form
 * count, a table of form ID and offset pairs, then the records. Forms and controls are kept in
 * maps keyed by ID, so output follows ascending IDs whatever order they were added in. Serialise
 * builds the table and the record area in two separate writers and appends the records after the
 * table. WriteDefinitionFile writes Serialise's bytes through the safe file writer.
 */
#include "resourcedefinitionwriter.h"

#include "framework/messageservice.h"
#include "framework/safefile.h"
#include "palmdb/bytewriter.h"

#include <span>

namespace kib {

namespace {

// The first word of the file.
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::size_t kCodeSize = 4;

// Cuts the text to four bytes and pads it with NULs: "AB" becomes A, B, 0, 0 and "ABCDEF" becomes
// "ABCD".
QByteArray fourCharacters(QByteArrayView text)
{
    QByteArray code = text.first(std::min<qsizetype>(text.size(), kCodeSize)).toByteArray();
    code.append(static_cast<qsizetype>(kCodeSize) - code.size(), '\0');
    return code;
}

// Views the array's bytes without copying; the view is valid only while `data` lives.
std::span<const std::uint8_t> bytesOf(const QByteArray& data)
{
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

// The text's bytes followed by a single terminating zero byte.
void writeText(palmdb::ByteWriter& out, const QByteArray& text)
{
    out.writeBytes(bytesOf(text));
    out.writeU8(0);
}

} // namespace

bool ResourceDefinitionWriter::AddFormDefinition(std::int32_t formId, QByteArrayView type, QByteArrayView creator,
                                                 std::uint32_t keepsRecords, std::uint32_t reserved,
                                                 QByteArrayView name)
{
    FormEntry form;
    form.type = fourCharacters(type);
    form.creator = fourCharacters(creator);
    form.keepsRecords = keepsRecords;
    form.reserved = reserved;
    form.name = name.toByteArray();
    // emplace leaves an existing entry alone and reports false for a duplicate form ID.
    return forms_.emplace(formId, std::move(form)).second;
}

bool ResourceDefinitionWriter::AddControlDefinition(std::int32_t formId, std::int32_t controlId,
                                                    std::uint32_t kindAndAction, std::int32_t width,
                                                    std::int32_t height, std::int32_t left, std::int32_t top,
                                                    std::uint32_t extra, QByteArrayView text)
{
    // A control can only be added to a form that is already present.
    const auto form = forms_.find(formId);
    if (form == forms_.end())
        return false;
    ControlEntry control{kindAndAction, width, height, left, top, extra, text.toByteArray()};
    if (!form->second.controls.emplace(controlId, std::move(control)).second)
        return false;
    // Raised only after a successful insert, so controlCount always equals the number of entries
    // in controls.
    ++form->second.controlCount;
    return true;
}

QByteArray ResourceDefinitionWriter::Serialise() const
{
    palmdb::ByteWriter table(palmdb::ByteOrder::LittleEndian);
    palmdb::ByteWriter records(palmdb::ByteOrder::LittleEndian);
    // 8 bytes for the version and count, plus 8 per form for its ID and offset. With 3 forms that
    // is 32, so the first form's record starts at offset 32.
    const std::size_t tableEnd = 8 + 8 * forms_.size();
    table.writeU32(kFormatVersion);
    table.writeU32(static_cast<std::uint32_t>(forms_.size()));
    for (const auto& [formId, form] : forms_) {
        table.writeI32(formId);
        // The offset is counted from the start of the file: the table's full size plus the record
        // bytes written so far.
        table.writeU32(static_cast<std::uint32_t>(tableEnd + records.size()));
        records.writeI32(formId);
        records.writeU32(form.controlCount);
        records.writeBytes(bytesOf(form.type));
        records.writeBytes(bytesOf(form.creator));
        records.writeU32(form.keepsRecords);
        records.writeU32(form.reserved);
        writeText(records, form.name);
        for (const auto& [controlId, control] : form.controls) {
            records.writeI32(controlId);
            records.writeU32(control.kindAndAction);
            records.writeI32(control.width);
            records.writeI32(control.height);
            records.writeI32(control.left);
            records.writeI32(control.top);
            records.writeU32(control.extra);
            writeText(records, control.text);
        }
    }
    // The records follow the table directly, which is what makes the precomputed offsets hold.
    table.writeBytes(records.bytes());
    const auto& bytes = table.bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

bool ResourceDefinitionWriter::WriteDefinitionFile(const QString& path) const
{
    QString cause;
    if (framework::WriteFileSafely(path, Serialise(), &cause))
        return true;
    framework::ShowMessage(QStringLiteral("Error writing file\n%1").arg(cause), QStringLiteral("Tesselvane"));
    return false;
}

} // namespace kib
