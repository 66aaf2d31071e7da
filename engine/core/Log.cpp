/*
 * Formats log lines and writes them one at a time, to the installed sink or, without one, to
 * stderr with local time and level.
 */
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>

namespace engine::log {
namespace {

std::mutex& Mutex() {
    // Created on first use, so logging works even during static initialisation.
    static std::mutex m;
    return m;
}
Sink g_sink = nullptr;
void* g_user = nullptr;

std::string TimeStamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    // Keeps the part below one second: 12345 ms gives 345.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return fmt::format("{}.{:03d}", buf, static_cast<int>(ms));
}

void Write(bool isError, std::string_view line) {
    // Held while the sink runs, so a sink must not log or call SetSink: the mutex is not
    // recursive.
    std::lock_guard lock(Mutex());
    if (g_sink) {
        g_sink(isError, line, g_user);
        return;
    }
    const std::string out =
        fmt::format("{} {} {}\n", TimeStamp(), isError ? "ERROR" : "INFO ", line);
    std::fwrite(out.data(), 1, out.size(), stderr);
    std::fflush(stderr);
}

}  // namespace

void Info(std::string_view line) {
    Write(false, line);
}
void Error(std::string_view line) {
    Write(true, line);
}

void SetSink(Sink sink, void* user) {
    // Swaps sink and user together, so no line sees a mismatched pair.
    std::lock_guard lock(Mutex());
    g_sink = sink;
    g_user = user;
}

}  // namespace engine::log
