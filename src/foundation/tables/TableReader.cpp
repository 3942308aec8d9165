/*
 * Checks a table's JSON strictly and feeds it row by row to a callback. ParseTable wraps each row
 * object in a reader, the callback pulls the fields through it by name, and Finish then reports
 * the row's first problem. The first bad row ends the walk, so a table loads whole or not at all.
 */
#include "foundation/tables/TableReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>
#include <vector>

namespace ladle {

namespace {

using Json = nlohmann::ordered_json;

/// Reads the members of one row object, keeping the first problem.
class JsonRowReader final : public RowReader {
public:
    // Both arguments are only referred to, so they must outlive the reader.
    JsonRowReader(const Json& row, std::string_view record) : row_(row), record_(record) {}

    void operator()(const char* name, int& field) override {
        const Json* member = Member(name);
        if (!member) return;
        if (!member->is_number_integer()) return Fail(fmt::format("`{}` is not an integer", name));
        // The library keeps non-negative integers as unsigned, so they are compared as such before
        // any narrowing: 3000000000 is refused, not wrapped.
        const bool fits = member->is_number_unsigned()
                              ? member->get<std::uint64_t>() <= INT_MAX
                              : member->get<std::int64_t>() >= INT_MIN && member->get<std::int64_t>() <= INT_MAX;
        if (!fits) return Fail(fmt::format("`{}` is out of range", name));
        field = member->get<int>();
    }

    void operator()(const char* name, std::string& field) override {
        const Json* member = Member(name);
        if (!member) return;
        if (!member->is_string()) return Fail(fmt::format("`{}` is not a text", name));
        field = member->get<std::string>();
    }

    /// The row's problem, once every field has been read; empty when there is none.
    std::string Finish() {
        // Equal counts mean that every member was read, which skips the search below. This relies
        // on ReadRow asking for each name once.
        if (!error_.empty() || read_.size() == row_.size()) return error_;
        for (auto it = row_.begin(); it != row_.end(); ++it)
            if (std::find(read_.begin(), read_.end(), it.key()) == read_.end())
                return fmt::format("`{}` is not a field of {}", it.key(), record_);
        return error_;
    }

private:
    const Json* Member(const char* name) {
        // After a problem each later field is skipped and keeps its default, so the first message
        // stands.
        if (!error_.empty()) return nullptr;
        auto it = row_.find(name);
        if (it == row_.end()) {
            Fail(fmt::format("`{}` is missing", name));
            return nullptr;
        }
        read_.emplace_back(name);
        return &*it;
    }
    void Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }

    const Json& row_;
    std::string_view record_;
    std::vector<std::string> read_;
    std::string error_;
};

int LineAt(std::string_view text, std::size_t byte) {
    byte = std::min(byte, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(byte), '\n'));
}

/// The parser's own words, without its code and position.
std::string ParseProblem(const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    const std::size_t column = what.find("column");
    // Searching from "column" passes over any colon in the library's prefix; a message without ":
    // " is returned whole.
    const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

// Rows before the failing one have already gone through readRow, so the caller must drop them on
// false, as ParseTableRows does. An empty array succeeds with no calls, and `error` is written
// only on failure.
bool ParseTable(std::string_view file, std::string_view text, std::string_view record,
                const std::function<void(RowReader&)>& readRow, std::string& error) {
    Json table;
    try {
        table = Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The byte is one past the offending character.
        error = fmt::format("{} line {}: {}", file, LineAt(text, e.byte == 0 ? 0 : e.byte - 1), ParseProblem(e));
        return false;
    }
    if (!table.is_array()) {
        error = fmt::format("{}: not a list of rows", file);
        return false;
    }
    int number = 0;
    for (const Json& row : table) {
        ++number;
        if (!row.is_object()) {
            error = fmt::format("{} row {}: not an object", file, number);
            return false;
        }
        JsonRowReader reader(row, record);
        readRow(reader);
        // Finish has to come after readRow, since it takes any member not yet read for an unknown
        // one.
        if (std::string problem = reader.Finish(); !problem.empty()) {
            error = fmt::format("{} row {}: {}", file, number, problem);
            return false;
        }
    }
    return true;
}

}  // namespace ladle
