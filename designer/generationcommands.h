#pragma once

namespace kib {

class CKibDoc;

// Generate Palm Application (GeneratePalm) and Generate Pocket PC Application
// (GeneratePocketPc) on the project: each asks for its file and writes the application.
// Returns whether an application was written.
bool RunGenerationCommand(CKibDoc& document, int commandId);

} // namespace kib
