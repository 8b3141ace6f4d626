#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "teamsync/syncaddress.h"

namespace kib {

// The browser runtime's files, in the order the page runs them: each script may use what
// the ones before it define. The style sheet and the service worker come apart, and so does
// PouchDB's bundles, which run first: the library, then its IndexedDB adapter that the
// record store uses.
std::span<const char* const> WebRuntimeScripts();
inline constexpr std::array<const char*, 2> kWebRuntimeLibraries{"pouchdb.min.js", "pouchdb.indexeddb.min.js"};
inline constexpr const char* kWebRuntimeStyle = "style.css";
inline constexpr const char* kWebRuntimeServiceWorker = "serviceworker.js";

// A runtime file by name with its text.
using WebRuntimeFile = std::pair<QString, QByteArray>;

// Reads the runtime's files from `folder` (ending in "/"). Nothing, and `error` set to a
// sentence naming the file, when one cannot be read.
std::optional<std::vector<WebRuntimeFile>> ReadWebRuntime(const QString& folder, QString* error);
// The text of the runtime's file `name`; none when it is not among them.
const QByteArray* FindWebRuntimeFile(const std::vector<WebRuntimeFile>& runtime, const char* name);

// index.html: the application's .prc embedded as base64, the style and the scripts inlined in
// order, and a Content-Security-Policy that lets only these very scripts run (by their
// hashes), so neither eval nor anything injected can. With a server database to sync with,
// its address is in the page as data (the meta element "tesselvane-sync") and the policy lets
// the page connect to that server's origin, and only to it.
QByteArray BuildWebPage(const QString& title, std::span<const std::uint8_t> prc,
                        const std::vector<WebRuntimeFile>& runtime, const teamsync::SyncAddress* sync = nullptr);

} // namespace kib
