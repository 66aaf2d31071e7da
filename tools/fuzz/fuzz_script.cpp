// The headless script reader: every line of any text is read (no action is played) without a
// crash, and a failing line is named with its number.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/app/Engine.h"
#include "engine/app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "engine/render/RecordingRenderBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine* eng = [] {
        engine::log::SetSink([](bool, std::string_view, void*) {}, nullptr);
        engine::EngineConfig c;
        c.headless = true;
        c.virtualClock = true;
        c.backend = std::make_unique<engine::RecordingRenderBackend>(540, 960);
        return new engine::Engine(std::move(c));  // lives for the process
    }();
    engine::ScriptDriver driver(*eng, "/dev/shm/purrlot-fuzz-shots");
    const auto r = driver.Check(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!r.ok && (r.line < 1 || r.message.empty())) std::abort();
    return 0;
}
