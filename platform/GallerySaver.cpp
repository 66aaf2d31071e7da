/*
 * Saves pictures into album folders under the desktop pictures folder without replacing existing
 * files. Save checks the album name and hands the bytes to WriteNewFile, which writes a hidden
 * temporary file and then moves it to the first free candidate name. The pictures folder is either
 * given to the constructor or found by DesktopPicturesDir, which asks xdg-user-dir and falls back
 * to a folder under the home directory. Failures come back as text through Fail and are logged by
 * Save.
 */
#include "platform/GallerySaver.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "platform/LinkOpener.h"
#include "platform/Services.h"

extern char** environ;

namespace platform {

namespace fs = std::filesystem;

namespace {

// Returns false so that a caller can set the message and its own result in one statement; a null
// error pointer drops the message.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// Runs `xdg-user-dir PICTURES` without a shell and returns its first output line.
std::string AskXdgPicturesDir() {
    int fds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy made on its
    // standard output stays open.
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = "xdg-user-dir";
    char arg[] = "PICTURES";
    char* argv[] = {program, arg, nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading, or read would wait forever for the end
    // of the output.
    close(fds[1]);
    std::string out;
    if (rc == 0) {
        char buf[512];
        for (;;) {
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || out.size() > 4096) break;
            out.append(buf, static_cast<std::size_t>(n));
        }
        int status = 0;
        // Collects the child so that it does not remain as a zombie, trying again when a signal
        // interrupts the wait.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
    }
    close(fds[0]);
    if (auto nl = out.find('\n'); nl != std::string::npos) out.resize(nl);
    return out;
}

// write may take fewer bytes than asked: if 400 of 1000 go out, the next round starts at offset
// 400 with 600 left. Empty input succeeds without a write.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes, std::string* error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fail(error, fmt::format("write failed: {}", std::strerror(errno)));
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The n-th candidate name: "a.png", "a-2.png", "a-3.png", ...
std::string Candidate(std::string_view fileName, int n) {
    if (n == 1) return std::string(fileName);
    // The number goes before the last dot, so "a.tar.gz" becomes "a.tar-2.gz". A name with no dot,
    // or with its last dot in front, has no extension here: ".png" becomes ".png-2".
    const auto dot = fileName.rfind('.');
    const std::string_view stem =
        dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot);
    const std::string_view ext =
        stem.size() == fileName.size() ? std::string_view{} : fileName.substr(dot);
    return fmt::format("{}-{}{}", stem, n, ext);
}

}  // namespace

// WriteNewFile applies this to file names too. The limit of 255 counts bytes, not characters, and
// bytes from 0x80 up are accepted, so UTF-8 names pass.
bool IsSafeAlbumName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
    }
    return true;
}

fs::path DesktopPicturesDir() {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the system's temporary folder.
    const fs::path homeDir = home && *home ? fs::path(home) : fs::temp_directory_path();
    const fs::path xdg = AskXdgPicturesDir();
    // The home folder itself is xdg-user-dir's answer when no pictures folder is set.
    if (!xdg.empty() && xdg.is_absolute() && xdg.lexically_normal() != homeDir.lexically_normal() &&
        xdg.lexically_normal() != (homeDir / "").lexically_normal())
        return xdg;
    return homeDir / "Pictures";
}

std::optional<std::string> WriteNewFile(const fs::path& dir, std::string_view fileName,
                                        std::span<const std::uint8_t> bytes, std::string* error) {
    if (!IsSafeAlbumName(fileName)) {
        Fail(error, "not a plain file name");
        return std::nullopt;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Fail(error, fmt::format("cannot create {}: {}", dir.string(), ec.message()));
        return std::nullopt;
    }
    // Process id and counter together keep temporary names apart between running processes and
    // between calls in one process. The file sits in the target folder because a rename cannot
    // cross file systems.
    static std::atomic<unsigned> counter{0};
    const fs::path temp =
        dir / fmt::format(".{}.{}-{}.part", fileName, ::getpid(), counter.fetch_add(1));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(error, fmt::format("cannot write in {}: {}", dir.string(), std::strerror(errno)));
        return std::nullopt;
    }
    bool ok = WriteAll(fd, bytes, error);
    // Flushed before the file gets its final name, so that name does not appear ahead of the data.
    if (ok && ::fsync(fd) != 0)
        ok = Fail(error, fmt::format("flush failed: {}", std::strerror(errno)));
    // The file is closed even after an earlier failure, but the first error message is kept.
    if (::close(fd) != 0 && ok)
        ok = Fail(error, fmt::format("close failed: {}", std::strerror(errno)));
    if (!ok) {
        ::unlink(temp.c_str());
        return std::nullopt;
    }
    // Tries the plain name, then "-2" up to "-999". The rename or link itself tests whether a name
    // is free; a separate check beforehand would let another process take the name in between.
    for (int n = 1; n <= 999; ++n) {
        const std::string name = Candidate(fileName, n);
        const fs::path target = dir / name;
        // Moved in only when the name is free: never over another picture.
        if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return name;
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without the no-replace rename: a hard link fails the same way when
            // the name is taken.
            if (::link(temp.c_str(), target.c_str()) == 0) {
                ::unlink(temp.c_str());
                // The link gave the data a second name, so removing the temporary one leaves the
                // picture in place.
                return name;
            }
            if (errno == EEXIST) continue;
        }
        // The message is built before unlink, which could change errno.
        Fail(error, fmt::format("cannot name {}: {}", target.string(), std::strerror(errno)));
        ::unlink(temp.c_str());
        return std::nullopt;
    }
    Fail(error, fmt::format("no free name for {}", fileName));
    ::unlink(temp.c_str());
    return std::nullopt;
}

DesktopGallerySaver::DesktopGallerySaver(fs::path picturesDir)
    : pictures_(std::move(picturesDir)) {}

const fs::path& DesktopGallerySaver::PicturesDir() {
    // The search may start a child process, so its result is kept for later calls.
    if (pictures_.empty()) pictures_ = DesktopPicturesDir();
    return pictures_;
}

fs::path DesktopGallerySaver::AlbumDir(std::string_view album) {
    return PicturesDir() / fs::path(std::string(album));
}

GalleryPermission DesktopGallerySaver::RequestPermission(std::string_view album) {
    if (!IsSafeAlbumName(album)) {
        engine::log::Errorf("gallery: the album name \"{}\" is not a plain folder name", album);
        return GalleryPermission::Denied;
    }
    const fs::path dir = AlbumDir(album);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Creating a file in a folder needs search permission as well as write permission. A folder
    // that already exists is not an error for create_directories.
    if (ec || ::access(dir.c_str(), W_OK | X_OK) != 0) {
        engine::log::Errorf("gallery: {} cannot be written", dir.string());
        return GalleryPermission::Denied;
    }
    return GalleryPermission::Granted;
}

GallerySaveResult DesktopGallerySaver::Save(std::span<const std::uint8_t> bytes,
                                            std::string_view album, std::string_view fileName) {
    GallerySaveResult r;
    if (!IsSafeAlbumName(album)) {
        // AlbumDir is reached only with a checked name, so an album such as ".." cannot lead out
        // of the pictures folder. WriteNewFile creates the album folder if needed, so Save does
        // not depend on an earlier RequestPermission.
        r.error = "the album name is not a plain folder name";
    } else if (auto name = WriteNewFile(AlbumDir(album), fileName, bytes, &r.error)) {
        r.ok = true;
        r.fileName = *name;
    }
    if (r.ok)
        engine::log::Infof("gallery: saved {} ({} bytes)", (AlbumDir(album) / r.fileName).string(),
                           bytes.size());
    else
        engine::log::Errorf("gallery: saving {} failed: {}", fileName, r.error);
    return r;
}

bool DesktopGallerySaver::OpenAppSettings() {
    std::error_code ec;
    // Creates the folder first so that there is something to open; the result comes from the link
    // opener alone.
    fs::create_directories(PicturesDir(), ec);
    return Services::Get().Links().OpenLocalPath(PicturesDir());
}

}  // namespace platform
