/*
 * Parses a resource definition file, read little-endian. The header holds a version and a form
 * count, followed by a table of 8-byte entries from byte 8, each giving a form ID and the offset
 * of that form's record. Each form record holds its control count, database type and creator
 * codes, keepsRecords, a reserved word and a NUL-ended name, and then its controls. Each table
 * entry and each record is read with its own reader positioned by absolute offset. Any shortfall
 * ends parsing with a message naming the offset. Form and Control return static empty definitions
 * for IDs that are not found.
 */
#include "resourcedefinition.h"

#include "framework/windows1252.h"
#include "palmdb/bytereader.h"

#include <algorithm>
#include <string>

namespace tesr {

namespace {

using palmdb::ByteOrder;
using palmdb::ByteReader;
using Parsed = palmdb::Result<ResourceDefinition>;

// The header is two 32-bit words, and the table follows it directly.
constexpr std::size_t kTableStart = 8;
constexpr std::size_t kTableEntrySize = 8;

std::string at(std::size_t offset) { return " at offset " + std::to_string(offset); }

// The characters up to the next NUL; false when the bytes end before one.
bool readText(ByteReader& in, QString& out)
{
    const std::size_t start = in.offset();
    std::span<const std::uint8_t> rest;
    // Takes every remaining byte only to search them for the NUL. The seek below then sets the
    // position just past it.
    if (!in.readBytes(in.remaining(), rest))
        return false;
    const auto nul = std::find(rest.begin(), rest.end(), std::uint8_t{0});
    const auto length = static_cast<std::size_t>(nul - rest.begin());
    if (nul == rest.end() || !in.seek(start + length + 1)) {
        (void)in.seek(start);
        return false;
    }
    // The designer writes its texts in the Palm's character set, Windows-1252.
    out = framework::FromWindows1252(std::string_view(reinterpret_cast<const char*>(rest.data()), length));
    return true;
}

bool readCode(ByteReader& in, QByteArray& out)
{
    std::span<const std::uint8_t> code;
    if (!in.readBytes(4, code))
        return false;
    // The four bytes are kept raw, NULs included. DatabaseName cuts them at the first NUL.
    out = QByteArray(reinterpret_cast<const char*>(code.data()), 4);
    return true;
}

bool readControl(ByteReader& in, ControlDefinition& control)
{
    std::uint16_t kind = 0, action = 0;
    // The fields are read in file order, and a short read stops the chain. Kind and action are
    // kept as raw numbers even when the enums do not name them. makeWidget gives no widget for
    // such a kind.
    const bool ok = in.readI32(control.controlId) && in.readU16(kind) && in.readU16(action) &&
                    in.readI32(control.width) && in.readI32(control.height) && in.readI32(control.left) &&
                    in.readI32(control.top) && in.readU32(control.extra) && readText(in, control.text);
    control.kind = static_cast<ControlKind>(kind);
    control.action = static_cast<RuntimeAction>(action);
    return ok;
}

// The form record at the reader's position: its own first word is not used, the table's
// form ID counts.
std::string readForm(ByteReader& in, FormDefinition& form)
{
    // Kept for the error message only.
    const std::size_t start = in.offset();
    if (!in.skip(4) || !in.readU32(form.controlCount) || !readCode(in, form.databaseType) ||
        !readCode(in, form.databaseCreator) || !in.readU32(form.keepsRecords) || !in.readU32(form.reserved) ||
        !readText(in, form.name))
        return "The record of form " + std::to_string(form.formId) + at(start) + " is cut short.";
    // No bound is put on the count up front. A count larger than the record can hold fails at the
    // first control that runs out of bytes.
    for (std::uint32_t i = 0; i < form.controlCount; ++i) {
        const std::size_t controlStart = in.offset();
        ControlDefinition control;
        if (!readControl(in, control))
            return "Control " + std::to_string(i + 1) + " of form " + std::to_string(form.formId) + at(controlStart) +
                   " is cut short.";
        // A repeated control ID replaces the earlier control. controlCount keeps the file's count
        // even when this leaves fewer controls.
        form.controls.insert_or_assign(control.controlId, std::move(control));
    }
    return {};
}

} // namespace

Parsed ResourceDefinition::Parse(std::span<const std::uint8_t> file, const QString& definitionFileName)
{
    ResourceDefinition definition;
    definition.definitionFileName_ = definitionFileName;
    ByteReader in(file, ByteOrder::LittleEndian);
    if (!in.readU32(definition.version_) || !in.readU32(definition.formCount_))
        return Parsed::failure("The definition file is too short for its header (" + std::to_string(file.size()) +
                               " bytes).");
    // The header read guarantees at least 8 bytes, so the subtraction cannot wrap. For example, a
    // 40-byte file holds at most (40 − 8) / 8 = 4 table entries. This also bounds tableEnd below.
    if (definition.formCount_ > (file.size() - kTableStart) / kTableEntrySize)
        return Parsed::failure("The definition file names " + std::to_string(definition.formCount_) +
                               " forms, more than its " + std::to_string(file.size()) + " bytes can hold.");
    const std::size_t tableEnd = kTableStart + kTableEntrySize * definition.formCount_;
    for (std::uint32_t i = 0; i < definition.formCount_; ++i) {
        FormDefinition form;
        std::uint32_t offset = 0;
        ByteReader entry(file, ByteOrder::LittleEndian);
        if (!entry.seek(kTableStart + kTableEntrySize * i) || !entry.readI32(form.formId) || !entry.readU32(offset))
            return Parsed::failure("The form table is cut short.");
        ByteReader record(file, ByteOrder::LittleEndian);
        // A record may not start inside the header or the table. seek refuses offsets past the
        // end.
        if (offset < tableEnd || !record.seek(offset))
            return Parsed::failure("Form " + std::to_string(form.formId) + " starts at offset " +
                                   std::to_string(offset) + ", outside the file's form records.");
        if (std::string problem = readForm(record, form); !problem.empty())
            return Parsed::failure(problem);
        // The ID is copied out first, so that the key does not come from a form that is being
        // moved from.
        const std::int32_t formId = form.formId;
        definition.forms_.insert_or_assign(formId, std::move(form));
    }
    return definition;
}

const FormDefinition& ResourceDefinition::Form(std::int32_t formId) const
{
    // Returned by reference for IDs that are not found. It lives for the whole program and has
    // form ID 0 and no controls.
    static const FormDefinition empty;
    const auto found = forms_.find(formId);
    return found == forms_.end() ? empty : found->second;
}

const ControlDefinition& ResourceDefinition::Control(std::int32_t formId, std::int32_t controlId) const
{
    static const ControlDefinition empty;
    // An unknown form gives the empty form, whose empty map then gives the empty control.
    const auto& controls = Form(formId).controls;
    const auto found = controls.find(controlId);
    return found == controls.end() ? empty : found->second;
}

} // namespace tesr
