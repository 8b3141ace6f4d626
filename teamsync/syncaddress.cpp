/*
 * Checks an address as the user typed it and splits it into the database URL, its name and the
 * origin a page may connect to. ParseSyncAddress runs a fixed order of checks, each refusing
 * through Refuse with a sentence. Only then does it trim the path and port and fill the
 * SyncAddress.
 */
#include "syncaddress.h"

#include <QRegularExpression>

namespace teamsync {

namespace {

// Sets the sentence only when the caller gave somewhere to put it. It always yields no address, so
// each check can return this directly.
std::optional<SyncAddress> Refuse(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

std::optional<SyncAddress> ParseSyncAddress(const QString& text, QString* error)
{
    QUrl url(text.trimmed(), QUrl::StrictMode);
    // The text itself is never repeated: it may hold a password.
    if (!url.isValid() || url.isRelative())
        return Refuse(error, QStringLiteral("The server address is no web address, such as "
                                            "https://couch.example.org/inventory."));
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return Refuse(error, QStringLiteral("The server address must start with http:// or https://."));
    if (url.host().isEmpty())
        return Refuse(error, QStringLiteral("The server address names no server."));
    // A content security policy names hosts by name or IPv4 address only.
    if (url.host().contains(QLatin1Char(':')))
        return Refuse(error, QStringLiteral("The server address must name the server by its host name, not by an "
                                            "IPv6 address, which a page's content security policy cannot name."));
    if (!url.userInfo().isEmpty())
        return Refuse(error, QStringLiteral("The server address must not hold a user name or password."));
    if (url.hasQuery() || url.hasFragment())
        return Refuse(error, QStringLiteral("The server address must name the database alone, without ? or #."));

    // Trailing slashes are dropped so the last segment is the name: "/inventory//" becomes
    // "/inventory", whose last section is "inventory". A path of slashes alone leaves an empty
    // name, which is refused below.
    QString path = url.path(QUrl::FullyDecoded);
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QString name = path.section(QLatin1Char('/'), -1);
    // CouchDB's own rule for database names.
    static const QRegularExpression couchName(QStringLiteral("^[a-z][a-z0-9_$()+-]*$"));
    if (name.isEmpty())
        return Refuse(error, QStringLiteral("The server address names no database: add its name, as in "
                                            "https://couch.example.org/inventory."));
    if (!couchName.match(name).hasMatch())
        return Refuse(error, QStringLiteral("\"%1\" is no CouchDB database name: it starts with a lower-case letter "
                                            "and holds only a-z, 0-9 and _$()+-.")
                                 .arg(name));

    url.setPath(path);
    if (url.port() == (url.scheme() == QLatin1String("https") ? 443 : 80))
        url.setPort(-1);
    SyncAddress address;
    address.database = url;
    address.databaseName = name;
    address.origin = url.adjusted(QUrl::RemovePath).toString(QUrl::FullyEncoded);
    return address;
}

} // namespace teamsync
