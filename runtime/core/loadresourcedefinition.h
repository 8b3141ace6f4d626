#pragma once

#include <QString>

#include "palmdb/result.h"
#include "runtime/definition/resourcedefinition.h"

namespace tesr {

// Finds the definition file of that name anywhere below the device's root folder, reads
// it and parses it.
palmdb::Result<ResourceDefinition> LoadResourceDefinition(const QString& definitionFileName, const QString& deviceRoot);

} // namespace tesr
