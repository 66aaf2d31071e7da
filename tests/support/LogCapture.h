#pragma once
// Collects the engine's log lines while alive (every test program shares this one).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogCapture {
  public:
    LogCapture() { engine::log::SetSink(&LogCapture::Sink, this); }
    ~LogCapture() { engine::log::SetSink(nullptr, nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors, infos, lines;  // lines: both kinds, in order

    bool Contains(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // Error lines that contain `part`.
    int Count(std::string_view part) const {
        return static_cast<int>(
            std::count_if(errors.begin(), errors.end(),
                          [&](const std::string& e) { return e.find(part) != std::string::npos; }));
    }

  private:
    static void Sink(bool isError, std::string_view line, void* user) {
        auto* self = static_cast<LogCapture*>(user);
        (isError ? self->errors : self->infos).emplace_back(line);
        self->lines.emplace_back(line);
    }
};

}  // namespace testsupport
