#pragma once
// Runs a measurement in a child process of its own and hands its result
// back: each game run then starts from a fresh program's state, as the
// suite's runs of vantacore-headless do, and leaves nothing behind.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <type_traits>

template <typename Result, typename Run>
Result runInChild(Run run) {
    static_assert(std::is_trivially_copyable_v<Result>);
    Result result{};
    int fds[2];
    if (pipe(fds) != 0) return result;
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // a benchmark stopped takes its run along
        close(fds[0]);
        const Result got = run();
        const bool written = write(fds[1], &got, sizeof got) == static_cast<ssize_t>(sizeof got);
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    if (child > 0 && read(fds[0], &result, sizeof result) != static_cast<ssize_t>(sizeof result)) result = Result{};
    close(fds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return result;
}
