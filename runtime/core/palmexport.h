#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "palmdb/result.h"

namespace ce {
class ObjectStore;
}

namespace tesr {

class ResourceDefinition;

// A database the application's forms keep their records in.
struct ExportableDatabase {
    QString name; // on the device
    QByteArray type;
    QByteArray creator;
    QStringList forms; // the forms that keep their records there, in form order
};

// Each database of the forms that keep records, once, in the order of its first form.
std::vector<ExportableDatabase> ExportableDatabases(const ResourceDefinition& definition);

struct ExportedDatabase {
    std::vector<std::uint8_t> file;
    int records = 0;
};

// The records of `database` as a Palm record database file (.pdb), in the record layout that a
// Palm application keeps and the conversion utility reads: each field under its four-character
// ID, texts and numbers as text, check boxes and radio buttons as true or false, dates as day
// numbers and times as minutes. A date or time left empty is left out, as the Palm leaves it.
// A database not made yet gives a file without records.
palmdb::Result<ExportedDatabase> ExportDatabase(ce::ObjectStore& store, const QString& definitionFileName,
                                                const ExportableDatabase& database);

} // namespace tesr
