#pragma once

#include <QString>

namespace converter {

// The 1-based position where the last occurrence of `part` starts in `text`, comparing
// without regard to case; 0 when it does not occur.
int FindLast(const QString& text, const QString& part);

// A path in three pieces that put together give the path again.
struct SplitPathParts {
    QString folder;    // up to and including the last '/'; empty when that '/' is the first character
    QString baseName;
    QString extension; // from the name's last '.', the dot included; empty when the name has none
};
SplitPathParts SplitPath(const QString& path);

// The database path's folder and base name with `extension`: "/d/list.pdb" -> "/d/list.txt".
QString WithExtension(const QString& path, const QString& extension);

} // namespace converter
