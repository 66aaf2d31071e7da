#include "platform/LinkOpener.h"

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace platform {

bool IsOpenableLink(std::string_view url) {
    if (url.size() > 4096) return false;
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f || c == ' ') return false;
    }
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    return startsWith("https://") || startsWith("http://") || startsWith("mailto:");
}

bool IsOpenableLocalPath(const std::filesystem::path& path) {
    const std::string s = path.string();
    if (s.empty() || s.size() > 4096 || !path.is_absolute()) return false;
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f) return false;
    }
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool LinkOpener::OpenLocalPath(const std::filesystem::path&) {
    return false;
}

DesktopLinkOpener::DesktopLinkOpener(std::string program) : program_(std::move(program)) {}

bool DesktopLinkOpener::Open(const std::string& url) {
    if (!IsOpenableLink(url)) {
        engine::log::Errorf("link refused: not a web link ({} bytes)", url.size());
        return false;
    }
    return Start(url);
}

bool DesktopLinkOpener::OpenLocalPath(const std::filesystem::path& path) {
    if (!IsOpenableLocalPath(path)) {
        engine::log::Errorf("open refused: not an existing absolute path ({} bytes)",
                            path.string().size());
        return false;
    }
    // A path that starts with "-" would read as an option; absolute paths start with "/".
    return Start(path.string());
}

bool DesktopLinkOpener::Start(const std::string& target) {
    // A pipe with close-on-exec tells the parent whether exec succeeded: it closes silently on
    // success, or carries errno when exec failed.
    // Everything the child needs is prepared before fork: after it only async-signal-safe calls.
    std::string program = program_;
    std::string arg = target;
    char* argv[] = {program.data(), arg.data(), nullptr};
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        engine::log::Errorf("link: pipe failed: {}", std::strerror(errno));
        return false;
    }
    pid_t child = fork();
    if (child < 0) {
        engine::log::Errorf("link: fork failed: {}", std::strerror(errno));
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        // Intermediate child: start the opener in a grandchild and leave at once, so the opener
        // is adopted by init and never becomes a zombie of the game.
        close(fds[0]);
        setsid();
        pid_t grandchild = fork();
        if (grandchild < 0) {
            int err = errno;
            (void)!write(fds[1], &err, sizeof err);
            _exit(1);
        }
        if (grandchild == 0) {
            int devnull = open("/dev/null", O_RDWR | O_CLOEXEC);
            if (devnull >= 0) {
                dup2(devnull, STDIN_FILENO);
                dup2(devnull, STDOUT_FILENO);
                dup2(devnull, STDERR_FILENO);
            }
            execvp(argv[0], argv);
            int err = errno;
            (void)!write(fds[1], &err, sizeof err);
            _exit(127);
        }
        _exit(0);
    }
    close(fds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int childErr = 0;
    ssize_t n;
    do {
        n = read(fds[0], &childErr, sizeof childErr);
    } while (n < 0 && errno == EINTR);
    close(fds[0]);
    if (n > 0) {
        engine::log::Errorf("link: could not start {}: {}", program_, std::strerror(childErr));
        return false;
    }
    engine::log::Infof("link opened with {}", program_);
    return true;
}

}  // namespace platform
