#pragma once

#include <QString>

#include "webapplication.h"

namespace kib {

// What Generate Web Application chose for a project the last time, kept in the designer's
// settings under the project's path, so that the project file stays what the format says.
// A project never saved proposes nothing; one never generated proposes a folder beside it.
WebGenerationChoice RememberedWebGeneration(const QString& projectPath);
void RememberWebGeneration(const QString& projectPath, const WebGenerationChoice& choice);

} // namespace kib
