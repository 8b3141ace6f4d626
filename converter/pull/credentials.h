#pragma once

#include <QString>

#include <optional>

namespace converter {

// A member's sign-in for the server database. It goes into the requests' Authorization header
// and nowhere else: never into a message, a file or the command line.
struct Credentials {
    QString user;
    QString password;
};

// From TESR_COUCHDB_USER and TESR_COUCHDB_PASSWORD; nothing when no user name is set. A user
// name without a password asks for the password, when there is a terminal to ask on.
std::optional<Credentials> CredentialsFromEnvironment();

// Asks on the terminal for what is missing (the user name unless `user` is given, and the
// password, without showing it); nothing when standard input is no terminal or nothing was typed.
std::optional<Credentials> AskCredentials(const QString& user = {});

} // namespace converter
