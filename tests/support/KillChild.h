#pragma once
// The kill tests' one step: run a child process that reports on a pipe, kill it with SIGKILL
// after a delay, and read what it reported before it died.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace testsupport {

// `child(fd)` runs in the forked process and never returns (it ends by _exit or the kill).
// No answer, and a failed test, when the pipe or the fork failed or the child ended by itself.
template <typename Child>
std::optional<std::string> KillChildAfter(std::chrono::microseconds delay, Child&& child) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return std::nullopt;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "no fork";
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        child(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::string reported;
    char buf[4096];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
        reported.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    if (!WIFSIGNALED(status)) {
        ADD_FAILURE() << "the child stopped by itself, status " << status;
        return std::nullopt;
    }
    return reported;
}

}  // namespace testsupport
