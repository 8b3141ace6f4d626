#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace framework {

// Writes `data` to `path` through a temporary file that replaces the old file only once
// everything is written: a failed or interrupted write leaves the old file as it was.
// On failure returns false and sets `error` to a sentence naming the file and the cause.
[[nodiscard]] bool WriteFileSafely(const QString& path, const QByteArray& data, QString* error = nullptr,
                                   QFileDevice::Permissions permissions = {});

// The file that a write to `path` replaces: `path` with its symbolic links followed, and its
// folder's too, so that one file has one name however it was reached. Also for a file that
// does not exist yet.
QString RealFilePath(const QString& path);

// Whether this user may replace `path` through WriteFileSafely: the file, where it exists,
// and its folder may both be written.
bool MayReplaceFile(const QString& path);

// Reads the whole file, refusing files larger than `maxSize` bytes.
[[nodiscard]] bool ReadWholeFile(const QString& path, QByteArray& data, QString* error = nullptr,
                                 qint64 maxSize = qint64(1) << 30);

} // namespace framework
