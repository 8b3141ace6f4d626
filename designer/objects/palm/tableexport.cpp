#include <algorithm>

#include "designer/objects/tableobject.h"
#include "palmdb/fourcharcode.h"
#include "palmexporttarget.h"
#include "palmformobjects.h"
#include "palmids.h"

namespace kib {

namespace {

constexpr std::uint16_t kFramed = 0xEB00;
constexpr std::uint16_t kUnframed = 0xE800;
constexpr std::uint16_t kRelatedRecords = 0xFFFF;

// A database field of the table's definition: its characters, and when there are fewer
// than four, a space after the last one.
void WriteDatabaseField(palmdb::ByteWriter& out, const FixedBytes<5>& field)
{
    const std::string name = FixedText(field).substr(0, 4);
    out.writeFixedString(name.size() < 4 ? name + ' ' : name, 4);
}

} // namespace

void TableObject::ExportPalm(PalmExportTarget& target) const
{
    const int id = PalmObjectId();
    AddPalmGadget(target, id, drawFrame ? kFramed : kUnframed, bounds);

    palmdb::ByteWriter out = PalmWriter();
    out.writeBytes(std::span(sourceType).first(4));
    out.writeBytes(std::span(sourceCreator).first(4));
    for (const auto& fieldId : columnFieldIds)
        out.writeBytes(fieldId);
    for (std::int16_t width : columnWidths)
        out.writeI16(width);
    // The edit form is named by its position in the dialog's form list, whose first entry
    // is "(None)" and whose entry k is the form of slot k - 1. A damaged file may hold any
    // position: the word keeps the low 16 bits of its form ID.
    const std::uint32_t editFormId = editForm == 0 ? 0 : 900u + 100u * static_cast<std::uint32_t>(editForm);
    out.writeU16(static_cast<std::uint16_t>(editFormId));
    out.writeU16(recordSet == 1 ? kRelatedRecords : 0);
    WriteDatabaseField(out, sourceField);
    WriteDatabaseField(out, secondaryField);
    target.AddResource(palmdb::FourCharCode("Tabl"), id, out.bytes());
}

} // namespace kib
