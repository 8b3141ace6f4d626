#include "safefile.h"

#include <QDir>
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

// A write that the system cuts short (the disk fills, the file reaches its size limit) gives
// no reason: only the next write, where the first one stopped, fails with one. So the rest is
// written again until everything is written or a write fails outright and says why.
bool writeAll(QSaveFile& file, const QByteArray& data)
{
    for (qsizetype done = 0; done < data.size();) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    // Small writes wait in the file's buffer; flush them here, since commit() can report
    // success for a buffer that did not reach the disk whole. A flush cut short keeps the
    // rest in the buffer, and the second one tells why.
    return file.flush() || file.flush();
}

} // namespace

bool WriteFileSafely(const QString& path, const QByteArray& data, QString* error, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, describe(path, file.errorString()));
    if (!writeAll(file, data)) {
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

QString RealFilePath(const QString& path)
{
    // As the save file does: link by link, so that a link to a file not yet written counts.
    constexpr int kDeepestLinks = 40;
    QFileInfo file(path);
    for (int depth = 0; file.isSymLink() && depth < kDeepestLinks; ++depth)
        file.setFile(file.symLinkTarget());
    const QString folder = file.absoluteDir().canonicalPath();
    return folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName());
}

bool MayReplaceFile(const QString& path)
{
    const QFileInfo file(RealFilePath(path));
    return (!file.exists() || file.isWritable()) && QFileInfo(file.absolutePath()).isWritable();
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
