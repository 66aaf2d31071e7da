#pragma once
// Key-value preferences (int, float, string) kept in one file in the per-user data folder.
// Writes are atomic; a dirty store is saved at the end of the frame where it changed, when the
// app pauses and when it quits. Unreadable entries are dropped one by one; only a file that
// cannot be read at all (or one over 1 MB) yields defaults and is kept aside.
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A value stored under one type reads as the default through the other typed getters.
class Preferences {
  public:
    Preferences() = default;
    ~Preferences();  // saves a dirty store
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The process-wide store, backed by PersistentDataDir()/prefs.json unless Open() chose a file.
    static Preferences& Instance();

    // Points the store at a file and loads it (tests use their own temporary files).
    void Open(std::filesystem::path file);

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes now if anything changed since the last write; false on a write error (logged).
    bool Save();
    bool IsDirty() const;

    // How the file is written; the default is Paths::WriteText. Tests put a failing disk here.
    using Writer =
        std::function<bool(const std::filesystem::path&, std::string_view, std::string*)>;
    void SetWriter(Writer writer);
    // Who tells the player that settings cannot be saved: called after a failed Save (outside
    // the store's lock) until it answers true, then not again until a save goes through.
    void SetRefusalHandler(std::function<bool()> handler);

    // Each byte that is not part of valid UTF-8 becomes U+FFFD (the file is read through it, so
    // one bad byte cannot cost every other entry).
    static std::string RepairUtf8(std::string_view text, int* replaced = nullptr);

  private:
    using Value = std::variant<int, float, std::string>;
    template <typename T>
    T Get(const std::string& key, T defaultValue) const;
    void Put(const std::string& key, Value value);
    void EnsureLoaded() const;
    void Load() const;
    bool SaveLocked();

    mutable std::mutex mutex_;

    mutable std::filesystem::path file_;  // chosen on first use when Open() was not called
    mutable bool loaded_ = false;
    mutable std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool lastSaveFailed_ = false;  // log a failing disk once, not every frame
    Writer writer_;
    std::function<bool()> refusalHandler_;
    bool refusalTold_ = false;
};

}  // namespace engine
