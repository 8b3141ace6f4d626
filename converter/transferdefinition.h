#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <vector>

#include "palmdb/result.h"

namespace converter {

inline constexpr int kMaxFieldCount = 255;

// The field list and database identity that tie a text file to a Palm database: a text
// file carries no field names or types, so the way from text to Palm needs one.
struct TransferDefinition {
    bool Loaded = false; // read from a file; a list taken from a database's first record is not
    QByteArray DatabaseName;
    QByteArray TypeCode;    // 4 characters
    QByteArray CreatorCode; // 4 characters
    std::vector<QByteArray> FieldNames;  // 4 characters each, in text-column order
    std::vector<std::int16_t> FieldTypes; // parallel to FieldNames

    int FieldCount() const { return int(FieldNames.size()); }
    void clearFields()
    {
        FieldNames.clear();
        FieldTypes.clear();
    }
};

// A transfer definition file: the definition and the two paths it names.
struct TransferDefinitionFile {
    QByteArray textFileName;
    QByteArray pdbFileName;
    TransferDefinition definition;
};

// Codes and field names are padded with zero characters to four and cut to four.
QByteArray FourCharacters(QByteArrayView text);
// A code or field name as people see it: up to its first zero character.
QByteArray ShownName(const QByteArray& fourCharacters);

// Reads a definition file's items: the text file path, the database path, the database
// name, type and creator, the field count (0 to 255), then a name and a type code per field.
// Anything after the last field is ignored. The result is Loaded.
palmdb::Result<TransferDefinitionFile> ParseTransferDefinition(QByteArrayView file);

// The four lines of a definition file (no fourth line when there are no fields); names,
// type and creator lose their trailing blanks.
QByteArray FormatTransferDefinition(QByteArrayView textFileName, QByteArrayView pdbFileName,
                                    const TransferDefinition& definition);

} // namespace converter
