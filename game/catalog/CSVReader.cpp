/*
 * Turns CSV text into rows keyed by column name. Read loads the asset and hands it to ReadText,
 * which splits lines first and fields second, then strips each field and optionally types it.
 * Lines are cut without regard to quotes, so a quoted field cannot span two lines. If two columns
 * share a name, the later one wins.
 */
#include "game/catalog/CSVReader.h"

#include <fmt/format.h>
#include <charconv>
#include <stdexcept>

#include "engine/core/Paths.h"

namespace game {

std::vector<std::string> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            // Only two different break characters pair up: CR LF LF is two breaks, with an empty
            // line between.
            const char other = ch == '\r' ? '\n' : '\r';
            if (i + 1 < text.size() && text[i + 1] == other) ++i;
        } else {
            current += ch;
        }
    }
    lines.push_back(std::move(current));
    return lines;
}

std::vector<std::string> CSVReader::SplitFields(std::string_view line) {
    // quotesAfter[i] = number of '"' in line[i..].
    std::vector<std::size_t> quotesAfter(line.size() + 1, 0);
    // Counting from the right leaves the total after each comma ready; the extra last slot stays 0
    // for a comma that ends the line.
    for (std::size_t i = line.size(); i-- > 0;) {
        quotesAfter[i] = quotesAfter[i + 1] + (line[i] == '"' ? 1 : 0);
    }
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // In a,"b,c",d the commas have 2, 1 and 0 quotes after them, so only the middle one stays
        // in its field.
        if (line[i] == ',' && quotesAfter[i + 1] % 2 == 0) {
            fields.emplace_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.emplace_back(line.substr(start));
    return fields;
}

CSVReader::Value CSVReader::Type(const std::string& field) {
    std::string_view s = field;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    std::string_view n = s;
    if (!n.empty() && n.front() == '+') n.remove_prefix(1);
    if (!n.empty()) {
        int i = 0;
        auto r = std::from_chars(n.data(), n.data() + n.size(), i);
        // The whole field must be used up: 12a stays text, while 1.5 and 2147483648, too big for
        // int, go on to the float attempt.
        if (r.ec == std::errc() && r.ptr == n.data() + n.size()) return i;
        float f = 0;
        auto rf = std::from_chars(n.data(), n.data() + n.size(), f);
        if (rf.ec == std::errc() && rf.ptr == n.data() + n.size()) return f;
    }
    return field;
}

std::string CSVReader::ToText(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return fmt::format("{}", *f);
    return std::get<std::string>(v);
}

std::vector<CSVReader::Row> CSVReader::ReadText(std::string_view text, bool typed) {
    // Left in place, the byte order mark would become part of the first column's name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<Row> rows;
    const auto lines = SplitLines(text);
    if (lines.size() <= 1) return rows;
    const auto header = SplitFields(lines[0]);
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const auto fields = SplitFields(lines[l]);
        // Tested before quotes are stripped, so a first field of just two quotes keeps its row.
        if (fields.empty() || fields[0].empty()) continue;
        Row row;
        // A short line leaves its missing columns out of the row, so a lookup must allow for
        // absent keys.
        for (std::size_t j = 0; j < header.size() && j < fields.size(); ++j) {
            std::string value = fields[j];
            const auto first = value.find_first_not_of(TRIM_CHARS[0]);
            if (first == std::string::npos) {
                value.clear();
            } else {
                value = value.substr(first, value.find_last_not_of(TRIM_CHARS[0]) - first + 1);
            }
            std::erase(value, '\\');
            // Quotes are already gone here, so a quoted "12" also becomes an int.
            row[header[j]] = typed ? Type(value) : Value(std::move(value));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CSVReader::Row> CSVReader::Read(const std::string& file, bool typed) {
    auto text = engine::Paths::ReadTextAsset(file);
    if (!text) throw std::runtime_error("the text table " + file + " is missing");
    return ReadText(*text, typed);
}

}  // namespace game
