/*
 * Opens the user-scope settings store in the platform's native format; SetSettingsFolder points
 * both native and INI user-scope storage at one folder for QSettings objects made afterwards.
 */
#include "settings.h"

namespace framework {

std::unique_ptr<QSettings> OpenSettings()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KIB"),
                                       QStringLiteral("Kib"));
}

void SetSettingsFolder(const QString& folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

} // namespace framework
