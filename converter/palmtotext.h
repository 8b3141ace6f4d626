#pragma once

#include <QString>

#include "conversionprogress.h"
#include "palmdb/result.h"
#include "textencoding.h"
#include "transferdefinition.h"

namespace converter {

// Writes one text line per record of a Palm database: for each field of the definition,
// in its order, the value of every record field of that name (a blank where there is none).
// Text values are written in `encoding`. Ink values go into BMP files beside the text file.
// When the definition is not Loaded it takes the database's name, type and creator and every
// field any record holds, in the order they first appear.
// Gives the number of records; on failure nothing but the ink pictures written so far is
// left behind, and the message says why.
palmdb::Result<int> ConvertPalmToText(const QString& pdbFileName, const QString& textFileName,
                                      TransferDefinition& definition, const ConversionProgress& progress,
                                      TextEncoding encoding = TextEncoding::SingleByte);

} // namespace converter
