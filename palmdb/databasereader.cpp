#include "databasereader.h"

#include <algorithm>

namespace palmdb {

namespace {

constexpr std::size_t kResourceEntrySize = 10;
constexpr std::size_t kRecordEntrySize = 8;

bool readEntry(ByteReader& in, bool resource, DatabaseEntry& e)
{
    if (resource)
        return in.readU32(e.type) && in.readU16(e.id) && in.readU32(e.localChunkID);
    std::uint32_t attributesAndId = 0;
    if (!(in.readU32(e.localChunkID) && in.readU32(attributesAndId)))
        return false;
    e.attributes = static_cast<std::uint8_t>(attributesAndId >> 24);
    e.uniqueID = attributesAndId & 0xFFFFFF;
    return true;
}

// An entry's bytes end where the next entry of the list starts (the usual sorted file, where
// an empty record shares its offset with the next one). Where the list is not sorted, they
// end at the next higher offset of any entry; the last end at the end of the file.
void measureEntries(std::vector<DatabaseEntry>& entries, std::size_t fileSize)
{
    std::vector<std::size_t> starts;
    for (const auto& e : entries)
        starts.push_back(e.localChunkID);
    std::sort(starts.begin(), starts.end());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t start = entries[i].localChunkID;
        std::size_t end = fileSize;
        if (i + 1 < entries.size() && entries[i + 1].localChunkID >= start) {
            end = entries[i + 1].localChunkID;
        } else if (const auto next = std::upper_bound(starts.begin(), starts.end(), start); next != starts.end()) {
            end = *next;
        }
        entries[i].length = end - start;
    }
}

} // namespace

Result<PalmDatabase> ReadPalmDatabase(std::vector<std::uint8_t> file)
{
    using R = Result<PalmDatabase>;
    PalmDatabase db;
    db.bytes = std::move(file);
    ByteReader in(db.bytes, ByteOrder::BigEndian);
    if (!ReadHeader(in, db.header))
        return R::failure("The file is too short to be a Palm database (" + std::to_string(db.bytes.size())
                          + " bytes, the header alone needs " + std::to_string(kHeaderSize) + ").");

    const bool resource = db.header.isResourceDatabase();
    const std::size_t count = db.header.numRecords;
    const std::size_t entrySize = resource ? kResourceEntrySize : kRecordEntrySize;
    if (in.remaining() < count * entrySize)
        return R::failure("The list of " + std::to_string(count) + " entries runs past the end of the file.");

    const std::size_t dataStart = kHeaderSize + count * entrySize;
    db.entries.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        DatabaseEntry& e = db.entries[i];
        if (!readEntry(in, resource, e))
            return R::failure("The entry list is damaged.");
        if (e.localChunkID < dataStart || e.localChunkID > db.bytes.size())
            return R::failure("Entry " + std::to_string(i) + " points to offset " + std::to_string(e.localChunkID)
                              + ", outside the data of this " + std::to_string(db.bytes.size()) + "-byte file.");
    }
    measureEntries(db.entries, db.bytes.size());
    return db;
}

} // namespace palmdb
