#include "projectlock.h"

#include <QDir>
#include <QFileInfo>

#include "framework/safefile.h"

namespace kib {

ProjectLock::ProjectLock(const QString& projectPath) : lockPath_(LockPathFor(projectPath)), lock_(lockPath_)
{
    // A designer may keep a project open for days: only a lock whose process has ended is stale.
    lock_.setStaleLockTime(0);
}

FileAccess AccessTo(const QString& path, const QString& holder)
{
    if (!holder.isEmpty())
        return FileAccess::HeldElsewhere;
    return framework::MayReplaceFile(path) ? FileAccess::Writable : FileAccess::NotWritable;
}

QString ProjectLock::LockPathFor(const QString& projectPath)
{
    // Beside the file itself, not beside a link to it: a project reached through a link and
    // the same project opened by its own name must find the one lock.
    const QFileInfo file(framework::RealFilePath(projectPath));
    return file.absoluteDir().filePath(QStringLiteral(".%1.lock").arg(file.fileName()));
}

std::unique_ptr<ProjectLock> ProjectLock::Take(const QString& projectPath, QString& holder)
{
    auto lock = std::make_unique<ProjectLock>(projectPath);
    if (lock->lock_.tryLock(0))
        return lock;
    if (lock->lock_.error() == QLockFile::LockFailedError)
        holder = lock->Holder();
    return nullptr;
}

QString ProjectLock::Holder() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    const QString owner = QFileInfo(lockPath_).owner();
    const QString user = owner.isEmpty() ? QStringLiteral("unknown user") : QStringLiteral("user %1").arg(owner);
    if (!lock_.getLockInfo(&pid, &host, &application))
        return user;
    return QStringLiteral("%1, process %2 on %3").arg(user).arg(pid).arg(host.isEmpty() ? QStringLiteral("this computer") : host);
}

} // namespace kib
