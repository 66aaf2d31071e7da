/*
 * Shares a file by opening it on this machine through the link opener; the last two arguments are
 * ignored.
 */
#include "platform/ShareSheet.h"

#include "engine/core/Log.h"
#include "platform/LinkOpener.h"
#include "platform/Services.h"

namespace platform {

bool DesktopShareSheet::Share(const std::filesystem::path& file, const std::string& mimeType,
                              const std::string&, const std::string&) {
    engine::log::Infof("share: {} ({})", file.string(), mimeType);
    std::error_code ec;
    // The desktop opener refuses relative paths; this overload reports failure through ec instead
    // of throwing.
    const auto path = std::filesystem::absolute(file, ec);
    return !ec && Services::Get().Links().OpenLocalPath(path);
}

}  // namespace platform
