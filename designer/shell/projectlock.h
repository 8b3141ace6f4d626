#pragma once

#include <QLockFile>
#include <QString>

namespace kib {

// Marks a project file as open in this designer with a lock file beside it
// (".NAME.pfa.lock"), so that a second designer, of this user or another, learns who has it.
// A lock left by a designer that ended without removing it counts as free again.
class ProjectLock {
public:
    enum class Result {
        Locked,       // the file is ours until the lock ends
        HeldByOther,  // another designer has it open; Holder() says who
        Unavailable,  // no lock can be made there (a folder without write access)
    };

    explicit ProjectLock(const QString& projectPath);

    Result TryLock();
    // "user eve, process 1234 on host box" for the designer that holds the file.
    QString Holder() const;

    static QString LockPathFor(const QString& projectPath);

private:
    QString lockPath_;
    QLockFile lock_;
};

} // namespace kib
