#pragma once
// Shared helpers of the engine render tests: a captured log and a temporary folder.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

// Captures log lines while alive.
class LogCapture {
  public:
    LogCapture() { engine::log::SetSink(&LogCapture::Sink, this); }
    ~LogCapture() { engine::log::SetSink(nullptr, nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors, infos;

  private:
    static void Sink(bool isError, std::string_view line, void* user) {
        auto* self = static_cast<LogCapture*>(user);
        (isError ? self->errors : self->infos).emplace_back(line);
    }
};

// A fresh folder removed at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Names of the files in a folder, sorted.
std::vector<std::string> ListDir(const std::filesystem::path& dir);

}  // namespace testsupport
