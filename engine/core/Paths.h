#pragma once
// Where packaged (read-only) and per-user (writable) files live, and small file helpers that
// report errors instead of throwing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

class Paths {
  public:
    // Packaged assets folder: --assets-dir, else next to the program, else the build tree.
    static const std::filesystem::path& AssetsDir();
    static void SetAssetsDir(std::filesystem::path dir);
    // Streaming assets: a folder inside the packaged assets ("StreamingAssets").
    static std::filesystem::path StreamingAssetsDir();
    // Per-user data: --data-dir, else $XDG_DATA_HOME/purrlot, else ~/.local/share/purrlot.
    // Created on first use.
    static const std::filesystem::path& PersistentDataDir();
    static void SetPersistentDataDir(std::filesystem::path dir);

    // An asset path that stays inside the assets folder: relative, no "..".
    static bool IsSafeAssetPath(std::string_view assetPath);
    // A packaged text asset by path without extension is looked up with these extensions in
    // order: "", ".txt", ".json", ".csv". Empty optional when missing (one log line).
    static std::optional<std::string> ReadTextAsset(std::string_view assetPath);

    // File helpers: false (and *error filled when given) on failure.
    static bool Exists(const std::filesystem::path& p);
    static bool CreateDirectory(const std::filesystem::path& p, std::string* error = nullptr);
    static bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to,
                         std::string* error = nullptr);
    // Atomic: temporary file in the same folder, flush, rename.
    static bool WriteBytes(const std::filesystem::path& p, std::span<const std::uint8_t> bytes,
                           std::string* error = nullptr);
    static bool WriteText(const std::filesystem::path& p, std::string_view text,
                          std::string* error = nullptr);
    static std::optional<std::string> ReadFile(const std::filesystem::path& p,
                                               std::string* error = nullptr);
};

}  // namespace engine
