#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "conversionprogress.h"
#include "textencoding.h"
#include "transferdefinition.h"

namespace converter {

// Where and why reading the text stopped before its end.
struct ReadingStop {
    int record = 0;   // the record being built, counted from 1
    int field = 0;    // counted from 1; 0 when the record as a whole was refused
    QByteArray fieldName;
    int line = 0;     // the text line where the item (or record) began
    QString reason;   // a sentence
};

struct TextToPalmOutcome {
    int records = 0;                 // records written
    std::optional<ReadingStop> stop; // set when reading ended before the end of the text
    QString error;                   // set when no database was written
};

// The largest database the records' 24-bit offsets and 16-bit sizes allow.
inline constexpr int kMaxRecords = 30000;
inline constexpr std::size_t kMaxRecordSize = 32767;
inline constexpr std::size_t kOffsetLimit = 16777216;

// Builds a Palm database from a text file: each run of FieldCount items, wherever the lines
// break, becomes one record with the definition's field names and types. Reading stops at
// the first item that cannot be read (in `encoding`) or stored, or at the database's limits; the records
// completed before it are written and the outcome says where it stopped.
TextToPalmOutcome ConvertTextToPalm(const QString& textFileName, const QString& pdbFileName,
                                    const TransferDefinition& definition, const ConversionProgress& progress,
                                    TextEncoding encoding = TextEncoding::SingleByte);

} // namespace converter
