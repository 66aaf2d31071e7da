/*
 * Keeps a table of known flags and parses arguments against it. Each argument is split, looked up,
 * given its value, passed to the flag's handler and then recorded for Has and Value. Parsing stops
 * at the first error or at a help or version request, and the text goes into the caller's strings,
 * so nothing is printed or exited here.
 */
#include "engine/core/CommandLine.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

void CommandLine::Add(std::string flag, std::string valueName, std::string help, Handler onValue) {
    for (Flag& f : flags_)
        if (f.name == flag) {
            // Adding a known name replaces its entry in place, so names stay unique and the help
            // order is unchanged.
            f = Flag{std::move(flag), std::move(valueName), std::move(help), std::move(onValue)};
            return;
        }
    flags_.push_back({std::move(flag), std::move(valueName), std::move(help), std::move(onValue)});
}

void CommandLine::SetProgram(std::string name, std::string version, std::string summary) {
    program_ = std::move(name);
    version_ = std::move(version);
    summary_ = std::move(summary);
}

const CommandLine::Flag* CommandLine::Lookup(std::string_view name) const {
    for (const Flag& f : flags_)
        if (f.name == name) return &f;
    return nullptr;
}

std::string CommandLine::HelpText() const {
    std::string s = fmt::format("Usage: {} [options]\n", program_);
    if (!summary_.empty()) s += summary_ + "\n";
    s += "\nOptions:\n";
    std::size_t width = 0;
    std::vector<std::string> heads;
    for (const Flag& f : flags_) {
        heads.push_back(f.valueName.empty() ? f.name : f.name + " " + f.valueName);
        // The longest head sets the column: "--locale NAME" is 13 wide, so shorter heads are
        // padded to 13 and the help texts line up.
        width = std::max(width, heads.back().size());
    }
    for (std::size_t i = 0; i < flags_.size(); ++i)
        s += fmt::format("  {:<{}}  {}\n", heads[i], width, flags_[i].help);
    return s;
}

CommandLine::Result CommandLine::Parse(int argc, char** argv, std::string& out, std::string& err) {
    std::vector<std::string> args;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, out, err);
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args, std::string& out,
                                       std::string& err) {
    values_.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only: "--a=b=c" gives the name "--a" and the value "b=c". An
        // argument without the leading "--" is looked up whole.
        if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        // Tested before the table, so a registered flag of this name is never reached. Handlers of
        // earlier arguments have already run.
        if (name == "--help" || name == "-h") {
            out += HelpText();
            return {Outcome::Exit, 0};
        }
        if (name == "--version") {
            out += fmt::format("{} {}\n", program_, version_);
            return {Outcome::Exit, 0};
        }
        // Points into flags_, so a handler must not add flags during the parse.
        const Flag* f = Lookup(name);
        if (!f) {
            err += fmt::format("{}: unknown option '{}' (see --help)\n", program_, name);
            return {Outcome::Exit, 2};
        }
        std::string value;
        if (!f->valueName.empty()) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                // Takes the next argument whatever it looks like, even one starting with "--", and
                // moves i past it.
                value = args[++i];
            } else {
                err +=
                    fmt::format("{}: option '{}' needs a value {}\n", program_, name, f->valueName);
                return {Outcome::Exit, 2};
            }
        } else if (inlineValue) {
            err += fmt::format("{}: option '{}' takes no value\n", program_, name);
            return {Outcome::Exit, 2};
        }
        if (f->onValue) {
            std::string why;
            if (!f->onValue(value, &why)) {
                err += fmt::format("{}: bad value for '{}': {}\n", program_, name,
                                   why.empty() ? value : why);
                return {Outcome::Exit, 2};
            }
        }
        // Recorded only after the handler accepts it. When a flag repeats, the last value wins,
        // though the handler runs each time. A switch stores an empty string, so Value returns
        // that and not nullopt.
        values_[name] = value;
    }
    return {Outcome::Run, 0};
}

bool CommandLine::Has(std::string_view flag) const {
    return values_.contains(flag);
}

std::optional<std::string> CommandLine::Value(std::string_view flag) const {
    auto it = values_.find(flag);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
