#pragma once

#include <QFile>
#include <QString>

#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

// Runs `body` in a child process as an ordinary user: a child of root, which writes anywhere,
// first becomes the user "nobody". What `body` returned; nothing when the child could not give
// up root's rights (a container without other users). Whatever the child must read has to be
// readable by others, whatever it must write writable by others.
inline std::optional<bool> AsOrdinaryUser(const std::function<bool()>& body)
{
    constexpr int kNoOtherUser = 2;
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(kNoOtherUser);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    const bool finished = child > 0 && waitpid(child, &status, 0) == child;
    if (finished && WIFEXITED(status) && WEXITSTATUS(status) == kNoOtherUser)
        return std::nullopt;
    return finished && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs `body` as an ordinary user that may read `folder` but not write into it, as when the
// folder is read-only: the folder loses its write permissions for the while.
inline std::optional<bool> WithoutWriteAccess(const QString& folder, const std::function<bool()>& body)
{
    const QFile::Permissions before = QFile::permissions(folder);
    constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(folder, kReadOnly);
    const std::optional<bool> result = AsOrdinaryUser(body);
    QFile::setPermissions(folder, before);
    return result;
}
