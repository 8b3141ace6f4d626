/*
 * Splits, rebuilds and compares file paths for the converter. SplitPath cuts a path into folder,
 * base name and extension using the 1-based positions that FindLast gives, and WithExtension puts
 * the first two back together with a new extension. ResolveAgainst, SameFile and
 * ExistingNameIgnoringCase work against the file system through Qt and std::filesystem.
 */
#include "pathnames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

namespace converter {

int FindLast(const QString& text, const QString& part)
{
    // lastIndexOf gives -1 when the part is absent, so adding 1 yields 0 for none and a 1-based
    // start otherwise: FindLast("a/b.c", ".") is 4.
    return int(text.lastIndexOf(part, -1, Qt::CaseInsensitive)) + 1;
}

SplitPathParts SplitPath(const QString& path)
{
    SplitPathParts parts;
    const int slash = FindLast(path, QStringLiteral("/"));
    // Only a dot in the file name starts an extension, never one in a folder's name.
    const int dot = FindLast(path, QStringLiteral("."));
    // For "/d/list.pdb", slash is 3 and dot is 8, so nameEnd is 7. That makes the extension
    // ".pdb", the folder "/d/" and the base name mid(3, 4), which is "list". Without a dot after
    // the last slash, nameEnd is the whole length and the extension is empty.
    const int nameEnd = dot > slash ? dot - 1 : int(path.size());
    parts.extension = path.mid(nameEnd);
    // A lone leading '/' (slash 1) stays in the base name: "/x" gives an empty folder and the base
    // name "/x".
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

QString ResolveAgainst(const QString& path, const QString& folder)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return QDir::cleanPath(QDir(folder).absoluteFilePath(path));
}

bool SameFile(const QString& first, const QString& second)
{
    // With this overload, std::filesystem reports failure through `error` instead of throwing.
    std::error_code error;
    const bool equivalent = std::filesystem::equivalent(QFile::encodeName(first).toStdString(),
                                                        QFile::encodeName(second).toStdString(), error);
    if (!error)
        return equivalent;
    // Where one of them does not exist yet, only their names can tell.
    return WholePath(first) == WholePath(second);
}

QString ExistingNameIgnoringCase(const QString& path)
{
    const QFileInfo file(path);
    if (file.exists())
        return path;
    // Lists the folder's files, hidden and system ones included, sorted by name, and keeps those
    // whose whole name matches ignoring case. The name is escaped, so a '.' in it matches only a
    // dot.
    const QStringList namesakes = file.dir().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)
                                      .filter(QRegularExpression(
                                          QStringLiteral("^%1$").arg(QRegularExpression::escape(file.fileName())),
                                          QRegularExpression::CaseInsensitiveOption));
    // Only the file name is swapped; the folder part of `path` is kept as it was given.
    return namesakes.isEmpty() ? path : path.chopped(file.fileName().size()) + namesakes.first();
}

QString WholePath(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

} // namespace converter
