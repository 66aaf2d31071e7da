/*
 * Maps a package URL to a disk path, reads the file and hands its bytes or the error text to the
 * callback, which must not be empty.
 */
#include "platform/PackagedFileRequest.h"

#include "engine/core/Paths.h"

namespace platform {

std::string DesktopPackagedFileRequest::PathOfUrl(const std::string& url) {
    constexpr std::string_view jar = "jar:file://";
    constexpr std::string_view file = "file://";
    if (url.starts_with(jar)) {
        std::string rest = url.substr(jar.size());
        auto bang = rest.find("!/");
        if (bang != std::string::npos) rest = rest.substr(0, bang) + "/" + rest.substr(bang + 2);
        return rest;
    }
    if (url.starts_with(file)) return url.substr(file.size());
    return url;
}

void DesktopPackagedFileRequest::Get(const std::string& url, Done done) {
    PackagedFileResult result;
    if (auto text = engine::Paths::ReadFile(PathOfUrl(url), &result.error))
        result.bytes.assign(text->begin(), text->end());
    done(std::move(result));
}

}  // namespace platform
