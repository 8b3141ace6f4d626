#pragma once

#include <QString>

#include <optional>

namespace kib {

class CKibDoc;

// Generate Web Application: the project as a folder that any browser runs, online or not:
// index.html (the very .prc of Generate Palm Application embedded, with the browser runtime
// of the program folder's "webruntime" inlined), a web app manifest, its icons and a service
// worker that keeps the application available offline once served over HTTP.

// The menu command: asks for the folder, then generates. The folder written, none when
// cancelled or failed.
std::optional<QString> GenerateWebApplication(const CKibDoc& document);

// Writes the application into `folder`, creating it when needed. Failures are told to the
// user; true when every file was written.
bool GenerateWebApplicationTo(const CKibDoc& document, const QString& folder);

} // namespace kib
