#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ceresult.h"

struct sqlite3;

namespace ce {

using ObjectId = std::uint32_t;   // 0: none
using PropertyId = std::uint32_t; // identifier in the high half, value type in the low half

struct DatabaseInfo {
    QString name;
    std::uint32_t type = 0;
    std::uint32_t flags = 0;
    std::uint32_t recordCount = 0;
};

class Database;

// The emulated handheld's object store: its record databases, all kept in one SQLite file.
// The file is opened (and made, with its tables) on first use, so a failure shows as the
// error number of the operation that needed it. Records keep the order they were added
// in; every write is one transaction, so a record is stored whole or not at all.
class ObjectStore {
public:
    explicit ObjectStore(QString filePath);
    ~ObjectStore();
    ObjectStore(const ObjectStore&) = delete;
    ObjectStore& operator=(const ObjectStore&) = delete;

    // The store file of the device whose root folder is `deviceRoot`.
    static QString FileIn(const QString& deviceRoot);
    const QString& filePath() const { return filePath_; }

    // A new empty database; names are unique (ignoring case) and at most 31 characters.
    CeResult<ObjectId> CreateDatabase(const QString& name, std::uint32_t type, std::uint32_t flags);
    // An open handle on a database, found by name or by identifier. Handles must not
    // outlive the store.
    CeResult<std::unique_ptr<Database>> OpenDatabase(const QString& name);
    CeResult<std::unique_ptr<Database>> OpenDatabase(ObjectId id);
    CeResult<DatabaseInfo> GetDatabaseInfo(ObjectId id);

private:
    friend class Database;

    ErrorCode open();
    ErrorCode lastError() const;
    // The identifiers of a database's records in order (opening the store first), read
    // once and then kept in step with our own writes; another process's writes make us
    // read them again.
    CeResult<std::vector<ObjectId>*> records(ObjectId database);
    // Runs `work` as one transaction; a failure rolls everything back.
    ErrorCode write(const std::function<bool()>& work);

    QString filePath_;
    sqlite3* db_ = nullptr;
    std::int64_t dataVersion_ = -1;
    std::map<ObjectId, std::vector<ObjectId>> records_;
};

} // namespace ce
