#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "designer/document/projectdata.h"
#include "palmdb/bytewriter.h"

namespace kib {

class ObjectTable;

// A form's database description ("FmDt"): which Palm database keeps the form's records and
// one row per data object. Data objects are the objects with a data field code.

int CountDataObjects(const ObjectTable& objects);

// Appends one 108-byte row per data object in slot order (data field code, Palm object ID,
// kind, and the equation of calculated and table column fields), and lets each object put
// its code into `sortKey` when it is the sort field.
void BuildFormDataRecords(const ObjectTable& objects, palmdb::ByteWriter& records, std::uint32_t& sortKey);

// The whole "FmDt" of the form in `slot`, none for a form without data objects.
std::optional<std::vector<std::uint8_t>> BuildFormDataResource(const ProjectData& project, const FormSlot& slot,
                                                               const ObjectTable& objects);

} // namespace kib
