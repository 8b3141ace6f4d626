#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include "runtime/ce/database.h"

namespace tesr {

// The name of a form's database: the definition file name without its extension, the database
// type, "_" and the creator, at most 31 characters in all. The part from the file name gives
// way so that type and creator always fit: forms with different types or creators never share
// a database whatever the program is called. "Shop.pdr", "DATA", "SHOP" give "ShopDATA_SHOP".
QString DatabaseName(const QString& definitionFileName, const QByteArray& type, const QByteArray& creator);

// Opens the database of that name. Earlier versions cut the whole name at 31 characters, so
// that for a program name of more than 22 characters the creator was lost: a store made then
// keeps its records under that name, which is opened when the store has no database of the
// full name.
ce::CeResult<std::unique_ptr<ce::Database>> OpenNamedDatabase(ce::ObjectStore& store, const QString& definitionFileName,
                                                              const QByteArray& type, const QByteArray& creator);

} // namespace tesr
