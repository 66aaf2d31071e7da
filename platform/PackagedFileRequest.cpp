#include "platform/PackagedFileRequest.h"

#include <fstream>
#include <iterator>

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
    const std::string path = PathOfUrl(url);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.error = "cannot open " + path;
    } else {
        result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) {
            result.error = "cannot read " + path;
            result.bytes.clear();
        }
    }
    done(std::move(result));
}

}  // namespace platform
