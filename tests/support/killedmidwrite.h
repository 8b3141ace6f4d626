#pragma once

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs `write` in a child process that is killed outright (SIGKILL) the moment a file it
// writes would grow past `bytes`: the file it was writing stays cut off at exactly that
// size, and nothing of the child's own clean-up runs, as after a crash or a power cut.
// True when the child died that way; false when it finished or died otherwise.
// `prepare` runs in the child before the limit holds (opening a store that makes files of
// its own). The child must share no open store with the caller: what it uses it opens itself.
inline bool KilledMidWrite(rlim_t bytes, const std::function<void()>& write, const std::function<void()>& prepare = {})
{
    const pid_t child = fork();
    if (child == 0) {
        if (prepare)
            prepare();
        signal(SIGXFSZ, [](int) { kill(getpid(), SIGKILL); });
        const rlimit limit{bytes, bytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) == 0)
            write();
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
