/*
 * Writes and reads the header fields in one fixed order, which both functions must keep in step:
 * the 32-byte name, then 2 + 2 + 10 × 4 + 2 bytes, 78 in all.
 */
#include "palmdatabaseheader.h"

namespace palmdb {

void WriteHeader(ByteWriter& out, const PalmDatabaseHeader& h)
{
    // A name of 32 characters leaves no room for its NUL; keep the NUL.
    out.writeFixedString(h.name.substr(0, kNameSize - 1), kNameSize);
    out.writeU16(h.attributes);
    out.writeU16(h.version);
    for (std::uint32_t value : {h.creationDate, h.modificationDate, h.lastBackupDate, h.modificationNumber,
                                h.appInfoID, h.sortInfoID, h.type, h.creator, h.uniqueIDSeed,
                                h.nextRecordListID})
        out.writeU32(value);
    out.writeU16(h.numRecords);
}

bool ReadHeader(ByteReader& in, PalmDatabaseHeader& h)
{
    // The && chain stops at the first short read; fields already read keep their values and the
    // reader stays just after them.
    return in.readFixedString(kNameSize, h.name) && in.readU16(h.attributes) && in.readU16(h.version)
        && in.readU32(h.creationDate) && in.readU32(h.modificationDate) && in.readU32(h.lastBackupDate)
        && in.readU32(h.modificationNumber) && in.readU32(h.appInfoID) && in.readU32(h.sortInfoID)
        && in.readU32(h.type) && in.readU32(h.creator) && in.readU32(h.uniqueIDSeed)
        && in.readU32(h.nextRecordListID) && in.readU16(h.numRecords);
}

} // namespace palmdb
