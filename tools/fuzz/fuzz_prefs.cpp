// The preferences file: any bytes must load without a crash, and what loads must save and load
// again to the same values.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace {
const std::filesystem::path& Dir() {
    static const std::filesystem::path d = [] {
        auto p = std::filesystem::path("/dev/shm")
                     .append("purrlot-fuzz-prefs-" + std::to_string(::getpid()));
        std::filesystem::create_directories(p);
        engine::log::SetSink([](bool, std::string_view, void*) {}, nullptr);
        return p;
    }();
    return d;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = Dir() / "prefs.json";
    // Files moved aside by the last input go, so every input meets the same folder.
    for (const auto& e : std::filesystem::directory_iterator(Dir()))
        std::filesystem::remove(e.path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    (void)engine::Preferences::RepairUtf8(
        std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Preferences p;
    p.Open(file);
    const std::string s = p.GetString("SettingLanguage", "empty");
    const int i = p.GetInt("ConsentAnswer", -7);
    p.SetInt("FuzzMark", 1);
    if (!p.Save()) return 0;
    engine::Preferences q;
    q.Open(file);
    if (q.GetString("SettingLanguage", "empty") != s || q.GetInt("ConsentAnswer", -7) != i ||
        q.GetInt("FuzzMark") != 1)
        std::abort();  // a save that does not read back as it was
    return 0;
}
