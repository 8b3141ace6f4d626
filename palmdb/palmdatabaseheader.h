/*
 * Declares the header layout that the database reader and writers share, with its size, the width
 * of the name field and the attribute bits they set or test.
 */
#pragma once

#include <cstdint>
#include <string>

#include "bytereader.h"
#include "bytewriter.h"

namespace palmdb {

inline constexpr std::size_t kHeaderSize = 78;
inline constexpr std::size_t kNameSize = 32;
// ReadPalmDatabase tests this bit to choose 10-byte resource entries over 8-byte record entries.
inline constexpr std::uint16_t kAttrResourceDatabase = 0x0001;
inline constexpr std::uint16_t kAttrBackup = 0x0008;

// The 78-byte header that starts every Palm database file (big-endian).
struct PalmDatabaseHeader {
    // Held without its NUL; at most 31 characters reach the file.
    std::string name;
    std::uint16_t attributes = 0;
    std::uint16_t version = 0;
    std::uint32_t creationDate = 0;
    std::uint32_t modificationDate = 0;
    std::uint32_t lastBackupDate = 0;
    std::uint32_t modificationNumber = 0;
    std::uint32_t appInfoID = 0;
    std::uint32_t sortInfoID = 0;
    std::uint32_t type = 0;
    std::uint32_t creator = 0;
    std::uint32_t uniqueIDSeed = 0;
    std::uint32_t nextRecordListID = 0;
    std::uint16_t numRecords = 0;

    bool isResourceDatabase() const { return (attributes & kAttrResourceDatabase) != 0; }
};

void WriteHeader(ByteWriter& out, const PalmDatabaseHeader& header);
[[nodiscard]] bool ReadHeader(ByteReader& in, PalmDatabaseHeader& header);

} // namespace palmdb
