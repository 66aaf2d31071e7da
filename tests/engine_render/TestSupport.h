#pragma once
// Shared helpers of the engine render tests: a captured log and a temporary folder.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/LogCapture.h"

namespace testsupport {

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
