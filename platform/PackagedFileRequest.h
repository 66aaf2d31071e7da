#pragma once
// Reading a file that ships inside the application package. On Android the package is an
// archive read through a web request that completes on a later frame; elsewhere the file is on
// disk. The completion callback runs on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct PackagedFileResult {
    std::string error;  // empty on success
    std::vector<std::uint8_t> bytes;
};

class PackagedFileRequest {
  public:
    using Done = std::function<void(PackagedFileResult)>;
    virtual ~PackagedFileRequest() = default;
    // Starts fetching `url`; `done` is called exactly once.
    virtual void Get(const std::string& url, Done done) = 0;
};

// Desktop: "jar:file://DIR!/assets/NAME" names DIR/assets/NAME and "file://PATH" names PATH;
// the file is read at once and `done` runs before Get returns.
class DesktopPackagedFileRequest : public PackagedFileRequest {
  public:
    void Get(const std::string& url, Done done) override;
    static std::string PathOfUrl(const std::string& url);
};

}  // namespace platform
