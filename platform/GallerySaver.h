#pragma once
// The device gallery: permission to write pictures, and saving a picture into an album of it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class GalleryPermission { Denied, Granted, ShouldAsk };

struct GallerySaveResult {
    bool ok = false;
    std::string fileName;  // the name the picture got (another than asked for when taken)
    std::string error;     // why it failed, for the log
};

// An album name is one plain folder name: no separators, not "." or "..", no control characters.
bool IsSafeAlbumName(std::string_view name);

class GallerySaver {
  public:
    virtual ~GallerySaver() = default;
    // The answer is immediate.
    virtual GalleryPermission RequestPermission(std::string_view album) = 0;
    // Saves the bytes under `fileName` in the album. A name already taken gets "-2", "-3", ...
    // before its extension, so no picture ever replaces another.
    virtual GallerySaveResult Save(std::span<const std::uint8_t> bytes, std::string_view album,
                                   std::string_view fileName) = 0;
    // The place where the player can grant the permission (the app's settings page).
    virtual bool OpenAppSettings() = 0;
};

// Desktop: the album is a folder in the pictures folder (`xdg-user-dir PICTURES`, else
// ~/Pictures), created when missing. Permission is granted when that folder can be written,
// denied otherwise; the settings page is the pictures folder, opened in the file manager.
class DesktopGallerySaver final : public GallerySaver {
  public:
    // `picturesDir` empty: found as above when first needed. Tests pass a folder of their own.
    // The settings page opens through the link opener of Services.
    explicit DesktopGallerySaver(std::filesystem::path picturesDir = {});

    GalleryPermission RequestPermission(std::string_view album) override;
    GallerySaveResult Save(std::span<const std::uint8_t> bytes, std::string_view album,
                           std::string_view fileName) override;
    bool OpenAppSettings() override;

    const std::filesystem::path& PicturesDir();
    std::filesystem::path AlbumDir(std::string_view album);

  private:
    std::filesystem::path pictures_;
};

// The pictures folder of the desktop: `xdg-user-dir PICTURES` when it answers with an absolute
// path other than the home folder (its answer when none is set), else $HOME/Pictures.
std::filesystem::path DesktopPicturesDir();

// Writes `bytes` as a new file `dir/fileName` and never over an existing one: when the name is
// taken, "name-2.ext", "name-3.ext", ... The file appears whole or not at all (temporary file,
// flushed, then linked under its name). Returns the name used, or nothing with *error set.
std::optional<std::string> WriteNewFile(const std::filesystem::path& dir, std::string_view fileName,
                                        std::span<const std::uint8_t> bytes,
                                        std::string* error = nullptr);

}  // namespace platform
