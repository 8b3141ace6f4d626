#pragma once

#include <QString>

namespace tesr {

// The name of the definition file this copy of the program belongs to.
QString DefinitionFileName();

} // namespace tesr
