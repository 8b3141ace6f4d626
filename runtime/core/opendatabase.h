#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include "runtime/ce/database.h"

namespace tesr {

// Opens the database of a form's type and creator by its name (DatabaseName). A store made by
// an earlier version, which cut long names short, keeps the records under the name it gave them:
// that one is opened when the store has no database of the full name.
ce::CeResult<std::unique_ptr<ce::Database>> OpenNamedDatabase(ce::ObjectStore& store, const QString& definitionFileName,
                                                              const QByteArray& type, const QByteArray& creator);

} // namespace tesr
