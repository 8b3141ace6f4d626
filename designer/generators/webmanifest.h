#pragma once

#include <QByteArray>
#include <QString>

namespace kib {

// The web app manifest that lets a browser install the application on a home screen:
// its name, how it starts, and the icons the generator writes beside it.
QByteArray BuildWebManifest(const QString& appName);

// The service worker: `source` is the runtime's worker, whose cache name placeholder becomes a
// name that changes with the page, so that a newly generated page replaces the cached one.
QByteArray BuildServiceWorker(const QByteArray& source, const QByteArray& page);

} // namespace kib
