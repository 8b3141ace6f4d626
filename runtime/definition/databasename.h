#pragma once

#include <QByteArray>
#include <QString>

namespace tesr {

// The name of a form's database: the definition file name without its extension, the database
// type, "_" and the creator, at most 31 characters in all. The part from the file name gives
// way so that type and creator always fit: forms with different types or creators never share
// a database whatever the program is called. "Shop.pdr", "DATA", "SHOP" give "ShopDATA_SHOP".
QString DatabaseName(const QString& definitionFileName, const QByteArray& type, const QByteArray& creator);

// The name earlier versions gave the same database: they cut the whole name at 31 characters,
// so that for a program name of more than 22 characters the creator was lost. Stores made then
// keep their records under it.
QString EarlierDatabaseName(const QString& definitionFileName, const QByteArray& type, const QByteArray& creator);

} // namespace tesr
