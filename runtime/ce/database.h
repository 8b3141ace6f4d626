#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>

#include "objectstore.h"

namespace ce {

enum class SeekType {
    ByIdentifier,  // the record with that identifier
    FromBeginning, // the record at that index
    FromCurrent,   // the record that many places after (or before) the current one
};

struct SeekResult {
    ObjectId record = 0;
    std::uint32_t index = 0;
};

struct RecordProperty {
    ObjectId record = 0;
    QByteArray value; // empty when the record lacks the property
};

// An open database of the object store, with its seek position: the record last sought.
// Deleting a record leaves the position where it stood, so seeking one place on from there
// reaches its neighbours.
class Database {
public:
    ObjectId id() const { return id_; }

    CeResult<SeekResult> Seek(SeekType type, std::int64_t value);
    // One property of the record at the seek position; NoMoreItems when there is none.
    CeResult<RecordProperty> ReadRecordProperty(PropertyId property);
    // Stores the property in the record `record`, or in a new last record when it is 0;
    // gives the record's identifier. The seek position does not move.
    CeResult<ObjectId> WriteRecordProperty(ObjectId record, PropertyId property, const QByteArray& value);
    // As WriteRecordProperty, with the value that `rewrite` makes of what the record holds
    // (empty for a new record or one without the property). The read and the write are one
    // transaction, so a write by another program in between cannot be lost.
    CeResult<ObjectId> RewriteRecordProperty(ObjectId record, PropertyId property,
                                             const std::function<QByteArray(const QByteArray& stored)>& rewrite);
    [[nodiscard]] ErrorCode DeleteRecord(ObjectId record);

private:
    friend class ObjectStore;
    Database(ObjectStore& store, ObjectId id) : store_(store), id_(id) {}

    ObjectStore& store_;
    ObjectId id_;
    ObjectId position_ = 0;
};

} // namespace ce
