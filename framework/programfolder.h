#pragma once

#include <QString>

namespace framework {

// The folder of the running program, ending in '/', where the programs find their data
// files. Computed once; SetProgramFolder replaces it (command line option, tests).
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

} // namespace framework
