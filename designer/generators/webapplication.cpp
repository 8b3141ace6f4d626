#include "webapplication.h"

#include <QDir>
#include <QFileInfo>

#include "designer/appcaption.h"
#include "designer/document/kibdoc.h"
#include "framework/filedialogservice.h"
#include "framework/messageservice.h"
#include "framework/programfolder.h"
#include "framework/safefile.h"
#include "framework/windows1252.h"
#include "palmapplication.h"
#include "webappicon.h"
#include "webmanifest.h"
#include "webpage.h"

namespace kib {

namespace {

void Tell(const QString& text)
{
    framework::ShowMessage(text, QString::fromLatin1(kAppCaption), framework::MessageIcon::Error);
}

bool MakeFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir()) {
        Tell(QStringLiteral("%1 is a file, not a folder. Choose a folder for the web application.").arg(folder));
        return false;
    }
    if (!QDir().mkpath(folder)) {
        Tell(QStringLiteral("The folder %1 cannot be created.").arg(folder));
        return false;
    }
    return true;
}

} // namespace

bool GenerateWebApplicationTo(const CKibDoc& document, const QString& folder)
{
    // The browser needs no Palm program code, so missing templates are nothing to tell.
    const ProjectData project = document.SavedProject();
    const auto prc = BuildPalmApplication(project, TemplatePresence::Optional);
    if (!prc)
        return false;
    QString error;
    const auto runtime = ReadWebRuntime(framework::ProgramFolder() + QStringLiteral("webruntime/"), &error);
    if (!runtime) {
        Tell(QStringLiteral("The browser runtime is incomplete: %1").arg(error));
        return false;
    }
    if (!MakeFolder(folder))
        return false;

    const QString appName = framework::FromWindows1252(project.appName);
    const QByteArray page = BuildWebPage(appName, *prc, *runtime);
    std::vector<std::pair<QString, QByteArray>> files{
        {QStringLiteral("index.html"), page},
        {QStringLiteral("manifest.webmanifest"), BuildWebManifest(appName)},
    };
    // Reading the runtime has made sure that its service worker is there.
    files.emplace_back(QStringLiteral("sw.js"),
                       BuildServiceWorker(*FindWebRuntimeFile(*runtime, kWebRuntimeServiceWorker), page));
    for (const int size : kWebIconSizes)
        files.emplace_back(QStringLiteral("icon-%1.png").arg(size), WebIconPng(project.icon, size));

    const QDir out(folder);
    for (const auto& [name, bytes] : files) {
        if (!framework::WriteFileSafely(out.filePath(name), bytes, &error)) {
            Tell(error);
            return false;
        }
    }
    return true;
}

std::optional<QString> GenerateWebApplication(const CKibDoc& document)
{
    framework::FileDialogRequest request;
    request.mode = framework::FileDialogRequest::Mode::Folder;
    request.caption = QStringLiteral("Folder of the Web Application");
    if (!document.PathName().isEmpty())
        request.initialPath = QFileInfo(document.PathName()).absolutePath();
    const std::optional<QString> folder = framework::AskFileName(request);
    if (!folder || !GenerateWebApplicationTo(document, *folder))
        return std::nullopt;
    return folder;
}

} // namespace kib
