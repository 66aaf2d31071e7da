#pragma once
// Reads a packaged CSV text table into rows keyed by the header's column names.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

class CSVReader {
  public:
    using Value = std::variant<int, float, std::string>;
    using Row = std::map<std::string, Value>;

    // Lines: CR LF, LF CR, LF or CR.
    static constexpr std::string_view LINE_SPLIT_RE = "\\r\\n|\\n\\r|\\n|\\r";
    // A comma outside double quotes: followed by an even number of quotes up to the line end.
    static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
    static constexpr char TRIM_CHARS[] = {'"'};

    // The packaged text asset `file` (for example "Data/item"); throws when it is missing.
    // Untyped (typed false), every value stays the field's text, for readers that check it.
    static std::vector<Row> Read(const std::string& file, bool typed = true);
    // The same rules on a text already in memory.
    static std::vector<Row> ReadText(std::string_view text, bool typed = true);

    // The two splits, done by hand with the exact meaning of the expressions above (a regular
    // expression engine recurses per character and can overflow on a long line).
    static std::vector<std::string> SplitLines(std::string_view text);
    static std::vector<std::string> SplitFields(std::string_view line);
    // Whole number -> int, else decimal number -> float, else text.
    static Value Type(const std::string& field);
    // The value written as text.
    static std::string ToText(const Value& v);
};

}  // namespace game
