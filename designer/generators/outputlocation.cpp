/*
 * Decides where generated files go. BesideProject proposes a path next to the saved project file;
 * MakeOutputFolder makes sure a folder exists before writing and reports to the user when it
 * cannot.
 */
#include "outputlocation.h"

#include <QDir>
#include <QFileInfo>

#include "designer/appcaption.h"
#include "designer/document/kibdoc.h"
#include "framework/messageservice.h"

namespace kib {

QString BesideProject(const CKibDoc& document, const QString& name)
{
    // A project never saved has no folder, so the bare name is returned.
    if (document.PathName().isEmpty())
        return name;
    return QFileInfo(document.PathName()).dir().filePath(name);
}

bool MakeOutputFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString whole = QDir::toNativeSeparators(info.absoluteFilePath());
    QString problem;
    // An existing file of that name blocks the folder; mkpath makes the missing parent folders and
    // succeeds on a folder already there.
    if (info.exists() && !info.isDir())
        problem = QStringLiteral("%1 is a file, not a folder. Choose a folder for the application.").arg(whole);
    else if (!QDir().mkpath(folder))
        problem = QStringLiteral("The folder %1 cannot be created.").arg(whole);
    if (problem.isEmpty())
        return true;
    framework::ShowMessage(problem, QString::fromLatin1(kAppCaption), framework::MessageIcon::Error);
    return false;
}

} // namespace kib
