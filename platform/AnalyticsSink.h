#pragma once
// The analytics event sink: an event name with named string or 64-bit integer parameters.
// Logging has no failure path for the game.
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

class AnalyticsSink {
  public:
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(const std::string& name,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

// Desktop: one JSON line per event appended to a file in the data folder, so a player or a test
// reads exactly what was sent: {"event":"view_ad","params":{"kind":"item"}}.
class DesktopAnalyticsSink final : public AnalyticsSink {
  public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    // The file in the per-user data folder.
    static std::filesystem::path DefaultPath();

    explicit DesktopAnalyticsSink(std::filesystem::path file = DefaultPath());
    void LogEvent(const std::string& name,
                  const std::vector<AnalyticsParameter>& parameters) override;
    const std::filesystem::path& Path() const { return file_; }

    // The line written for an event (JSON, no trailing newline).
    static std::string JsonLine(const std::string& name,
                                const std::vector<AnalyticsParameter>& parameters);

  private:
    std::filesystem::path file_;
};

}  // namespace platform
