#include "pathnames.h"

namespace converter {

int FindLast(const QString& text, const QString& part)
{
    return int(text.lastIndexOf(part, -1, Qt::CaseInsensitive)) + 1;
}

SplitPathParts SplitPath(const QString& path)
{
    SplitPathParts parts;
    const int slash = FindLast(path, QStringLiteral("/"));
    // Only a dot in the file name starts an extension, never one in a folder's name.
    const int dot = FindLast(path, QStringLiteral("."));
    const int nameEnd = dot > slash ? dot - 1 : int(path.size());
    parts.extension = path.mid(nameEnd);
    if (slash > 1)
        parts.folder = path.left(slash);
    parts.baseName = path.mid(parts.folder.size(), nameEnd - parts.folder.size());
    return parts;
}

QString WithExtension(const QString& path, const QString& extension)
{
    const SplitPathParts parts = SplitPath(path);
    return parts.folder + parts.baseName + extension;
}

} // namespace converter
