/*
 * Keeps settings in memory as a map from key to one typed value and mirrors them in a JSON file.
 * The first access loads the file through EnsureLoaded and Load, which replaces bad bytes,
 * salvages entries from broken JSON and skips values it cannot use. Setters go through Put, which
 * marks the store dirty only on a real change, and SaveLocked writes the whole map back when it is
 * dirty. One non-recursive mutex covers this state, and EnsureLoaded, Load and SaveLocked expect
 * the caller to hold it.
 */
#include "engine/core/Preferences.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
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
    // JSON has no literal for NaN or infinity; the library would write null, which FloatFromJson
    // refuses.
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);
}

bool FloatFromJson(const json& j, float& out) {
    // Whole numbers count too, so a hand-edited 3 reads as 3.0f.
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
        // Checked at 64 bits before narrowing: 2147483648, one past the largest 32-bit int, is
        // refused instead of wrapping to a negative number.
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
    // Two files set aside within one second would share a stamp, so -1, -2 and so on are added
    // while the name is taken.
    for (int n = 1; fs::exists(aside, ec) && n < 1000; ++n) {
        aside = file;
        aside += fmt::format(".corrupt-{}-{}", stamp, n);
    }
    fs::rename(file, aside, ec);
    if (ec) return fmt::format("could not move it aside: {}", ec.message());
    return fmt::format("kept as {}", aside.filename().string());
}

// A file this large was not written by the store; reading it would cost seconds and memory at
// every start.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// Removes the temporary files of saves that a killed run left behind (not this run's own).
void RemoveLeftovers(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    // The closing dash matters: process 12 owns names starting with ".tmp-12-", which does not
    // cover ".tmp-123-0" from another process.
    const std::string own = prefix + std::to_string(static_cast<long>(::getpid())) + "-";
    std::error_code ec;
    // The error-code forms end the loop quietly, so a folder that does not exist yet simply means
    // nothing to clean.
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || name.starts_with(own)) continue;
        std::error_code rm;
        fs::remove(it->path(), rm);
    }
}

// The store writes one entry per line; when the whole text does not parse, each entry of a
// section is read on its own and a broken one is dropped. Null when nothing in the text looks
// like the store's sections.
json SalvageEntries(const std::string& text, int* dropped) {
    json root;
    std::string section;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        // On a last line without a newline, find gives npos and is clamped to the size; pos then
        // becomes size + 1, which ends the loop.
        const std::size_t nl = std::min(text.find('\n', pos), text.size());
        std::string_view line(text.data() + pos, nl - pos);
        pos = nl + 1;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
            line.remove_prefix(1);
        // The comma between entries has to go as well, since it would make the one-entry object
        // built below invalid.
        while (!line.empty() &&
               (std::isspace(static_cast<unsigned char>(line.back())) || line.back() == ','))
            line.remove_suffix(1);
        if (line.empty() || line == "{") continue;
        // Closes either a section or the whole object; lines after it are ignored until the next
        // header.
        if (line.front() == '}') {
            section.clear();
            continue;
        }
        bool header = false;
        for (const char* name : {"int", "float", "string"}) {
            if (line == fmt::format("\"{}\": {{", name) || line == fmt::format("\"{}\":{{", name)) {
                section = name;
                // root stays null until a first header turns up, and Load takes an empty root to
                // mean that nothing was salvaged.
                if (!root.is_object()) root = json::object();
                root[section] = json::object();
                header = true;
            }
        }
        // Lines outside a section are not counted as dropped.
        if (header || section.empty()) continue;
        // A line "volume": 0.5 is parsed as {"volume": 0.5}. Broken text gives a discarded value
        // instead of an exception. Two entries on one line fail the size test and count as one
        // drop.
        json entry = json::parse("{" + std::string(line) + "}", nullptr, false);
        if (entry.is_discarded() || !entry.is_object() || entry.size() != 1) {
            ++*dropped;
            continue;
        }
        root[section].update(entry);
    }
    return root;
}

}  // namespace

std::string Preferences::RepairUtf8(std::string_view text, int* replaced) {
    std::string out;
    out.reserve(text.size());
    int bad = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        std::size_t len = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Bytes 80 to C1 and F5 to FF match none of these branches, so len stays 0 and the byte is
        // replaced.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3, cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4, cp = c & 0x07;
        }
        // The length is tested before the loop reads ahead, so a sequence cut off by the end of
        // the text is never read past it.
        bool ok = len > 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) ok = false;
            // Each following byte adds six bits: for E2 82 AC, cp goes from 0x02 to 0x82 to
            // 0x20AC, the euro sign.
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8 either.
        if (ok && ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
                   (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        // E0 80 80 decodes to 0 and ED A0 80 to 0xD800, so both have failed the test above.
        if (ok) {
            out.append(text.substr(i, len));
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            ++bad;
            // Moves on by one byte only, so a good character right behind is kept: E2 82 41 gives
            // two U+FFFD and then "A".
            ++i;
        }
    }
    if (replaced) *replaced = bad;
    return out;
}

Preferences& Preferences::Instance() {
    static Preferences instance;
    return instance;
}

Preferences::~Preferences() {
    std::lock_guard lock(mutex_);
    // A dirty store has been loaded, so file_ is set by now. The refusal handler is not called on
    // this path, as only Save does that.
    if (dirty_) SaveLocked();
}

void Preferences::Open(fs::path file) {
    std::lock_guard lock(mutex_);
    // Pending changes belong to the old file, so they are written before file_ moves on.
    if (dirty_ && !file_.empty()) SaveLocked();
    file_ = std::move(file);
    values_.clear();
    dirty_ = false;
    lastSaveFailed_ = false;
    refusalTold_ = false;
    loaded_ = false;
    // An empty path passed to Open selects the default file here.
    EnsureLoaded();
}

void Preferences::EnsureLoaded() const {
    if (loaded_) return;
    // Set before the attempt, so a file that cannot be read is not tried again on every access.
    loaded_ = true;
    if (file_.empty()) {
        file_ = Paths::PersistentDataDir() / "prefs.json";
    }
    Load();
}

void Preferences::Load() const {
    values_.clear();
    RemoveLeftovers(file_);
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;  // first run

    const auto size = fs::file_size(file_, ec);
    // A file of exactly 1048576 bytes still loads. If the size cannot be found, ReadFile below
    // gets to report the problem.
    if (!ec && size > kMaxFileBytes) {
        // MoveAside does its work as an argument of this log call; removing the line would also
        // leave the file under its old name.
        log::Errorf("Preferences: {} is {} bytes, far more than settings take; using defaults, {}",
                    file_.string(), size, MoveAside(file_));
        return;
    }
    std::string error;
    const auto raw = Paths::ReadFile(file_, &error);
    if (!raw) {
        log::Errorf("Preferences: cannot read {} ({}); using defaults, {}", file_.string(), error,
                    MoveAside(file_));
        return;
    }
    int badBytes = 0;
    const std::string text = RepairUtf8(*raw, &badBytes);
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    int dropped = 0;
    // Text that parses but is not an object, such as a bare list, takes the salvage route too.
    if (root.is_discarded() || !root.is_object()) {
        root = SalvageEntries(text, &dropped);
        if (root.empty()) {
            log::Errorf("Preferences: {} is corrupt; using defaults, {}", file_.string(),
                        MoveAside(file_));
            return;
        }
    }

    if (badBytes > 0) {
        log::Errorf("Preferences: {} bytes of {} are not UTF-8; read as U+FFFD", badBytes,
                    file_.string());
    }
    int skipped = dropped;
    // Each typed section is an object of key: value; whatever does not read is skipped.
    auto section = [&](const char* name, auto read) {
        auto it = root.find(name);
        if (it == root.end()) return;
        if (!it->is_object()) {
            ++skipped;
            return;
        }
        for (const auto& [k, v] : it->items()) {
            if (auto value = read(v))
                values_[k] = std::move(*value);
            else
                ++skipped;
        }
    };
    // The order of these three calls decides duplicates: a key found under both "int" and "string"
    // ends up with the string.
    section("int", [](const json& v) -> std::optional<Value> {
        int i = 0;
        if (!IntFromJson(v, i)) return std::nullopt;
        return i;
    });
    section("float", [](const json& v) -> std::optional<Value> {
        float f = 0;
        if (!FloatFromJson(v, f)) return std::nullopt;
        return f;
    });
    section("string", [](const json& v) -> std::optional<Value> {
        if (!v.is_string()) return std::nullopt;
        return v.get<std::string>();
    });
    // Loading does not mark the store dirty, so skipped entries stay in the file until a later
    // change is saved.
    if (skipped > 0) {
        log::Errorf("Preferences: {} unreadable entries in {} ignored", skipped, file_.string());
    }
}

template <typename T>
T Preferences::Get(const std::string& key, T defaultValue) const {
    // The value is copied out under the lock, so a change by another thread cannot touch the
    // result.
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, defaultValue);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

void Preferences::Put(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    auto it = values_.find(key);
    if (it != values_.end() && it->second.index() == value.index()) {
        // Floats compare by bits: NaN != NaN and -0 == 0 would hide real changes.
        const float* oldFloat = std::get_if<float>(&it->second);
        const float* newFloat = std::get_if<float>(&value);
        // The types match here, so newFloat is set whenever oldFloat is. Leaving early keeps the
        // store clean, and setting the same value every frame causes no disk write.
        if (oldFloat ? std::memcmp(oldFloat, newFloat, sizeof *oldFloat) == 0 : it->second == value)
            return;
    }
    values_[key] = std::move(value);
    dirty_ = true;
}

void Preferences::SetInt(const std::string& key, int value) {
    Put(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Put(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

bool Preferences::IsDirty() const {
    std::lock_guard lock(mutex_);
    return dirty_;
}

bool Preferences::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    return values_.count(key) != 0;
}

void Preferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    // Deleting a key that is not there leaves the store clean.
    if (values_.erase(key) != 0) dirty_ = true;
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

void Preferences::SetWriter(Writer writer) {
    std::lock_guard lock(mutex_);
    // SaveLocked calls the writer with mutex_ held, so a writer must not call back into this
    // store.
    writer_ = std::move(writer);
}

void Preferences::SetRefusalHandler(std::function<bool()> handler) {
    std::lock_guard lock(mutex_);
    refusalHandler_ = std::move(handler);
}

bool Preferences::Save() {
    std::function<bool()> tell;
    bool saved = false;
    {
        std::lock_guard lock(mutex_);
        EnsureLoaded();
        saved = SaveLocked();
        // Copied under the lock, so SetRefusalHandler may swap the handler while this copy runs.
        if (!saved && !refusalTold_) tell = refusalHandler_;
    }
    // Unlocked: telling the player may read settings (a popup's sound).
    if (tell && tell()) {
        std::lock_guard lock(mutex_);
        // Another thread may have saved while the lock was free; marking the refusal as told then
        // would silence the next failure.
        if (lastSaveFailed_) refusalTold_ = true;
    }
    return saved;
}

// Rebuilds the whole file from values_. The map holds one value per key, so a key lands in exactly
// one section. The indented dump puts each entry on its own line and escapes newlines inside
// strings, which SalvageEntries relies on.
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
    const bool written =
        writer_ ? writer_(file_, text, &error) : Paths::WriteText(file_, text, &error);
    if (!written) {
        // Only the first of a row of failures is logged; a successful save clears the flag and so
        // allows the next one.
        if (!lastSaveFailed_) log::Errorf("Preferences: save failed: {}", error);
        lastSaveFailed_ = true;
        return false;  // still dirty: the next frame tries again
    }
    if (lastSaveFailed_) log::Info("Preferences: saved again");
    lastSaveFailed_ = false;
    refusalTold_ = false;
    dirty_ = false;
    return true;
}

}  // namespace engine
