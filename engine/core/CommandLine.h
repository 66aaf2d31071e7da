#pragma once
// Command-line flags. The engine registers its own; the game adds more before parsing
// (Add("--locale", "NAME", "...")). Flags take "--flag value" or "--flag=value".
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CommandLine {
  public:
    // valueName empty: a switch without a value. onValue may reject a value by returning false
    // with *error filled.
    using Handler = std::function<bool(std::string_view value, std::string* error)>;
    void Add(std::string flag, std::string valueName, std::string help, Handler onValue = {});

    enum class Outcome { Run, Exit };
    struct Result {
        Outcome outcome = Outcome::Run;
        int exitCode = 0;
    };
    // Prints help/version/errors to `out`/`err`. Unknown flags and bad values exit with code 2.
    Result Parse(const std::vector<std::string>& args, std::string& out, std::string& err);
    Result Parse(int argc, char** argv, std::string& out, std::string& err);

    bool Has(std::string_view flag) const;
    std::optional<std::string> Value(std::string_view flag) const;
    std::string HelpText() const;
    void SetProgram(std::string name, std::string version, std::string summary);

  private:
    struct Flag {
        std::string name, valueName, help;
        Handler onValue;
    };
    const Flag* Lookup(std::string_view name) const;

    std::vector<Flag> flags_;
    std::map<std::string, std::string, std::less<>> values_;
    std::string program_ = "purrlot", version_ = "0", summary_;
};

}  // namespace engine
