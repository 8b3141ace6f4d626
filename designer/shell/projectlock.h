#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace kib {

// Whether the designer may write a project's file, and why not.
enum class FileAccess {
    Writable,
    HeldElsewhere, // another designer has it open
    NotWritable,   // this user may not write the file or its folder
};

// The access to the project file at `path`, which the designer named in `holder` (empty:
// none) has open.
FileAccess AccessTo(const QString& path, const QString& holder);

// Marks a project file as open in this designer with a lock file beside it
// (".NAME.pfa.lock", beside the file a symbolic link leads to), so that a second designer, of this user or another, learns who has it.
// A lock left by a designer that ended without removing it counts as free again.
class ProjectLock {
public:
    explicit ProjectLock(const QString& projectPath);

    // The lock of the project's file, which is ours until the lock ends. None where another
    // designer has the file open (`holder` then says who: "user eve, process 1234 on box") or
    // where no lock can be made (a folder without write access).
    static std::unique_ptr<ProjectLock> Take(const QString& projectPath, QString& holder);

    static QString LockPathFor(const QString& projectPath);

private:
    QString Holder() const;

    QString lockPath_;
    QLockFile lock_;
};

} // namespace kib
