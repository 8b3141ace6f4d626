#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

#include "palmdb/result.h"

namespace kib {

// The text the runtime program carries, followed by a NUL, in its definition name field
// until a generated application's definition file name is written over it.
inline constexpr std::string_view kDefinitionNameMarker =
    "THIS_IS_THE_LOCATION_OF_THE_PDR_FILE_THAT_TESSELVANE_USES_FOR_RESOURCE_DEFINITIONS";

// The longest definition file name the field holds: the marker's length, leaving its NUL.
inline constexpr qsizetype kMaxDefinitionNameLength = static_cast<qsizetype>(kDefinitionNameMarker.size());

// The bare name of the definition file for a chosen program file: the file name up to its
// last dot, then ".pdr" ("dir/my.shop.exe" gives "my.shop.pdr", "dir/Shop" gives "Shop.pdr").
QString DefinitionFileName(const QString& programPath);

// Where the definition file goes: beside the program file, under DefinitionFileName.
QString DefinitionFilePath(const QString& programPath);

// A copy of the runtime program that carries `definitionFileName`: the name and its NUL
// written over the first place where the marker stands followed by its NUL (later copies
// and marker texts followed by anything else stay as they are). A template without the
// marker comes back unchanged. Refuses a name longer than the field or one holding
// characters the field's single bytes cannot carry.
palmdb::Result<QByteArray> WriteDefinitionName(QByteArray runtimeTemplate, const QString& definitionFileName);

} // namespace kib
