/*
 * Searches a folder tree for a file by name, ignoring letter case. searchFolder descends into
 * subfolders (hidden ones included) in name order before it checks the folder's own files through
 * FindFileIn. One set of canonical paths is shared by the whole search, so a folder reached a
 * second time through a link is skipped.
 */
#include "finddefinitionfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace ce {

namespace {

std::optional<FoundFile> searchFolder(const QString& folder, const QString& name, QSet<QString>& entered)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // An empty canonical path means the folder does not exist, so it is skipped along with folders
    // already searched.
    if (canonical.isEmpty() || entered.contains(canonical))
        return std::nullopt;
    entered.insert(canonical);
    const QDir dir(folder);
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        if (auto found = searchFolder(sub.filePath(), name, entered))
            return found;
    return FindFileIn(folder, name);
}

} // namespace

std::optional<FoundFile> FindFileIn(const QString& folder, const QString& name)
{
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
        if (file.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return FoundFile{file.filePath(), file.size()};
    return std::nullopt;
}

std::optional<FoundFile> FindDefinitionFile(const QString& folder, const QString& name)
{
    QSet<QString> entered;
    return searchFolder(folder, name, entered);
}

} // namespace ce
