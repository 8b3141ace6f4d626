#pragma once

namespace kib {

class CKibDoc;

// Generate Palm Application (GeneratePalm), Generate Pocket PC Application (GeneratePocketPc)
// and Generate Web Application (GenerateWeb) on the project: each asks for its file or folder
// and writes the application.
// Returns whether an application was written.
bool RunGenerationCommand(CKibDoc& document, int commandId);

} // namespace kib
