/*
 * Assembles the standalone index.html from the runtime files. ReadWebRuntime loads the libraries,
 * the scripts in kScripts order, the style and the service worker, and fails on the first
 * unreadable one. FindWebRuntimeFile looks a file up by name. BuildWebPage inlines the files in
 * the same order and builds the Content-Security-Policy from hashes of the exact inlined text. It
 * dereferences every lookup, so it needs a runtime returned by ReadWebRuntime.
 */
#include "webpage.h"

#include <QCryptographicHash>
#include <QStringList>

#include <array>

#include "framework/safefile.h"
#include "webmanifest.h"

namespace kib {

namespace {

// A new runtime script must be listed here: ReadWebRuntime then requires the file, and
// BuildWebPage inlines and hashes it.
constexpr std::array kScripts{
    "bytes.js",          "palmtext.js",       "palmdatabase.js",     "formresource.js",   "resources.js",
    "palmdates.js",      "recordlayout.js",   "inputlimits.js",      "recorddocument.js", "fieldmerge.js",
    "expression.js",     "missingrevisions.js", "recordstore.js",    "storemigration.js", "conflicts.js",
    "drafts.js",         "pdbfile.js",        "screen.js",           "inputguards.js",    "fieldcontrols.js",
    "buttoncontrols.js", "popupcontrol.js",   "tablecontrol.js",     "inkcontrol.js",     "bitmapcontrol.js",
    "calculations.js",   "formview.js",       "formhistory.js",      "actions.js",        "printing.js",
    "messages.js",       "conflictbar.js",    "sync.js",             "syncview.js",       "menu.js",
    "installation.js",   "main.js",
};

QByteArray HashSource(const QByteArray& text)
{
    // The CSP hash-source form: a quoted "sha256-" followed by the base64 SHA-256 of the exact
    // bytes.
    return "'sha256-" + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64() + "'";
}

} // namespace

const QByteArray* FindWebRuntimeFile(const std::vector<WebRuntimeFile>& runtime, const char* name)
{
    // Linear search with exact, case-sensitive comparison; the first file with the name wins.
    for (const auto& [fileName, text] : runtime)
        if (fileName == QLatin1String(name))
            return &text;
    return nullptr;
}

std::span<const char* const> WebRuntimeScripts() { return kScripts; }

std::optional<std::vector<WebRuntimeFile>> ReadWebRuntime(const QString& folder, QString* error)
{
    QStringList names;
    // Read order: the libraries, the scripts, then the style and the worker.
    for (const char* name : kWebRuntimeLibraries)
        names << QLatin1String(name);
    for (const char* name : kScripts)
        names << QLatin1String(name);
    names << QLatin1String(kWebRuntimeStyle)
          << QLatin1String(kWebRuntimeServiceWorker);
    std::vector<WebRuntimeFile> files;
    for (const QString& name : names) {
        QByteArray text;
        // ReadWholeFile sets error; the files read so far are discarded.
        if (!framework::ReadWholeFile(folder + name, text, error))
            return std::nullopt;
        files.emplace_back(name, std::move(text));
    }
    return files;
}

QByteArray BuildWebPage(const QString& title, std::span<const std::uint8_t> prc,
                        const std::vector<WebRuntimeFile>& runtime, const teamsync::SyncAddress* sync)
{
    // A closing tag inside an inlined file would end its element early; neither our files nor
    // PouchDB's bundles have one.
    const QByteArray style = '\n' + *FindWebRuntimeFile(runtime, kWebRuntimeStyle);
    QByteArray scripts;
    QByteArray scriptHashes;
    // Each script's text starts with a newline, and the hash covers that newline. The browser
    // hashes the element's content exactly as it stands between the tags, so a hash without it
    // would block the script.
    const auto addScript = [&](const char* name) {
        const QByteArray text = '\n' + *FindWebRuntimeFile(runtime, name);
        scriptHashes += ' ' + HashSource(text);
        scripts += "<script>" + text + "</script>\n";
    };
    for (const char* name : kWebRuntimeLibraries)
        addScript(name);
    for (const char* name : kScripts)
        addScript(name);
    // connect-src appears only with a server. Without one, default-src 'none' forbids every
    // connection from the scripts.
    const QByteArray connect = sync ? "; connect-src " + sync->origin.toUtf8() : QByteArray();
    // Each hash carries a leading space, so two scripts give "script-src 'sha256-A' 'sha256-B'".
    const QByteArray policy = "default-src 'none'; script-src" + scriptHashes + "; style-src " + HashSource(style) +
                              connect +
                              "; img-src 'self' data: blob:; manifest-src 'self'; worker-src 'self'; "
                              "base-uri 'none'; form-action 'none'";
    const QByteArray application =
        QByteArray(reinterpret_cast<const char*>(prc.data()), static_cast<qsizetype>(prc.size())).toBase64();
    QByteArray page;
    page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += "<meta http-equiv=\"Content-Security-Policy\" content=\"" + policy + "\">\n";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1, viewport-fit=cover\">\n";
    page += QByteArray("<meta name=\"theme-color\" content=\"") + kWebThemeColour + "\">\n";
    if (sync)
        page += "<meta name=\"tesselvane-sync\" content=\"" +
                sync->database.toString(QUrl::FullyEncoded).toHtmlEscaped().toUtf8() + "\">\n";
    page += "<title>" + title.toHtmlEscaped().toUtf8() + "</title>\n";
    page += "<link rel=\"icon\" href=\"icon-192.png\">\n";
    page += "<style>" + style + "</style>\n</head>\n<body>\n";
    page += "<script type=\"application/x-palm-prc\" id=\"application\">" + application + "</script>\n";
    page += scripts;
    page += "</body>\n</html>\n";
    return page;
}

} // namespace kib
