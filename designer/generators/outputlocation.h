#pragma once

#include <QString>

namespace kib {

class CKibDoc;

// Where a generated file is first proposed: `name` in the folder of the project's file,
// or `name` alone (the dialog's own folder) for a project never saved.
QString BesideProject(const CKibDoc& document, const QString& name);

} // namespace kib
