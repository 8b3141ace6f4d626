/*
 * Keeps the emulated handheld's databases in one SQLite file that open() opens on first use; every
 * public operation calls open() first. The file has three tables: databases, the records of each
 * database, and the properties of each record, with deletions cascading downwards. records()
 * caches each database's sorted record identifiers in records_. open() drops that cache when
 * SQLite's data_version shows a commit by another connection, and write() drops it when a
 * transaction fails. Database handles use db_, records() and write() directly as a friend.
 */
#include "objectstore.h"

#include <QDir>

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "database.h"
#include "sqlitestatement.h"

namespace ce {

namespace {

// The longest database name accepted, counted in QString characters.
constexpr qsizetype kMaxDatabaseName = 31;

constexpr const char* kSchema[] = {
    "PRAGMA journal_mode=WAL",
    "PRAGMA synchronous=NORMAL",
    "PRAGMA foreign_keys=ON",
    "CREATE TABLE IF NOT EXISTS databases("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
    " type INTEGER NOT NULL,"
    " flags INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS records("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " db INTEGER NOT NULL REFERENCES databases(id) ON DELETE CASCADE)",
    "CREATE INDEX IF NOT EXISTS records_in_order ON records(db, id)",
    "CREATE TABLE IF NOT EXISTS properties("
    " record INTEGER NOT NULL REFERENCES records(id) ON DELETE CASCADE,"
    " property INTEGER NOT NULL,"
    " value BLOB NOT NULL,"
    " PRIMARY KEY(record, property)) WITHOUT ROWID",
};

ErrorCode errorFor(int sqliteCode)
{
    // Extended codes, which open() turns on, keep the primary code in their low byte, so masking
    // lets one case cover them all; for example, SQLITE_BUSY_SNAPSHOT counts as SQLITE_BUSY.
    switch (sqliteCode & 0xFF) {
    case SQLITE_OK:
    case SQLITE_DONE:
    // DONE and ROW are ordinary step results, so they count as success.
    case SQLITE_ROW: return ErrorCode::Success;
    case SQLITE_NOMEM: return ErrorCode::NotEnoughMemory;
    case SQLITE_FULL: return ErrorCode::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return ErrorCode::AccessDenied;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return ErrorCode::SharingViolation;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return ErrorCode::FileCorrupt;
    default: return ErrorCode::GeneralFailure;
    }
}

bool execute(sqlite3* db, const char* sql) { return SqliteStatement(db, sql).run(); }

// How long a write waits for another program (a second copy of the application on the same
// device) to finish its own.
constexpr int kBusyWaitMs = 5000;

// Switching the journal to write-ahead logging needs the file to itself, and SQLite does not
// wait there for another program that is setting up the same new store: retry for as long as
// a write would wait.
bool executeWaitingWhileBusy(sqlite3* db, const char* sql)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyWaitMs);
    for (;;) {
        SqliteStatement statement(db, sql);
        if (statement.run())
            return true;
        // Only a busy result is retried, every 2 ms; any other failure, or a busy result after the
        // deadline, returns false at once.
        if ((statement.status() & 0xFF) != SQLITE_BUSY || std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace

ObjectStore::ObjectStore(QString filePath) : filePath_(std::move(filePath)) {}

// sqlite3_close does nothing with a null handle, so a store that never opened needs no check.
ObjectStore::~ObjectStore() { sqlite3_close(db_); }

QString ObjectStore::FileIn(const QString& deviceRoot) { return QDir(deviceRoot).filePath(QStringLiteral("objectstore.db")); }

// With no connection there is no SQLite error to read, so AccessDenied is reported.
ErrorCode ObjectStore::lastError() const { return db_ ? errorFor(sqlite3_extended_errcode(db_)) : ErrorCode::AccessDenied; }

ErrorCode ObjectStore::open()
{
    if (db_) {
        // Another process may have written since we last looked: forget what we keep.
        SqliteStatement version(db_, "PRAGMA data_version");
        if (!version.step())
            return lastError();
        // data_version changes only when another connection commits, never for this connection's
        // own commits; that is why our writes edit the cache themselves.
        if (version.columnInt(0) != dataVersion_) {
            dataVersion_ = version.columnInt(0);
            records_.clear();
        }
        return ErrorCode::Success;
    }
    const QByteArray path = QFile::encodeName(filePath_);
    // CREATE makes the file when it is missing.
    const int opened = sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        const ErrorCode error = errorFor(opened);
        // sqlite3_open_v2 can return a handle even when it fails, and that handle must still be
        // closed.
        sqlite3_close(db_);
        db_ = nullptr;
        return error;
    }
    // Extended codes let CreateDatabase tell SQLITE_CONSTRAINT_UNIQUE apart from other failures.
    sqlite3_extended_result_codes(db_, 1);
    // A statement that meets another connection's lock waits up to kBusyWaitMs before it fails
    // with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    for (const char* statement : kSchema) {
        // On failure the connection is closed again, so the next call starts the whole opening
        // over.
        if (!executeWaitingWhileBusy(db_, statement)) {
            const ErrorCode error = lastError();
            sqlite3_close(db_);
            db_ = nullptr;
            return error;
        }
    }
    // The second call takes the branch above: dataVersion_ is still -1, so it records the file's
    // data_version and empties the cache.
    return open();
}

ErrorCode ObjectStore::write(const std::function<bool()>& work)
{
    // BEGIN IMMEDIATE takes the write lock before `work` reads anything. No other writer can come
    // between a rewrite's read and its write. The store must already be open.
    if (!execute(db_, "BEGIN IMMEDIATE"))
        return lastError();
    if (work() && execute(db_, "COMMIT"))
        return ErrorCode::Success;
    // The error is read before ROLLBACK, whose own result would replace it.
    const ErrorCode error = lastError();
    execute(db_, "ROLLBACK");
    // The cache is dropped so that the next records() call reads the identifiers from the file.
    records_.clear();
    // When `work` returns false and no SQLite error is pending, the caller still gets a failure.
    return error == ErrorCode::Success ? ErrorCode::GeneralFailure : error;
}

CeResult<std::vector<ObjectId>*> ObjectStore::records(ObjectId database)
{
    if (const ErrorCode error = open(); error != ErrorCode::Success)
        return CeResult<std::vector<ObjectId>*>::failure(error);
    // A cached vector is returned as is; map nodes do not move, so the pointer stays valid until
    // records_ is cleared.
    if (const auto known = records_.find(database); known != records_.end())
        return &known->second;
    SqliteStatement select(db_, "SELECT id FROM records WHERE db = ?1 ORDER BY id");
    select.bind(1, database);
    std::vector<ObjectId> ids;
    while (select.step())
        ids.push_back(static_cast<ObjectId>(select.columnInt(0)));
    // A read that stopped before DONE failed, and nothing is cached.
    if (select.status() != SQLITE_DONE)
        return CeResult<std::vector<ObjectId>*>::failure(lastError());
    return &(records_[database] = std::move(ids));
}

CeResult<ObjectId> ObjectStore::CreateDatabase(const QString& name, std::uint32_t type, std::uint32_t flags)
{
    using Result = CeResult<ObjectId>;
    // Checked before the store is opened, so a bad name fails even when the file is unreachable.
    if (name.isEmpty() || name.size() > kMaxDatabaseName)
        return Result::failure(ErrorCode::InvalidParameter);
    if (const ErrorCode error = open(); error != ErrorCode::Success)
        return Result::failure(error);
    bool duplicate = false;
    const ErrorCode error = write([&] {
        SqliteStatement insert(db_, "INSERT INTO databases(name, type, flags) VALUES(?1, ?2, ?3)");
        insert.bind(1, name).bind(2, std::int64_t{type}).bind(3, std::int64_t{flags});
        // The comma operator runs the insert and then notes whether it hit the unique name. A
        // duplicate also makes `work` return false, so write() rolls back, and DuplicateName takes
        // precedence over the error that write() returns.
        duplicate = (insert.run(), insert.status() == SQLITE_CONSTRAINT_UNIQUE);
        return insert.status() == SQLITE_DONE;
    });
    if (duplicate)
        return Result::failure(ErrorCode::DuplicateName);
    if (error != ErrorCode::Success)
        return Result::failure(error);
    // COMMIT leaves the last insert rowid alone, so this is still the new database's identifier.
    return static_cast<ObjectId>(sqlite3_last_insert_rowid(db_));
}

CeResult<std::unique_ptr<Database>> ObjectStore::OpenDatabase(const QString& name)
{
    using Result = CeResult<std::unique_ptr<Database>>;
    if (const ErrorCode error = open(); error != ErrorCode::Success)
        return Result::failure(error);
    // The name column's NOCASE collation applies to this comparison.
    SqliteStatement select(db_, "SELECT id FROM databases WHERE name = ?1");
    select.bind(1, name);
    if (!select.step())
        return Result::failure(select.status() == SQLITE_DONE ? ErrorCode::FileNotFound : lastError());
    return std::unique_ptr<Database>(new Database(*this, static_cast<ObjectId>(select.columnInt(0))));
}

CeResult<std::unique_ptr<Database>> ObjectStore::OpenDatabase(ObjectId id)
{
    using Result = CeResult<std::unique_ptr<Database>>;
    // The lookup proves the database exists and also fills its record cache.
    const auto info = GetDatabaseInfo(id);
    if (!info)
        return Result::failure(info.error());
    return std::unique_ptr<Database>(new Database(*this, id));
}

CeResult<DatabaseInfo> ObjectStore::GetDatabaseInfo(ObjectId id)
{
    using Result = CeResult<DatabaseInfo>;
    if (const ErrorCode error = open(); error != ErrorCode::Success)
        return Result::failure(error);
    SqliteStatement select(db_, "SELECT name, type, flags FROM databases WHERE id = ?1");
    select.bind(1, id);
    if (!select.step())
        return Result::failure(select.status() == SQLITE_DONE ? ErrorCode::FileNotFound : lastError());
    DatabaseInfo info{select.columnText(0), static_cast<std::uint32_t>(select.columnInt(1)),
                      static_cast<std::uint32_t>(select.columnInt(2)), 0};
    // The record count is the length of the cached identifier vector, which is read from the file
    // if it is not yet cached.
    const auto ids = records(id);
    if (!ids)
        return Result::failure(ids.error());
    info.recordCount = static_cast<std::uint32_t>(ids.value()->size());
    return info;
}

} // namespace ce
