#pragma once

#include <QByteArray>
#include <QString>

namespace kib {

// The sides of the application's icons, "icon-SIDE.png" beside the page, and the colour of
// its title bar on a phone.
inline constexpr int kWebIconSizes[] = {192, 512};
inline constexpr const char* kWebThemeColour = "#99cc99";

// The web app manifest that lets a browser install the application on a home screen:
// its name, how it starts, and the icons the generator writes beside it.
QByteArray BuildWebManifest(const QString& appName);

// The service worker: `source` is the runtime's worker, whose cache name placeholder becomes a
// name that changes with the page, so that a newly generated page replaces the cached one.
QByteArray BuildServiceWorker(const QByteArray& source, const QByteArray& page);

} // namespace kib
