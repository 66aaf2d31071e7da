/*
 * Turns an analytics event into one line of JSON and appends it to a file. LogEvent gets the line
 * from JsonLine, which quotes names and text values through AppendJsonString, then opens, writes
 * and closes the file within the same call. A failed write ends in the log and the caller is not
 * told.
 */
#include "platform/AnalyticsSink.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace platform {

namespace {
void AppendJsonString(std::string& out, const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}
}  // namespace

std::filesystem::path DesktopAnalyticsSink::DefaultPath() {
    return engine::Paths::PersistentDataDir() / FILE_NAME;
}

DesktopAnalyticsSink::DesktopAnalyticsSink(std::filesystem::path file) : file_(std::move(file)) {}

std::string DesktopAnalyticsSink::JsonLine(const std::string& name,
                                           const std::vector<AnalyticsParameter>& parameters) {
    std::string line = "{\"event\":";
    AppendJsonString(line, name);
    line += ",\"params\":{";
    bool first = true;
    for (const auto& p : parameters) {
        if (!first) line += ',';
        first = false;
        AppendJsonString(line, p.name);
        line += ':';
        // Text is quoted and integers are not: kind "item" and count 3 give
        // {"kind":"item","count":3}.
        if (const auto* s = std::get_if<std::string>(&p.value))
            AppendJsonString(line, *s);
        else
            line += std::to_string(std::get<std::int64_t>(p.value));
    }
    line += "}}";
    return line;
}

void DesktopAnalyticsSink::LogEvent(const std::string& name,
                                    const std::vector<AnalyticsParameter>& parameters) {
    const std::string line = JsonLine(name, parameters);
    std::error_code ec;
    // The error code is not read, because a missing folder makes the open below fail and the
    // stream check reports that.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    // Buffered bytes may fail only on their way to the file, so they are pushed out before the
    // stream is tested.
    out.flush();
    if (!out)
        engine::log::Errorf("analytics: could not append to {}", file_.string());
    else
        engine::log::Infof("analytics: {}", line);
}

}  // namespace platform
