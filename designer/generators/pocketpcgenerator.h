#pragma once

#include <QString>

namespace kib {

class CKibDoc;

// Generate Pocket PC Application: asks for the program file, then generates. False when
// cancelled or when anything failed (the user has been told).
bool GeneratePocketPcApplication(CKibDoc& document);

// Writes the program file at `programPath` (a copy of the runtime "Tesr.pre" from the program
// folder carrying the definition file's name) and the definition file beside it.
bool GeneratePocketPcApplicationTo(CKibDoc& document, const QString& programPath);

} // namespace kib
