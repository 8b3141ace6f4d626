#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "palmdatabaseheader.h"
#include "resourcelist.h"
#include "result.h"

namespace palmdb {

// What the caller of WriteResourceDatabase decides; the writer fills in the rest.
struct ResourceDatabaseInfo {
    std::string name;  // cut to 16 characters
    bool backup = false;
    std::uint32_t creator = 0;
};

// Lays out `list` (setting each entry's offset) and returns the bytes of the .prc file:
// header, entries in list order, two zero bytes, then the data, odd sizes padded to even.
// Fails only when the list holds more entries than the header can count.
Result<std::vector<std::uint8_t>> WriteResourceDatabase(const ResourceDatabaseInfo& info, ResourceList& list);

// The bytes of a record database: `header` as given (numRecords set from `records`),
// the record list with zero attributes and unique IDs, then the records back to back.
Result<std::vector<std::uint8_t>> WriteRecordDatabase(PalmDatabaseHeader header,
                                                      std::span<const std::vector<std::uint8_t>> records);

} // namespace palmdb
