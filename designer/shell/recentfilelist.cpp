#include "recentfilelist.h"

#include <QDir>
#include <QFileInfo>

#include "framework/settings.h"

namespace kib {

namespace {

const QString kSection = QStringLiteral("Recent File List");

QString EntryKey(int index) { return kSection + QStringLiteral("/File%1").arg(index + 1); }

// Paths are compared the way the file system sees them, so that one file is listed once.
QString Normalized(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

} // namespace

RecentFileList::RecentFileList()
{
    const auto settings = framework::OpenSettings();
    for (int index = 0; index < kSize; ++index) {
        const QString path = settings->value(EntryKey(index)).toString();
        if (!path.isEmpty() && !files_.contains(path))
            files_.append(path);
    }
}

void RecentFileList::Add(const QString& path)
{
    const QString normalized = Normalized(path);
    files_.removeAll(normalized);
    files_.prepend(normalized);
    while (files_.size() > kSize)
        files_.removeLast();
    Store();
}

void RecentFileList::Remove(const QString& path)
{
    files_.removeAll(Normalized(path));
    Store();
}

QString RecentFileList::MenuText(int index) const
{
    // A '&' in the path must show as itself, not as a mnemonic.
    QString path = QDir::toNativeSeparators(files_.value(index));
    path.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(path);
}

void RecentFileList::Store() const
{
    const auto settings = framework::OpenSettings();
    for (int index = 0; index < kSize; ++index) {
        if (index < files_.size())
            settings->setValue(EntryKey(index), files_[index]);
        else
            settings->remove(EntryKey(index));
    }
}

} // namespace kib
