/*
 * Writes a form's "FmDt" database description. CountDataObjects and BuildFormDataRecords walk the
 * object slots with the same test, a non-zero data field code, so the count in the header matches
 * the rows. BuildFormDataResource writes the rows into a separate writer first, because the sort
 * key they collect sits in the header ahead of them.
 */
#include "formdatarecords.h"

#include "designer/document/databaseidentity.h"
#include "designer/objects/objecttable.h"

namespace kib {

namespace {

// Row size is 4 + 2 + 2 + 100 = 108 bytes, the row length the sync files read back.
constexpr std::size_t kEquationSize = 100;
constexpr std::size_t kDatabaseNameSize = 32;

bool IsDataObject(const FormObject& object) { return object.GetDataFieldCode() != 0; }

// Calculated fields and table column fields hand their equation to the application.
bool HasEquation(ObjectKind kind)
{
    // Relies on the enum order: every kind from CalculatedField through TableAverageField counts.
    return kind >= ObjectKind::CalculatedField && kind <= ObjectKind::TableAverageField;
}

} // namespace

int CountDataObjects(const ObjectTable& objects)
{
    int count = 0;
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot)
        if (const FormObject* object = objects.At(slot); object && IsDataObject(*object))
            ++count;
    return count;
}

void BuildFormDataRecords(const ObjectTable& objects, palmdb::ByteWriter& records, std::uint32_t& sortKey)
{
    for (int slot = 0; slot < ObjectTable::kSlotCount; ++slot) {
        const FormObject* object = objects.At(slot);
        if (!object || !IsDataObject(*object))
            continue;
        const ObjectKind kind = object->GetKind();
        records.writeU32(object->GetDataFieldCode());
        records.writeU16(static_cast<std::uint16_t>(object->PalmObjectId()));
        records.writeU16(static_cast<std::uint16_t>(kind));
        // Other kinds still write a 100-byte equation field, so every row keeps its size.
        records.writeFixedString(HasEquation(kind) ? object->GetEquation() : std::string(), kEquationSize);
        // Called for each data object in slot order; sortKey stays 0 unless an object reports
        // itself as the sort field.
        object->ReportSortField(sortKey);
    }
}

std::optional<std::vector<std::uint8_t>> BuildFormDataResource(const ProjectData& project, const FormSlot& slot,
                                                               const ObjectTable& objects)
{
    const int count = CountDataObjects(objects);
    // A form without data objects gets no description at all.
    if (count == 0)
        return std::nullopt;
    palmdb::ByteWriter records(palmdb::ByteOrder::BigEndian);
    std::uint32_t sortKey = 0;
    BuildFormDataRecords(objects, records, sortKey);

    const DatabaseIdentity database = DatabaseOf(project, slot, TargetPlatform::Palm);
    palmdb::ByteWriter out(palmdb::ByteOrder::BigEndian);
    out.writeFixedString(database.type, 4);
    out.writeFixedString(database.creator, 4);
    out.writeFixedString(database.name, kDatabaseNameSize);
    // Header: type 4, creator 4, name 32, primary flag, a zero byte and the sort key 4 bytes bring
    // the count to offset 46 and the rows to 48.
    out.writeU8(slot.primaryDatabaseForm ? 1 : 0);
    out.writeU8(0);
    out.writeU32(sortKey);
    out.writeU16(static_cast<std::uint16_t>(count));
    out.writeBytes(records.bytes());
    return out.take();
}

} // namespace kib
