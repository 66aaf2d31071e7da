#pragma once
// Opens a web link outside the game (the system browser).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Only web and mail links leave the game; anything else (file:, javascript:, a bare word, text
// with control characters) is refused.
bool IsOpenableLink(std::string_view url);

class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    // False when the link is refused or the browser could not be started.
    virtual bool Open(const std::string& url) = 0;
    // Opens a picture or a folder of this machine in the desktop's viewer or file manager. Only
    // an absolute path to something that exists, without control characters, is opened.
    // False when refused or when nothing could be started (no such opener by default).
    virtual bool OpenLocalPath(const std::filesystem::path& path);
};

// An absolute path without control characters that names an existing file or folder.
bool IsOpenableLocalPath(const std::filesystem::path& path);

// Desktop: starts `program` (xdg-open by default) with the link as its one argument, directly
// through fork/exec — never through a shell, so nothing in the link is interpreted. The browser
// runs detached; the game does not wait for it.
class DesktopLinkOpener final : public LinkOpener {
  public:
    explicit DesktopLinkOpener(std::string program = "xdg-open");
    bool Open(const std::string& url) override;
    bool OpenLocalPath(const std::filesystem::path& path) override;

  private:
    bool Start(const std::string& arg);
    std::string program_;
};

}  // namespace platform
