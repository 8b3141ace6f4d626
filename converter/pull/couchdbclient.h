#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <optional>

#include "credentials.h"

namespace converter {

// Text from the server as it may be shown on a terminal: without control characters, which
// could move the cursor or change the terminal's settings.
QString Printable(QString text);

// Reads from one database of a CouchDB server over its HTTP API, one request at a time, signed
// in with HTTP basic authentication when it has credentials.
class CouchDbClient {
public:
    explicit CouchDbClient(QUrl database);

    void setCredentials(const std::optional<Credentials>& credentials);
    // The user signed in as; empty without credentials.
    QString user() const { return user_; }

    struct Answer {
        int status = 0;       // the HTTP status, 0 when no answer came
        QJsonObject body;     // the JSON object answered
        bool isJson = false;  // whether the answer was one
        QString failure;      // why no answer came, in the network's words
        // The server's own reason ("reason" of an error answer), without control characters
        // and a closing full stop.
        QString reason() const;
    };

    // GET of `path` below the database ("" for the database itself) with an encoded query.
    Answer get(const QString& path, const QString& query = {});

private:
    QNetworkAccessManager network_;
    QUrl database_;
    QByteArray authorization_;
    QString user_;
};

} // namespace converter
