/*
 * Stores and recalls each project's web generation choice in the designer's settings, under one
 * group keyed by the project's absolute path.
 */
#include "webgenerationsettings.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "framework/settings.h"

namespace kib {

namespace {

// One group per project; its path is encoded so that its slashes make no nested groups.
QString Group(const QString& projectPath)
{
    // Percent-encoding turns each "/" into "%2F", so a path such as /x/Sales.kib is one group
    // name, not nested groups. The absolute path makes relative and absolute spellings of the same
    // file share a group.
    return QStringLiteral("Web Application/") +
           QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(projectPath).absoluteFilePath()));
}

} // namespace

WebGenerationChoice RememberedWebGeneration(const QString& projectPath)
{
    if (projectPath.isEmpty())
        return {};
    const QFileInfo project(projectPath);
    const auto settings = framework::OpenSettings();
    settings->beginGroup(Group(projectPath));
    // With no stored folder, the proposal is the base name plus "-web" beside the project:
    // /x/Sales.kib proposes /x/Sales-web.
    return {settings->value(QStringLiteral("Folder"), project.dir().filePath(project.completeBaseName() + QStringLiteral("-web")))
                .toString(),
            settings->value(QStringLiteral("SyncUrl")).toString()};
}

void RememberWebGeneration(const QString& projectPath, const WebGenerationChoice& choice)
{
    if (projectPath.isEmpty())
        return;
    const auto settings = framework::OpenSettings();
    settings->beginGroup(Group(projectPath));
    settings->setValue(QStringLiteral("Folder"), choice.folder);
    // Trimmed so that a whitespace-only address is stored as empty, meaning no server.
    settings->setValue(QStringLiteral("SyncUrl"), choice.syncUrl.trimmed());
}

} // namespace kib
