#include "safefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace framework {

namespace {

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

QString describe(const QString& path, const QString& cause)
{
    return QStringLiteral("Cannot write %1: %2").arg(QFileInfo(path).fileName(), cause);
}

} // namespace

bool WriteFileSafely(const QString& path, const QByteArray& data, QString* error, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, describe(path, file.errorString()));
    // Small writes wait in the file's buffer; flush them here, since commit() can report
    // success for a buffer that did not reach the disk whole.
    if (file.write(data) != data.size() || !file.flush()) {
        const QString cause = file.errorString();
        file.cancelWriting();
        return fail(error, describe(path, cause));
    }
    if (permissions != QFileDevice::Permissions{} && !file.setPermissions(permissions)) {
        const QString cause = file.errorString();
        file.cancelWriting();
        return fail(error, describe(path, cause));
    }
    if (!file.commit())
        return fail(error, describe(path, file.errorString()));
    return true;
}

bool ReadWholeFile(const QString& path, QByteArray& data, QString* error, qint64 maxSize)
{
    // A folder or a device (/dev/zero) has no end to read to.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return fail(error, QStringLiteral("%1 is not a file.").arg(info.fileName()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("Cannot read %1: %2").arg(QFileInfo(path).fileName(), file.errorString()));
    if (file.size() > maxSize)
        return fail(error, QStringLiteral("%1 is too large to read.").arg(QFileInfo(path).fileName()));
    data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(error, QStringLiteral("Cannot read %1: %2").arg(QFileInfo(path).fileName(), file.errorString()));
    return true;
}

} // namespace framework
