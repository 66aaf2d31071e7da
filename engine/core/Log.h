#pragma once
// Info and error lines to stderr with a time stamp. Never log secrets.
#include <fmt/format.h>

#include <string_view>

namespace engine::log {

void Info(std::string_view line);
void Error(std::string_view line);

template <typename... Args>
void Infof(fmt::format_string<Args...> f, Args&&... args) {
    Info(fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Errorf(fmt::format_string<Args...> f, Args&&... args) {
    Error(fmt::format(f, std::forward<Args>(args)...));
}

// Tests may capture lines; the sink gets (isError, line). Pass nullptr to restore stderr.
using Sink = void (*)(bool isError, std::string_view line, void* user);
void SetSink(Sink sink, void* user);

}  // namespace engine::log
