#pragma once

#include <QByteArray>
#include <QString>

namespace converter {

// Writes a file that a conversion makes, safely (a failed write leaves the old file as it
// was). On failure `error` says why and names the whole path: the converter writes beside
// files chosen anywhere, and a bare file name does not say which folder refused it.
[[nodiscard]] bool WriteOutputFile(const QString& path, const QByteArray& data, QString& error);

} // namespace converter
