/*
 * Builds the web app manifest JSON and the service worker text. The manifest's icons come from
 * kWebIconSizes, the same sizes the generator writes, so their names must stay "icon-SIZE.png".
 * The worker's cache name is derived from a hash of the page.
 */
#include "webmanifest.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kib {

namespace {

QJsonObject Icon(int size)
{
    // A size of 192 gives "192x192".
    const QString sizeText = QStringLiteral("%1x%1").arg(size);
    return {{QStringLiteral("src"), QStringLiteral("icon-%1.png").arg(size)},
            {QStringLiteral("sizes"), sizeText},
            {QStringLiteral("type"), QStringLiteral("image/png")}};
}

} // namespace

QByteArray BuildWebManifest(const QString& appName)
{
    QJsonArray icons;
    for (const int size : kWebIconSizes)
        icons.append(Icon(size));
    const QJsonObject manifest{
        {QStringLiteral("name"), appName},
        {QStringLiteral("short_name"), appName},
        {QStringLiteral("start_url"), QStringLiteral("./index.html")},
        {QStringLiteral("scope"), QStringLiteral("./")},
        {QStringLiteral("display"), QStringLiteral("standalone")},
        {QStringLiteral("background_color"), QStringLiteral("#ffffff")},
        {QStringLiteral("theme_color"), QString::fromLatin1(kWebThemeColour)},
        {QStringLiteral("icons"), icons},
    };
    return QJsonDocument(manifest).toJson(QJsonDocument::Indented);
}

QByteArray BuildServiceWorker(const QByteArray& source, const QByteArray& page)
{
    // The first 16 hex digits of the page's SHA-256. Any change to the page changes the name,
    // while an identical page keeps it.
    const QByteArray version = QCryptographicHash::hash(page, QCryptographicHash::Sha256).toHex().left(16);
    QByteArray worker = source;
    // Every occurrence of the placeholder is replaced; a source without one comes back unchanged.
    worker.replace("@CACHE_NAME@", "tesselvane-" + version);
    return worker;
}

} // namespace kib
