#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace framework {

// The designer's settings: organization "KIB", application "Kib".
std::unique_ptr<QSettings> OpenSettings();

// Keeps every setting below `folder` from now on (tests use a temporary folder).
void SetSettingsFolder(const QString& folder);

} // namespace framework
