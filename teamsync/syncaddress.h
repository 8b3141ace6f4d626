#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace teamsync {

// The address of an application's database on a CouchDB server, e.g.
// https://couch.example.org/inventory.
struct SyncAddress {
    QUrl database;        // http or https, without user name, password, query or trailing slash
    QString databaseName; // its last path segment: "inventory"
    QString origin;       // what a page may connect to: "https://couch.example.org"
};

// Checks an address as the user typed it. Nothing, and `error` set to a sentence, when it is
// not an http or https address of a database, or carries a user name or password: those
// belong to the people who sign in, never into a generated page or a command line.
std::optional<SyncAddress> ParseSyncAddress(const QString& text, QString* error);

} // namespace teamsync
