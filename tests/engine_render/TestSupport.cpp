/*
 * Gives each test a private scratch folder and lists a folder's contents in a stable order.
 */
#include "TestSupport.h"

#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <atomic>

namespace testsupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, and the counter separates folders
    // within one process.
    path_ = std::filesystem::temp_directory_path() /
            fmt::format("purrlot-render-test-{}-{}", static_cast<long>(getpid()), counter++);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form reports a failed removal through ec instead of throwing from the
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> ListDir(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testsupport
