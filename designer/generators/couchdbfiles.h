#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

#include "teamsync/syncaddress.h"

namespace kib {

// The server side of team sync, written into the web application's "couchdb" folder: the
// design document that lets only this application's records, written by members, into the
// server database, and a README with the steps that set the server up. Their templates sit
// in the program folder's "webruntime/couchdb" folder.
inline constexpr const char* kCouchFolder = "couchdb/";
inline constexpr const char* kValidateTemplate = "validate_doc_update.js";
inline constexpr const char* kServerReadmeTemplate = "README.md";

// The field type its records store for the kind of a form's data object.
QString FieldTypeNameOfKind(std::uint16_t kind);

// The application as the server checks its records: its name and creator, and per database
// (as the .prc's form descriptions name them) the type, the creator and the field types of
// each field the forms store. Nothing, with `error` set, when the .prc cannot be read.
std::optional<QJsonObject> SyncApplication(const QString& appName, std::span<const std::uint8_t> prc,
                                           QString* error);

// design.json: the design document "_design/tesselvane" with the application and its
// validate_doc_update, the template with the application put in.
QByteArray BuildDesignDocument(const QJsonObject& application, const QByteArray& validateTemplate);

// README.md: the template with the application's name and the server database's address put in.
QByteArray BuildServerReadme(const QByteArray& readmeTemplate, const QString& appName,
                             const teamsync::SyncAddress& address);

} // namespace kib
