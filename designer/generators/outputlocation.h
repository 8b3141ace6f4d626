#pragma once

#include <QString>

namespace kib {

class CKibDoc;

// Where a generated file is first proposed: `name` in the folder of the project's file,
// or `name` alone (the dialog's own folder) for a project never saved.
QString BesideProject(const CKibDoc& document, const QString& name);

// Makes the folder that generated files go into, with the folders above it, as a typed name
// may ask for a new one. When it cannot be made the user is told why, naming the whole path.
bool MakeOutputFolder(const QString& folder);

} // namespace kib
