/*
 * Builds the share path, the time-stamped gallery names and the localized saved message. The album
 * name comes from the running game's settings, or from default settings when there is no
 * GameManager.
 */
#include "game/capture/CaptureFiles.h"

#include <fmt/format.h>

#include "engine/core/Paths.h"
#include "engine/localization/Localization.h"
#include "game/shell/GameManager.h"

namespace game {

std::filesystem::path CaptureFiles::SharePath() {
    return engine::Paths::PersistentDataDir() / SHARE_FOLDER / SHARE_FILE;
}

std::string CaptureFiles::GalleryFileName(const std::tm& t, std::string_view extension) {
    // tm_year counts from 1900 and tm_mon from 0: year 124, month 0, day 5 at 09:07:03 with ".png"
    // gives "20240105090703.png".
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{}", t.tm_year + 1900, t.tm_mon + 1,
                       t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, extension);
}

std::string CaptureFiles::SavedMessage(std::string_view album, std::string_view fileName) {
    return engine::Localization::Instance().Get("Texts.SaveImageInFolder",
                                                {fmt::format("/{}/{}", album, fileName)});
}

std::string CaptureFiles::AlbumName() {
    if (auto* gm = GameManager::Instance()) return gm->DressUpSettings().FolderName();
    return DressUpSettings{}.FolderName();
}

// Returned by reference, so a clock assigned here stays in force for later Now calls until it is
// emptied.
std::function<std::tm()>& CaptureFiles::Clock() {
    static std::function<std::tm()> clock;
    return clock;
}

std::tm CaptureFiles::Now() {
    if (auto& c = Clock()) return c();
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return t;
}

}  // namespace game
