/*
 * Wraps one prepared statement and keeps the first failure in status_. After a failed prepare or
 * bind, later binds and steps do nothing, so callers chain binds and check only step() or run().
 * step() also refuses to run again after SQLITE_DONE, so status() still tells a finished statement
 * from a failed one.
 */
#include "sqlitestatement.h"

#include <sqlite3.h>

namespace ce {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql)
{
    status_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
}

// Finalising the null statement left by a failed prepare does nothing.
SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value)
{
    if (status_ == SQLITE_OK)
        status_ = sqlite3_bind_int64(statement_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, because `utf8` is destroyed when this returns.
    if (status_ == SQLITE_OK)
        status_ = sqlite3_bind_text(statement_, index, utf8.constData(), static_cast<int>(utf8.size()),
                                    SQLITE_TRANSIENT);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const QByteArray& blob)
{
    // An empty blob is still a value, never NULL.
    if (status_ == SQLITE_OK)
        status_ = blob.isEmpty() ? sqlite3_bind_zeroblob(statement_, index, 0)
                                 : sqlite3_bind_blob(statement_, index, blob.constData(),
                                                     static_cast<int>(blob.size()), SQLITE_TRANSIENT);
    return *this;
}

bool SqliteStatement::step()
{
    // SQLITE_ROW lets step() continue through a result; after DONE or an error it returns false
    // without stepping.
    if (status_ != SQLITE_OK && status_ != SQLITE_ROW)
        return false;
    status_ = sqlite3_step(statement_);
    return status_ == SQLITE_ROW;
}

bool SqliteStatement::run()
{
    // Rows are stepped past and discarded.
    while (step()) {
    }
    return status_ == SQLITE_DONE;
}

std::int64_t SqliteStatement::columnInt(int column) const { return sqlite3_column_int64(statement_, column); }

QByteArray SqliteStatement::columnBlob(int column) const
{
    // The pointer is taken before the size, so the byte count matches the form SQLite gave the
    // value; a NULL column gives an empty array.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return QByteArray(data, sqlite3_column_bytes(statement_, column));
}

QString SqliteStatement::columnText(int column) const
{
    // Taking the text before sqlite3_column_bytes makes the count one of UTF-8 bytes, which
    // fromUtf8 expects.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement_, column));
}

} // namespace ce
