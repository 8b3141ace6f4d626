#pragma once

#include <QByteArray>
#include <QString>

namespace tesr {

// The name of a form's database: the definition file name without its extension (cut to
// 26 characters, before the last dot among them, when longer), the database type, "_" and
// the creator, at most 31 characters in all. "Shop.pdr", "DATA", "SHOP" give "ShopDATA_SHOP".
QString DatabaseName(const QString& definitionFileName, const QByteArray& type, const QByteArray& creator);

} // namespace tesr
