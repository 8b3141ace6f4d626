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

// A relative path taken from a file (a transfer definition names its text file and database)
// as seen from that file's folder; absolute and empty paths stay as they are.
QString ResolveAgainst(const QString& path, const QString& folder);

// Both paths name one file: the same path, a link to it or another hard link.
bool SameFile(const QString& first, const QString& second);

// `path`, or where no file has that name, the file of its folder whose name differs only in
// case ("NAME.XDF" finds "name.xdf"; the first by name when there are several), so that a
// file is written over, not beside, its namesake on file systems where case matters.
QString ExistingNameIgnoringCase(const QString& path);

// The whole path of a file as messages name it.
QString WholePath(const QString& path);

} // namespace converter
