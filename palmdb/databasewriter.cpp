/*
 * Builds the byte images of Palm resource and record databases. Each first checks the entry count
 * against the 16-bit numRecords field and computes every entry's data offset. It then writes the
 * header, the entry list and the data in one pass through a big-endian ByteWriter. The offsets
 * must be known first because the list comes before the data.
 */
#include "databasewriter.h"

#include <limits>

#include "fourcharcode.h"
#include "palmtime.h"

namespace palmdb {

namespace {

constexpr std::size_t kResourceEntrySize = 10;
constexpr std::size_t kRecordEntrySize = 8;
constexpr std::size_t kResourceGap = 2;
// numRecords is 16 bits, so 65535 entries at most.
constexpr std::size_t kMaxEntries = std::numeric_limits<std::uint16_t>::max();

bool fitsOffset(std::size_t offset) { return offset <= std::numeric_limits<std::uint32_t>::max(); }

} // namespace

Result<std::vector<std::uint8_t>> WriteResourceDatabase(const ResourceDatabaseInfo& info, ResourceList& list)
{
    const std::size_t count = list.size();
    if (count > kMaxEntries)
        return Result<std::vector<std::uint8_t>>::failure("Too many resources for one Palm database.");

    // Data starts after the header, the 10-byte entries and the two-byte gap: with 2 resources, 78
    // + 20 + 2 = 100. A 3-byte first resource is padded to 4, putting the second at 104.
    std::size_t offset = kHeaderSize + kResourceEntrySize * count + kResourceGap;
    for (ResourceEntry& entry : list.entries()) {
        if (!fitsOffset(offset))
            return Result<std::vector<std::uint8_t>>::failure("The resources are too large for one Palm database.");
        entry.offset = static_cast<std::uint32_t>(offset);
        offset += entry.data.size() + entry.data.size() % 2;
    }

    PalmDatabaseHeader header;
    // WriteHeader would keep up to 31 characters; here the name is cut to 16.
    header.name = info.name.substr(0, 16);
    header.attributes = info.backup ? (kAttrResourceDatabase | kAttrBackup) : kAttrResourceDatabase;
    header.creationDate = header.modificationDate = PalmTimeNow();
    header.type = FourCharCode("appl");
    header.creator = info.creator;
    header.uniqueIDSeed = UniqueIdSeed();
    header.numRecords = static_cast<std::uint16_t>(count);

    ByteWriter out(ByteOrder::BigEndian);
    WriteHeader(out, header);
    for (const ResourceEntry& entry : list.entries()) {
        out.writeU32(entry.type);
        out.writeU16(entry.id);
        out.writeU32(entry.offset);
    }
    out.writeZeros(kResourceGap);
    for (const ResourceEntry& entry : list.entries()) {
        out.writeBytes(entry.data);
        out.writeZeros(entry.data.size() % 2);
    }
    return out.take();
}

Result<std::vector<std::uint8_t>> WriteRecordDatabase(PalmDatabaseHeader header,
                                                      std::span<const std::vector<std::uint8_t>> records)
{
    if (records.size() > kMaxEntries)
        return Result<std::vector<std::uint8_t>>::failure("Too many records for one Palm database.");
    header.numRecords = static_cast<std::uint16_t>(records.size());

    std::size_t total = kHeaderSize + kRecordEntrySize * records.size();
    for (const auto& record : records)
        total += record.size();
    ByteWriter out(ByteOrder::BigEndian);
    out.reserve(total);
    WriteHeader(out, header);
    // Records are not padded, so offsets only add sizes: sizes 5, 0, 3 give offsets 102, 107, 107.
    // The empty record shares its offset with the next, as ReadPalmDatabase expects.
    std::size_t offset = kHeaderSize + kRecordEntrySize * records.size();
    for (const auto& record : records) {
        if (!fitsOffset(offset))
            return Result<std::vector<std::uint8_t>>::failure("The records are too large for one Palm database.");
        out.writeU32(static_cast<std::uint32_t>(offset));
        out.writeU32(0); // attributes and unique ID
        offset += record.size();
    }
    for (const auto& record : records)
        out.writeBytes(record);
    return out.take();
}

} // namespace palmdb
