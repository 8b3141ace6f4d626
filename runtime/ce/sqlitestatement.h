#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

namespace ce {

// One prepared SQL statement, finalised when it goes. Values are always bound, never
// written into the SQL text.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // The SQLite result code of preparing, binding or the last step.
    int status() const { return status_; }
    bool prepared() const { return statement_ != nullptr; }

    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, const QString& text);
    SqliteStatement& bind(int index, const QByteArray& blob);

    // True while a row is there to read; status() tells a finished statement from a failure.
    bool step();
    // Runs the statement to its end; true when it finished without failure.
    bool run();

    std::int64_t columnInt(int column) const;
    QByteArray columnBlob(int column) const;
    QString columnText(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
    int status_ = 0;
};

} // namespace ce
