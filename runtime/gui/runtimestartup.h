#pragma once

#include <QString>

namespace tesr {

// The program's work once its application object exists: finds and loads the definition
// file of that name below the device's root folder, shows the first form with its record
// and runs until the last window closes. Gives the program's exit status.
int RunRuntime(const QString& definitionFileName);

} // namespace tesr
