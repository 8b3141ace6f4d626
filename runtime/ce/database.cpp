/*
 * Implements record access for one database of the object store. Seeking, writing and deleting
 * first ask the store for the database's record identifiers: a sorted vector that the store caches
 * and reads again after another process's writes. Seek finds indexes in that vector by binary
 * search. Writes and deletions edit the vector after their transaction commits, so it matches the
 * file without a new read. The seek position is a record identifier, not an index, so it still
 * means the same record after records before it are added or deleted.
 */
#include "database.h"

#include <sqlite3.h>

#include <algorithm>

#include "sqlitestatement.h"

namespace ce {

CeResult<SeekResult> Database::Seek(SeekType type, std::int64_t value)
{
    using Result = CeResult<SeekResult>;
    // Fails with the store's error when the file cannot be opened or the identifiers cannot be
    // read; the vector belongs to the store.
    const auto found = store_.records(id_);
    if (!found)
        return Result::failure(found.error());
    const std::vector<ObjectId>& ids = *found.value();
    // Identifiers grow with every record added, so the order of insertion is their order.
    const auto place = [&](ObjectId record) {
        // This is the index of the first identifier not below `record`: its own index when it is
        // present, otherwise the place where it would go.
        return std::lower_bound(ids.begin(), ids.end(), record) - ids.begin();
    };
    // The value -1 stays when ByIdentifier finds nothing, and the range check below turns it into
    // NoMoreItems.
    std::int64_t index = -1;
    switch (type) {
    case SeekType::ByIdentifier: {
        const auto at = place(static_cast<ObjectId>(value));
        // lower_bound only gives a place; the record is there only when the identifier at that
        // place equals the one sought.
        if (at < static_cast<std::int64_t>(ids.size()) && ids[static_cast<std::size_t>(at)] == value)
            index = at;
        break;
    }
    // The index is taken as given; a negative or too large one fails below.
    case SeekType::FromBeginning: index = value; break;
    case SeekType::FromCurrent: {
        // From a record deleted since, one place on is the record that followed it.
        const auto at = place(position_);
        const bool present = at < static_cast<std::int64_t>(ids.size()) && ids[static_cast<std::size_t>(at)] == position_;
        // With ids 10, 30 after 20 was deleted from the position, at is 1: value 1 gives 30, value
        // -1 gives 10, value 0 gives 30. With 20 present, at is 1 and value 1 gives index 2.
        // Before any seek the position is 0, so value 1 gives index 0, the first record.
        index = at + value - (value > 0 && !present ? 1 : 0);
        break;
    }
    }
    // A failed seek leaves the position where it was.
    if (index < 0 || index >= static_cast<std::int64_t>(ids.size()))
        return Result::failure(ErrorCode::NoMoreItems);
    position_ = ids[static_cast<std::size_t>(index)];
    return SeekResult{position_, static_cast<std::uint32_t>(index)};
}

CeResult<RecordProperty> Database::ReadRecordProperty(PropertyId property)
{
    using Result = CeResult<RecordProperty>;
    // Opening also drops the cache after another process's writes, but the record is read straight
    // from the file, not from the cache.
    if (const ErrorCode error = store_.open(); error != ErrorCode::Success)
        return Result::failure(error);
    // The left join keeps the record's row when the property is missing, giving a NULL value that
    // reads back as an empty array; a missing record, or position 0, gives no row.
    SqliteStatement select(store_.db_,
                           "SELECT r.id, p.value FROM records r"
                           " LEFT JOIN properties p ON p.record = r.id AND p.property = ?3"
                           " WHERE r.id = ?1 AND r.db = ?2");
    select.bind(1, position_).bind(2, id_).bind(3, property);
    // DONE means no record sits at the position; any other status is a SQLite failure.
    if (!select.step())
        return Result::failure(select.status() == SQLITE_DONE ? ErrorCode::NoMoreItems : store_.lastError());
    return RecordProperty{position_, select.columnBlob(1)};
}

CeResult<ObjectId> Database::WriteRecordProperty(ObjectId record, PropertyId property, const QByteArray& value)
{
    // The stored value is ignored, so the result is always `value`.
    return RewriteRecordProperty(record, property, [&](const QByteArray&) { return value; });
}

CeResult<ObjectId> Database::RewriteRecordProperty(ObjectId record, PropertyId property,
                                                   const std::function<QByteArray(const QByteArray& stored)>& rewrite)
{
    using Result = CeResult<ObjectId>;
    const auto found = store_.records(id_);
    if (!found)
        return Result::failure(found.error());
    std::vector<ObjectId>& ids = *found.value();
    // Identifier 0 asks for a new record; any other identifier must be one of this database's
    // records as the store last read them.
    if (record != 0 && !std::binary_search(ids.begin(), ids.end(), record))
        return Result::failure(ErrorCode::InvalidParameter);
    ObjectId written = record;
    // The insert, the read and the upsert share one transaction, so a failing upsert also undoes a
    // new record row.
    const ErrorCode error = store_.write([&] {
        QByteArray stored;
        if (written == 0) {
            SqliteStatement insert(store_.db_, "INSERT INTO records(db) VALUES(?1)");
            if (!insert.bind(1, id_).run())
                return false;
            // AUTOINCREMENT makes the new identifier larger than any in the vector.
            written = static_cast<ObjectId>(sqlite3_last_insert_rowid(store_.db_));
        } else {
            SqliteStatement select(store_.db_, "SELECT value FROM properties WHERE record = ?1 AND property = ?2");
            // No row leaves `stored` empty; only a status other than DONE is a failure.
            if (select.bind(1, written).bind(2, property).step())
                stored = select.columnBlob(0);
            else if (select.status() != SQLITE_DONE)
                return false;
        }
        // OR REPLACE overwrites the row with the same (record, property) key, so the property is
        // added or replaced.
        SqliteStatement upsert(store_.db_, "INSERT OR REPLACE INTO properties(record, property, value) VALUES(?1, ?2, ?3)");
        return upsert.bind(1, written).bind(2, property).bind(3, rewrite(stored)).run();
    });
    if (error != ErrorCode::Success)
        return Result::failure(error);
    // The new identifier is the largest, so appending keeps the vector sorted; an existing record
    // leaves the vector unchanged.
    if (record == 0)
        ids.push_back(written);
    return written;
}

ErrorCode Database::DeleteRecord(ObjectId record)
{
    const auto found = store_.records(id_);
    if (!found)
        return found.error();
    std::vector<ObjectId>& ids = *found.value();
    if (!std::binary_search(ids.begin(), ids.end(), record))
        return ErrorCode::InvalidParameter;
    const ErrorCode error = store_.write([&] {
        SqliteStatement remove(store_.db_, "DELETE FROM records WHERE id = ?1 AND db = ?2");
        return remove.bind(1, record).bind(2, id_).run();
    });
    if (error != ErrorCode::Success)
        return error;
    // The binary search above found the record, so lower_bound points at it.
    ids.erase(std::lower_bound(ids.begin(), ids.end(), record));
    position_ = record;
    return ErrorCode::Success;
}

} // namespace ce
