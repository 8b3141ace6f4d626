/*
 * Caches the program folder in a function-local static computed on first use, always with a
 * trailing slash. It is the application's directory when a QCoreApplication exists and the current
 * directory otherwise, so a first call made before the application exists keeps the latter until
 * SetProgramFolder overwrites it.
 */
#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace framework {

namespace {

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString& folder()
{
    static QString value = QCoreApplication::instance() ? withSlash(QCoreApplication::applicationDirPath())
                                                        : withSlash(QDir::currentPath());
    return value;
}

} // namespace

QString ProgramFolder() { return folder(); }

void SetProgramFolder(const QString& path) { folder() = withSlash(QDir(path).absolutePath()); }

} // namespace framework
