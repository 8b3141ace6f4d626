/*
 * Generates the web application folder. It checks the optional sync address, builds the Palm .prc,
 * reads the browser runtime, then assembles every output file in memory. Only then does it create
 * the folders and write the files, so a failure while building writes nothing.
 * GenerateWebApplication wraps this with the user's choice, and AddServerFiles adds the CouchDB
 * files when there is a server address.
 */
#include "webapplication.h"

#include <QDir>
#include <QFileInfo>

#include "couchdbfiles.h"
#include "designer/appcaption.h"
#include "designer/document/kibdoc.h"
#include "framework/messageservice.h"
#include "framework/programfolder.h"
#include "framework/safefile.h"
#include "framework/windows1252.h"
#include "outputlocation.h"
#include "palmapplication.h"
#include "teamsync/syncaddress.h"
#include "webappicon.h"
#include "webgenerationsettings.h"
#include "webmanifest.h"
#include "webpage.h"

namespace kib {

namespace {

void Tell(const QString& text)
{
    framework::ShowMessage(text, QString::fromLatin1(kAppCaption), framework::MessageIcon::Error);
}

using Files = std::vector<std::pair<QString, QByteArray>>;

// couchdb/design.json and couchdb/README.md, from the program folder's templates.
bool AddServerFiles(Files& files, const QString& appName, std::span<const std::uint8_t> prc,
                    const teamsync::SyncAddress& address)
{
    // Template folder: the program folder, then "webruntime/", then the couch folder name.
    const QString templates = framework::ProgramFolder() + QStringLiteral("webruntime/") + QLatin1String(kCouchFolder);
    QByteArray validate, readme;
    QString error;
    // error holds the first read that failed; the second read is skipped when the first fails.
    if (!framework::ReadWholeFile(templates + QLatin1String(kValidateTemplate), validate, &error) ||
        !framework::ReadWholeFile(templates + QLatin1String(kServerReadmeTemplate), readme, &error)) {
        Tell(QStringLiteral("The browser runtime is incomplete: %1").arg(error));
        return false;
    }
    // Described from the same .prc bytes that the page embeds.
    const auto application = SyncApplication(appName, prc, &error);
    if (!application) {
        Tell(QStringLiteral("The application cannot be described to the server: %1").arg(error));
        return false;
    }
    files.emplace_back(QLatin1String(kCouchFolder) + QStringLiteral("design.json"),
                       BuildDesignDocument(*application, validate));
    files.emplace_back(QLatin1String(kCouchFolder) + QStringLiteral("README.md"),
                       BuildServerReadme(readme, appName, address));
    return true;
}

} // namespace

bool GenerateWebApplicationTo(const CKibDoc& document, const QString& folder, const QString& syncUrl)
{
    std::optional<teamsync::SyncAddress> sync;
    QString error;
    // A blank or whitespace-only address means no sync. A non-blank address that does not parse
    // stops generation before anything is built.
    if (!syncUrl.trimmed().isEmpty() && !(sync = teamsync::ParseSyncAddress(syncUrl, &error))) {
        Tell(QStringLiteral("The web application was not generated. %1").arg(error));
        return false;
    }
    // The browser needs no Palm program code, so missing templates are nothing to tell.
    const ProjectData project = document.SavedProject();
    const auto prc = BuildPalmApplication(project, TemplatePresence::Optional);
    // No message of its own here.
    if (!prc)
        return false;
    const auto runtime = ReadWebRuntime(framework::ProgramFolder() + QStringLiteral("webruntime/"), &error);
    if (!runtime) {
        Tell(QStringLiteral("The browser runtime is incomplete: %1").arg(error));
        return false;
    }

    const QString appName = framework::FromWindows1252(project.appName);
    // The page bytes also go into BuildServiceWorker, whose cache name is derived from them.
    const QByteArray page = BuildWebPage(appName, *prc, *runtime, sync ? &*sync : nullptr);
    Files files{
        {QStringLiteral("index.html"), page},
        {QStringLiteral("manifest.webmanifest"), BuildWebManifest(appName)},
    };
    // Reading the runtime has made sure that its service worker is there.
    files.emplace_back(QStringLiteral("sw.js"),
                       BuildServiceWorker(*FindWebRuntimeFile(*runtime, kWebRuntimeServiceWorker), page));
    // One PNG per manifest size, named as the manifest lists them.
    for (const int size : kWebIconSizes)
        files.emplace_back(QStringLiteral("icon-%1.png").arg(size), WebIconPng(project.icon, size));
    // Server files join the list before any folder is made, so a missing server template stops
    // generation with nothing written.
    if (sync && !AddServerFiles(files, appName, *prc, *sync))
        return false;

    // The couchdb subfolder is made only with a sync address, the only case in which files go into
    // it.
    if (!MakeOutputFolder(folder) || (sync && !MakeOutputFolder(QDir(folder).filePath(QLatin1String(kCouchFolder)))))
        return false;
    const QDir out(folder);
    for (const auto& [name, bytes] : files) {
        // Files are written in list order; a failure stops here, leaving the files already written
        // in place.
        if (!framework::WriteFileSafely(out.filePath(name), bytes, &error)) {
            Tell(error);
            return false;
        }
    }
    return true;
}

std::optional<QString> GenerateWebApplication(const CKibDoc& document, const WebGenerationQuestion& ask)
{
    // The proposal comes from the settings; a cancelled question yields nullopt and nothing is
    // generated.
    const std::optional<WebGenerationChoice> choice = ask(RememberedWebGeneration(document.PathName()));
    if (!choice || !GenerateWebApplicationTo(document, choice->folder, choice->syncUrl))
        return std::nullopt;
    // Remembered only after a successful generation, so a failed attempt keeps the previous
    // proposal.
    RememberWebGeneration(document.PathName(), *choice);
    return choice->folder;
}

} // namespace kib
