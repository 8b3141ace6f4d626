#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace kib {

class CKibDoc;

// Generate Web Application: the project as a folder that any browser runs, online or not:
// index.html (the very .prc of Generate Palm Application embedded, with the browser runtime
// of the program folder's "webruntime" inlined), a web app manifest, its icons and a service
// worker that keeps the application available offline once served over HTTP. With the address
// of a CouchDB database to sync with, the page may connect to that server, and the folder
// "couchdb" beside it holds the server's design document and the steps that set it up.

// What the menu command asks for: the folder, and the server database (empty: none).
struct WebGenerationChoice {
    QString folder;
    QString syncUrl;
};
// Shows the proposal to the user; the choice, or nothing when the user cancelled.
using WebGenerationQuestion = std::function<std::optional<WebGenerationChoice>(const WebGenerationChoice& proposed)>;

// The menu command: asks, proposing what was chosen for this project the last time (kept in
// the designer's settings, not in the project), then generates. The folder written, none when
// cancelled or failed.
std::optional<QString> GenerateWebApplication(const CKibDoc& document, const WebGenerationQuestion& ask);

// Writes the application into `folder`, creating it when needed. Failures are told to the
// user; true when every file was written.
bool GenerateWebApplicationTo(const CKibDoc& document, const QString& folder, const QString& syncUrl = {});

} // namespace kib
