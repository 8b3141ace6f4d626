#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "palmdatabaseheader.h"
#include "result.h"

namespace palmdb {

// One entry of a database's list: a resource (type and id) or a record (attributes and
// unique ID), with where its bytes lie in the file.
struct DatabaseEntry {
    std::uint32_t type = 0;        // resources only
    std::uint16_t id = 0;          // resources only
    std::uint8_t attributes = 0;   // records only
    std::uint32_t uniqueID = 0;    // records only, 24 bits
    std::uint32_t localChunkID = 0;
    // The entry's bytes run from its offset to where the next entry starts, or to the end
    // of the file; a resource's padding byte is part of them.
    std::size_t length = 0;
};

struct PalmDatabase {
    PalmDatabaseHeader header;
    std::vector<DatabaseEntry> entries;
    std::vector<std::uint8_t> bytes; // the whole file

    std::span<const std::uint8_t> entryData(std::size_t index) const
    {
        const DatabaseEntry& e = entries.at(index);
        return std::span<const std::uint8_t>(bytes).subspan(e.localChunkID, e.length);
    }
};

// Reads a .prc or .pdb file. A file too short for its header or its entry list, or an
// entry whose offset lies outside the data area, is refused with a message saying so.
Result<PalmDatabase> ReadPalmDatabase(std::vector<std::uint8_t> file);

} // namespace palmdb
