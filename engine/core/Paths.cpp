/*
 * Finds the program's asset folder and the user's data folder, and reads and writes whole files,
 * with failures reported through an optional string. Both folders are resolved on first use and
 * cached under one mutex until a setter replaces them. Text assets are checked, joined to the
 * asset folder and read through ReadFile. Text writes and copies end in WriteBytes, which fills a
 * temporary file and renames it over the target.
 */
#include "engine/core/Paths.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

// Where an installed program's assets are, relative to its own folder ("../share/purrlot").
#ifndef PURRLOT_INSTALLED_ASSETS_DIR
#define PURRLOT_INSTALLED_ASSETS_DIR "../share/purrlot"
#endif

namespace fs = std::filesystem;

namespace engine {
namespace {

// Guards the four globals below. It is not recursive, so code holding it must not call AssetsDir
// or PersistentDataDir.
std::mutex g_mutex;
// Empty means not resolved yet; setting an empty path makes the next AssetsDir call search again.
fs::path g_assetsDir;
fs::path g_dataDir;
bool g_dataDirCreated = false;
bool g_dataDirFailed = false;

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

fs::path ExecutableDir() {
    // SDL_GetBasePath works before SDL_Init and on every desktop platform.
    char* base = SDL_GetBasePath();
    // An empty result makes ResolveAssetsDir fall back to "assets" under the current directory.
    if (!base) return {};
    fs::path dir(base);
    SDL_free(base);
    return dir;
}

// Only paths relative to the program: a build tree's "bin/assets", an install's share folder.
// Nothing of the build machine is baked in, so an installed or moved program finds its own.
fs::path ResolveAssetsDir() {
    const fs::path exe = ExecutableDir();
    if (exe.empty()) return fs::path("assets");
    std::error_code ec;
    const fs::path besideExe = exe / "assets";
    if (fs::is_directory(besideExe, ec)) return besideExe;
    // With the default folder, /opt/game/bin/ gives /opt/game/bin/../share/purrlot, which is
    // shortened to /opt/game/share/purrlot.
    const fs::path installed = (exe / PURRLOT_INSTALLED_ASSETS_DIR).lexically_normal();
    if (fs::is_directory(installed, ec)) return installed;
    log::Errorf("No packaged assets beside the program: neither {} nor {} (try --assets-dir)",
                besideExe.string(), installed.string());
    // Not empty although nothing was found, so AssetsDir caches it and neither the search nor the
    // log line repeats on each call.
    return besideExe;
}

fs::path ResolveDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored; it would make the data folder depend on the current
    // directory.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "purrlot";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "purrlot";
    return fs::current_path() / "purrlot-data";
}

// Together with the process id, keeps two writes of one target, even from two threads, out of each
// other's temporary file.
std::atomic<unsigned> g_tempCounter{0};

}  // namespace

const fs::path& Paths::AssetsDir() {
    std::lock_guard lock(g_mutex);
    if (g_assetsDir.empty()) g_assetsDir = ResolveAssetsDir();
    return g_assetsDir;
}

void Paths::SetAssetsDir(fs::path dir) {
    std::lock_guard lock(g_mutex);
    g_assetsDir = std::move(dir);
}

bool Paths::IsSafeAssetPath(std::string_view assetPath) {
    if (assetPath.empty()) return false;
    const fs::path p{std::string(assetPath)};
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole path parts are compared: "a..b/c" passes, while "maps/../x" is refused even though it
    // would end up inside the folder.
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

fs::path Paths::StreamingAssetsDir() {
    return AssetsDir() / "StreamingAssets";
}

const fs::path& Paths::PersistentDataDir() {
    std::lock_guard lock(g_mutex);
    if (g_dataDir.empty()) g_dataDir = ResolveDataDir();
    // While creation fails, each call tries again and still returns the path.
    if (!g_dataDirCreated) {
        std::error_code ec;
        fs::create_directories(g_dataDir, ec);
        if (!ec) {
            g_dataDirCreated = true;
        } else if (!g_dataDirFailed) {
            // Once: every later write names the folder in its own error.
            log::Errorf("Cannot create the data folder {}: {}", g_dataDir.string(), ec.message());
            g_dataDirFailed = true;
        }
    }
    return g_dataDir;
}

void Paths::SetPersistentDataDir(fs::path dir) {
    std::lock_guard lock(g_mutex);
    g_dataDir = std::move(dir);
    g_dataDirCreated = false;
    g_dataDirFailed = false;
}

std::optional<std::string> Paths::ReadTextAsset(std::string_view assetPath) {
    if (!IsSafeAssetPath(assetPath)) {
        log::Errorf("Text asset path rejected: \"{}\"", assetPath);
        return std::nullopt;
    }
    const fs::path base = AssetsDir() / std::string(assetPath);
    for (const char* ext : {"", ".txt", ".json", ".csv"}) {
        fs::path p = base;
        // Appends to the name and replaces nothing: "data.v2" is tried as is, then as
        // "data.v2.txt".
        p += ext;
        std::error_code ec;
        // A folder named "levels" is passed over here, so it does not hide "levels.json".
        if (!fs::is_regular_file(p, ec)) continue;
        std::string error;
        // The first match decides; if it cannot be read, the later extensions are not tried.
        auto text = ReadFile(p, &error);
        if (!text) log::Errorf("Text asset {} unreadable: {}", p.string(), error);
        return text;
    }
    log::Errorf("Text asset missing: {}", assetPath);
    return std::nullopt;
}

bool Paths::Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

bool Paths::CreateDirectory(const fs::path& p, std::string* error) {
    std::error_code ec;
    fs::create_directories(p, ec);
    if (ec || !fs::is_directory(p, ec)) {
        SetError(error, fmt::format("cannot create folder {}: {}", p.string(),
                                    ec ? ec.message() : "not a folder"));
        return false;
    }
    return true;
}

bool Paths::CopyFile(const fs::path& from, const fs::path& to, std::string* error) {
    std::string readError;
    auto bytes = ReadFile(from, &readError);
    if (!bytes) {
        SetError(error, readError);
        return false;
    }
    // Through WriteBytes so a copy cut short never leaves a half file at `to`.
    return WriteText(to, *bytes, error);
}

bool Paths::WriteBytes(const fs::path& p, std::span<const std::uint8_t> bytes, std::string* error) {
    std::error_code ec;
    const fs::path parent = p.parent_path();
    if (!parent.empty()) {
        fs::create_directories(parent, ec);
        if (ec) {
            SetError(error,
                     fmt::format("cannot create folder {}: {}", parent.string(), ec.message()));
            return false;
        }
    }
    fs::path tmp = p;
    // RemoveLeftovers in Preferences.cpp recognises this pattern, so the two must change together.
    tmp += fmt::format(".tmp-{}-{}", static_cast<long>(getpid()), g_tempCounter++);

    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, fmt::format("cannot write {}: {}", tmp.string(), std::strerror(errno)));
        return false;
    }
    auto fail = [&](const char* what) {
        // Taken first, because close and remove may overwrite errno.
        const int e = errno;
        ::close(fd);
        std::error_code ignored;
        fs::remove(tmp, ignored);
        SetError(error, fmt::format("{} {}: {}", what, p.string(), std::strerror(e)));
        return false;
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A call may take only part of the data: if 6 of 10 bytes go out, done becomes 6 and the
        // next call asks for 4.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write");
        }
        done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a power cut could leave the target's name
    // on an incomplete file.
    if (::fsync(fd) != 0) return fail("cannot flush");
    // Does not go through fail, which would close fd a second time; another thread may already
    // have been given that number.
    if (::close(fd) != 0) {
        const int e = errno;
        fs::remove(tmp, ec);
        SetError(error, fmt::format("cannot close {}: {}", p.string(), std::strerror(e)));
        return false;
    }
    fs::rename(tmp, p, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        SetError(error, fmt::format("cannot replace {}: {}", p.string(), ec.message()));
        return false;
    }
    // Make the rename itself durable.
    const int dirFd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_CLOEXEC);
    // The new file is already in place, so a failure from here on is not reported.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool Paths::WriteText(const fs::path& p, std::string_view text, std::string* error) {
    return WriteBytes(p, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                      error);
}

std::optional<std::string> Paths::ReadFile(const fs::path& p, std::string* error) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on Linux, so folders are turned away before that.
    if (fs::is_directory(p, ec)) {
        SetError(error, fmt::format("cannot read {}: it is a folder", p.string()));
        return std::nullopt;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        SetError(error, fmt::format("cannot open {}: {}", p.string(), std::strerror(errno)));
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file sets the fail bit on ss, not on in, so it comes back as an empty string and
    // not as an error.
    if (in.bad()) {
        SetError(error, fmt::format("cannot read {}", p.string()));
        return std::nullopt;
    }
    return std::move(ss).str();
}

}  // namespace engine
