/*
 * Wraps the shared file dialog for project files and keeps the folder last used under one settings
 * key. AskProjectFileName starts in that folder when given no path, and writes the chosen file's
 * folder back, so LastProjectFolder returns it from then on.
 */
#include "projectfiledialog.h"

#include <QDir>
#include <QFileInfo>

#include "framework/settings.h"

namespace kib {

namespace {

const QString kLastFolderKey = QStringLiteral("Files/LastFolder");

} // namespace

QString LastProjectFolder()
{
    const QString folder = framework::OpenSettings()->value(kLastFolderKey).toString();
    // A folder since removed would open the dialog somewhere unexpected.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::currentPath();
}

std::optional<QString> AskProjectFileName(framework::FileDialogRequest::Mode mode, const QString& initialPath)
{
    framework::FileDialogRequest request;
    request.mode = mode;
    request.caption = mode == framework::FileDialogRequest::Mode::Open ? QStringLiteral("Open") : QStringLiteral("Save As");
    // An empty path means start in the remembered folder. Any given path, such as the project's
    // own file, is proposed as it stands.
    request.initialPath = initialPath.isEmpty() ? LastProjectFolder() : initialPath;
    request.filter = QString::fromLatin1(kProjectFileFilter);
    request.defaultSuffix = QStringLiteral("pfa");
    std::optional<QString> path = framework::AskFileName(request);
    // Only a chosen file updates the folder; cancelling leaves the setting as it was.
    if (path)
        framework::OpenSettings()->setValue(kLastFolderKey, QFileInfo(*path).absolutePath());
    return path;
}

QString ProposedFileName(const QString& title)
{
    QString name = title.trimmed();
    name.remove(QLatin1Char('/'));
    name.remove(QChar(0));
    // Example: a title " My/App " becomes "MyApp.pfa". A title that trims to nothing, or to "." or
    // "..", falls back to "UntitledApp.pfa".
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("UntitledApp");
    return name + QStringLiteral(".pfa");
}

} // namespace kib
