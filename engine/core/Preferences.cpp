#include "engine/core/Preferences.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace engine {
namespace {

// The file: {"int":{k:n}, "float":{k:x}, "string":{k:s}}. Floats are written as the exact
// double of the float, so they read back bit for bit; non-finite ones as "nan"/"inf"/"-inf".
json FloatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);
}

bool FloatFromJson(const json& j, float& out) {
    if (j.is_number()) {
        out = static_cast<float>(j.get<double>());
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "nan")
            out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "inf")
            out = std::numeric_limits<float>::infinity();
        else if (s == "-inf")
            out = -std::numeric_limits<float>::infinity();
        else
            return false;
        return true;
    }
    return false;
}

bool IntFromJson(const json& j, int& out) {
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    return false;
}

// Keeps a file we could not read for someone to look at, and frees its name. Returns what
// became of it, for the one log line.
std::string MoveAside(const fs::path& file) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    fs::path aside = file;
    aside += fmt::format(".corrupt-{}", stamp);
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec) && n < 1000; ++n) {
        aside = file;
        aside += fmt::format(".corrupt-{}-{}", stamp, n);
    }
    fs::rename(file, aside, ec);
    if (ec) return fmt::format("could not move it aside: {}", ec.message());
    return fmt::format("kept as {}", aside.filename().string());
}

}  // namespace

Preferences& Preferences::Instance() {
    static Preferences instance;
    return instance;
}

Preferences::~Preferences() {
    std::lock_guard lock(mutex_);
    if (dirty_) SaveLocked();
}

void Preferences::Open(fs::path file) {
    std::lock_guard lock(mutex_);
    if (dirty_ && !file_.empty()) SaveLocked();
    file_ = std::move(file);
    values_.clear();
    dirty_ = false;
    lastSaveFailed_ = false;
    loaded_ = false;
    EnsureLoaded();
}

void Preferences::EnsureLoaded() const {
    if (loaded_) return;
    loaded_ = true;
    if (file_.empty()) {
        file_ = Paths::PersistentDataDir() / "prefs.json";
    }
    Load();
}

void Preferences::Load() const {
    values_.clear();
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;  // first run

    std::string error;
    const auto text = Paths::ReadFile(file_, &error);
    if (!text) {
        log::Errorf("Preferences: cannot read {} ({}); using defaults, {}", file_.string(), error,
                    MoveAside(file_));
        return;
    }
    json root = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        log::Errorf("Preferences: {} is corrupt; using defaults, {}", file_.string(),
                    MoveAside(file_));
        return;
    }

    int skipped = 0;
    auto section = [&](const char* name) -> const json* {
        auto it = root.find(name);
        if (it == root.end()) return nullptr;
        if (!it->is_object()) {
            ++skipped;
            return nullptr;
        }
        return &*it;
    };
    if (const json* ints = section("int")) {
        for (const auto& [k, v] : ints->items()) {
            int i = 0;
            if (IntFromJson(v, i))
                values_[k] = i;
            else
                ++skipped;
        }
    }
    if (const json* floats = section("float")) {
        for (const auto& [k, v] : floats->items()) {
            float f = 0;
            if (FloatFromJson(v, f))
                values_[k] = f;
            else
                ++skipped;
        }
    }
    if (const json* strings = section("string")) {
        for (const auto& [k, v] : strings->items()) {
            if (v.is_string())
                values_[k] = v.get<std::string>();
            else
                ++skipped;
        }
    }
    if (skipped > 0) {
        log::Errorf("Preferences: {} unreadable entries in {} ignored", skipped, file_.string());
    }
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const float* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(value)) return;
    values_[key] = value;
    dirty_ = true;
}

void Preferences::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    auto it = values_.find(key);
    // Compare bits, not values: NaN != NaN and -0 == 0 would hide real changes.
    if (it != values_.end()) {
        if (const float* old = std::get_if<float>(&it->second);
            old && std::memcmp(old, &value, sizeof value) == 0)
            return;
    }
    values_[key] = value;
    dirty_ = true;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    auto it = values_.find(key);
    if (it != values_.end() && it->second == Value(value)) return;
    values_[key] = value;
    dirty_ = true;
}

bool Preferences::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    return values_.count(key) != 0;
}

void Preferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    if (values_.erase(key) != 0) dirty_ = true;
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool Preferences::Save() {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    return SaveLocked();
}

bool Preferences::SaveLocked() {
    if (!dirty_) return true;
    json root = {{"int", json::object()}, {"float", json::object()}, {"string", json::object()}};
    for (const auto& [k, v] : values_) {
        if (const int* i = std::get_if<int>(&v))
            root["int"][k] = *i;
        else if (const float* f = std::get_if<float>(&v))
            root["float"][k] = FloatToJson(*f);
        else
            root["string"][k] = std::get<std::string>(v);
    }
    // Text that is not UTF-8 cannot go into JSON as is; its bad bytes become U+FFFD rather
    // than failing the whole save.
    const std::string text = root.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
    std::string error;
    if (!Paths::WriteText(file_, text, &error)) {
        if (!lastSaveFailed_) log::Errorf("Preferences: save failed: {}", error);
        lastSaveFailed_ = true;
        return false;  // still dirty: the next frame tries again
    }
    if (lastSaveFailed_) log::Info("Preferences: saved again");
    lastSaveFailed_ = false;
    dirty_ = false;
    return true;
}

}  // namespace engine
