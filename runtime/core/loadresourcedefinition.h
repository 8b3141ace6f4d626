#pragma once

#include <QString>

#include "palmdb/result.h"
#include "runtime/definition/resourcedefinition.h"

namespace tesr {

// Finds the definition file of that name, reads it and parses it. The program's own folder
// comes first, so that an old copy kept anywhere below cannot take its place; then every
// folder below the device's root. A file not found is refused with a message saying where it
// was looked for.
palmdb::Result<ResourceDefinition> LoadResourceDefinition(const QString& definitionFileName,
                                                          const QString& programFolder, const QString& deviceRoot);

} // namespace tesr
