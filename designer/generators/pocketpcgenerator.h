#pragma once

#include <QString>

#include <optional>

namespace kib {

class CKibDoc;

// Generate Pocket PC Application: asks for the program file (beside the project's file),
// then generates. The program file written; none when cancelled or when anything failed
// (the user has been told).
std::optional<QString> GeneratePocketPcApplication(const CKibDoc& document);

// Writes the program file at `programPath` (a copy of the runtime "Tesr.pre" from the program
// folder carrying the definition file's name) and the definition file beside it, for the
// project as its saved file holds it.
bool GeneratePocketPcApplicationTo(const CKibDoc& document, const QString& programPath);

} // namespace kib
